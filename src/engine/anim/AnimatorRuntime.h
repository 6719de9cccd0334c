// One animator's live state: parameter values, each layer's current and
// next state with their normalised times, the bones bound to the
// controller's bone table with their rest pose, and the per-frame update
// (state machines, pose, root motion, the events that came due).
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseMixer.h"
#include "engine/anim/RestPoses.h"
#include "engine/anim/RootMotion.h"
#include "platform/anim.h"

namespace sea {

class World;

struct StatePlay {
  int state = -1;
  double time = 0;  // normalised
  double prev = 0;  // normalised time before this frame's advance
};

// A clip a layer plays this frame, with its share of the layer and the span
// of normalised time the frame covered.
struct ClipWeight {
  int clip;
  float weight;
  double from, to;
  int keyCursors;  // the motion's first key cursor
};

// Working buffers of one frame of one animator. Animators are evaluated one
// after another, so the animation service keeps one set for all of them and
// only what must last lives in each animator.
struct AnimScratch {
  PoseMixer mixer;
  std::vector<ClipWeight> clips;
  std::vector<ClipWeight> lengths;
};

struct LayerPlay {
  StatePlay current, next;
  bool inTransition = false;
  float elapsed = 0, duration = 0;  // seconds of the transition
  float weight = 1;
};

class AnimatorRuntime {
 public:
  AnimatorRuntime(Animator& owner, std::shared_ptr<const AnimatorController> controller, AnimScratch& scratch);

  const AnimatorController& controller() const { return *controller_; }
  const std::shared_ptr<const AnimatorController>& sharedController() const { return controller_; }

  // The value of a parameter of that kind; null (logged once) when missing.
  ParamValue* parameter(std::string_view name, ParamType kind);
  // A valid layer index, or false (logged once).
  bool checkLayer(int layer, const char* what);
  // A state by name or hash in `layer` (-1: the first layer that has it);
  // false (logged once) when there is none.
  bool findState(std::string_view name, int hash, int& layer, int& state);

  LayerPlay& layer(int i) { return layers_[size_t(i)]; }
  const LayerPlay& layer(int i) const { return layers_[size_t(i)]; }
  void play(int layer, int state, float normalizedTime);
  void crossFade(int layer, int state, float duration, float normalizedTime);
  AnimatorStateInfo info(int layer, const StatePlay& play);

  // Advances by `deltaTime` seconds (already scaled by the animator's
  // speed), poses the bones, applies root motion and lists the events that
  // came due in `events`, for the caller to send once this returns.
  void update(float deltaTime, bool applyRootMotion, std::vector<const ClipEvent*>& events);

  // Ask the memory system for what an update reads and writes, ahead of
  // time, in three stages that each need the one before in the cache: this
  // object, then its buffers, then the bones' transforms.
  void prefetchObject() const;
  void prefetchBuffers() const;
  void prefetchBones() const;

  void bind();
  // Puts the bones back into their rest pose.
  void restoreRestPose();
  void warnOnce(const std::string& key, const std::string& text);

 private:
  // The weights a blend tree gives its children for the present parameters.
  const float* treeWeights(int motion);
  // Clips of a state's motion with their weights (sum: `weight`).
  void expand(int motion, float weight, double from, double to, std::vector<ClipWeight>& out);
  void stateClips(int layer, const StatePlay& play, float weight, std::vector<ClipWeight>& out);
  void layerClips(int layer, std::vector<ClipWeight>& out);
  double stateLength(int layer, const StatePlay& play);
  void advance(int layer, StatePlay& play, float deltaTime);
  bool stepStateMachine(int layer, float deltaTime);
  bool takeTransition(int layer, const std::vector<Transition>& list, bool anyState);
  bool conditionsHold(const Transition& t) const;
  bool exitTimeReached(int layer, const Transition& t, const StatePlay& play) const;
  void startTransition(int layer, const Transition& t);
  void mixLayer(int layer, const std::vector<ClipWeight>& clips, bool applyRootMotion);
  // Drops the bones that were destroyed since they were last checked.
  void recheckBones();
  void writeBones(const std::vector<BonePose>& pose, bool applyRootMotion);
  void moveRoot(const RootDelta& delta);

  Animator& owner_;
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParamValue> params_;
  std::vector<LayerPlay> layers_;
  bool bound_ = false;
  // Per bone of the controller's table: its transform (null when missing or
  // destroyed), and what tells whether it still lives, consulted only when
  // the world has destroyed objects since `checkedAt_`.
  std::vector<Transform*> bones_;
  std::vector<LifeToken> boneTokens_;
  const World& world_;
  uint64_t checkedAt_ = 0;
  // Per curve of each clip motion: the key its last sample began at (a
  // hint only: keys past the 65,535th are found by a search).
  std::vector<uint16_t> keyCursors_;
  // Each blend tree's last weights and the parameter values they are for:
  // they depend on nothing else, and a frame asks for them several times.
  struct TreeWeights {
    size_t first = 0;  // in treeWeights_, one per child
    float x = 0, y = 0;
    bool known = false;
  };
  std::vector<TreeWeights> trees_;  // per motion
  std::vector<float> treeWeights_;
  // The rest pose of the bones, shared with the animators that bound the
  // same one, but for the object's own entry, which is kept here.
  RestPoses::Pose rest_;
  BonePose rootRest_;
  RestPoses& restPoses_;
  AnimScratch& scratch_;
  std::set<std::string> warned_;
};

}  // namespace sea
