// A loaded animation controller: parameters, layers of state machines with
// their transitions, the motions (clips and blend trees) the states play,
// and the bone table that every clip curve of the controller is bound to.
// Built once from its file (ControllerReader) and shared by every Animator
// that plays it; all cross references are indices into these tables.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/NameMap.h"

namespace sea {

enum class ParamType { Float, Int, Bool, Trigger };
const char* paramTypeName(ParamType t);

struct ParamValue {
  float f = 0;
  int i = 0;
  bool b = false;  // bools and triggers
};

struct AnimParameter {
  std::string name;
  ParamType type = ParamType::Float;
  ParamValue initial;
};

// A clip as this controller uses it: which bone of the table each curve drives.
struct ClipUse {
  std::shared_ptr<const Clip> clip;
  std::vector<int> curveBone;  // per curve, index into AnimatorController::bones
  // The curves on the object itself that root motion reads, or -1.
  int rootPosition = -1, rootRotation = -1;
};

enum class MotionKind { Clip, Blend1D, SimpleDirectional, FreeformDirectional };

struct MotionChild {
  int motion = -1;              // index into AnimatorController::motions
  float threshold = 0;          // 1D
  Vec2 position;                // 2D
  float length = 0, angle = 0;  // 2D: of the position (radians, counter-clockwise from +x)
};

struct Motion {
  MotionKind kind = MotionKind::Clip;
  int clip = -1;                      // Clip: index into AnimatorController::clips
  int keyCursors = -1;                // Clip: where its curves' key cursors start in a player's table
  int paramX = -1, paramY = -1;       // blend parameters (float)
  std::vector<MotionChild> children;  // 1D: sorted by threshold
  // Simple directional: the child at the centre (or -1) and the others by angle.
  int centre = -1;
  std::vector<int> ring;
};

enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct Condition {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct Transition {
  int to = -1;  // state index in the layer
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 0;                // normalised time of the source state
  float duration = 0;                // seconds
  float offset = 0;                  // normalised start time of the destination
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimState {
  std::string fullPath;  // "Layer.Machine.State"
  std::string path;      // inside the layer: "Machine.State"
  std::string shortName;
  int fullPathHash = 0;
  int shortNameHash = 0;
  int motion = -1;  // -1: an empty state, one second long
  float speed = 1;
  bool loop = false;  // every clip of its motion loops
  std::vector<Transition> transitions;
};

struct AnimLayer {
  std::string name;
  float weight = 1;
  bool additive = false;
  std::vector<uint8_t> mask;  // per bone, 1 = the layer may move it; empty: every bone
  std::vector<AnimState> states;
  int defaultState = 0;
  std::vector<Transition> anyState;
  // Sub-machines by path inside the layer, to their default state.
  std::map<std::string, int> machineEntry;
};

// Which properties any clip of the controller animates on a bone.
enum BoneChannel : uint8_t { kChannelPosition = 1, kChannelRotation = 2, kChannelScale = 4 };

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimParameter> parameters;
  NameMap<int> parameterIndex;
  std::vector<std::string> bones;  // paths below the object; bones[0] is "" (the object)
  std::vector<uint8_t> boneChannels;
  std::vector<ClipUse> clips;
  std::vector<Motion> motions;
  size_t keyCursorCount = 0;  // one per curve of every clip motion
  std::vector<AnimLayer> layers;

  // Index of a parameter, or -1.
  int parameter(std::string_view n) const;
  // State of a layer by hash of its full path, then of its short name; -1 if none.
  int findState(int layer, int hash) const;
  // By full path, then path inside the layer, then short name.
  int findState(int layer, std::string_view name) const;
};

inline constexpr int kRootBone = 0;

}  // namespace sea
