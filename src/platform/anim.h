// Animation for game scripts: the Animator component, which plays an
// animation controller (content/animators/NAME.json, see docs/animators.md)
// on a scene object and its bones.
//
// What a caller may rely on:
// - Parameters (float, int, bool, trigger) are set by name. Setting or
//   reading a parameter the controller does not have, or one of another
//   kind, is logged once per animator and name and otherwise ignored.
// - The engine evaluates every active, enabled Animator once per frame,
//   after routines and before onLateFrame (docs/scene-format.md): state
//   machines advance by the scaled frame time times `speed`, bones are
//   posed, root motion moves the object, then animation events reach the
//   object's scripts through SceneObject::sendMessage.
// - States are known by hashes of their full path ("Stand.Sword Movement")
//   and of their short name ("Sword Movement"); `stringToHash` gives both.
// - Layer 0 always counts fully; the weights of the other layers are 0 … 1.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect.h"

namespace sea {

class AnimatorController;  // a loaded controller (engine side)
class HumanRig;            // a loaded humanoid rig description (engine side)
class AnimatorRuntime;     // one animator's live state (engine side)

// A loaded animation asset as a field holds it: the name in scene files,
// the data once loaded. Scene files that name an unknown or broken asset
// are refused with the asset's own error.
template <class T>
struct AnimAsset {
  std::string name;
  std::shared_ptr<const T> data;
};
bool loadAnimAsset(std::string_view name, std::shared_ptr<const AnimatorController>& out, std::string& why);
bool loadAnimAsset(std::string_view name, std::shared_ptr<const HumanRig>& out, std::string& why);

template <class T>
struct FieldCodec<AnimAsset<T>> {
  static const char* name() { return "animation asset"; }
  static bool read(const Value& v, AnimAsset<T>& out, RefResolver&, std::string& why) {
    if (v.isNull()) {
      out = {};
      return true;
    }
    if (!v.isString()) return codec_detail::wrongKind(v, "animation asset name", why);
    std::shared_ptr<const T> data;
    if (!loadAnimAsset(v.asString(), data, why)) return false;
    out = {v.asString(), std::move(data)};
    return true;
  }
  static Value write(const AnimAsset<T>& a) { return a.data ? Value(a.name) : Value(); }
  static void remap(AnimAsset<T>&, const RefRemap&) {}
};

// Roles a humanoid rig maps to bones.
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
  Count
};

// One layer's current (or next) state.
struct AnimatorStateInfo {
  int fullPathHash = 0;      // of "Layer.SubMachine.State"
  int shortNameHash = 0;     // of "State"
  float normalizedTime = 0;  // whole part: loops done; fraction: place in the loop
  float length = 0;          // seconds of one loop at speed 1
  float speed = 1;           // the state's own speed
  bool loop = false;
  // True when `name` is the state's full path or its short name.
  bool isName(std::string_view name) const;
};

class Animator : public Component {
 public:
  AnimAsset<AnimatorController> controller;
  AnimAsset<HumanRig> rig;       // humanoid roles to bone paths; optional
  bool applyRootMotion = false;  // root curves move the object instead of posing it
  float speed = 1;               // playback speed of every layer; below 0 counts as 0

  Animator();
  ~Animator() override;

  // CRC-32 of the UTF-8 text, as a signed integer.
  static int stringToHash(std::string_view name);

  // Switches to another controller by name (parameters and states start
  // over); false, with the reason logged, when it cannot be loaded.
  bool setController(std::string_view name);
  bool setRig(std::string_view name);

  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInt(std::string_view name, int value);
  int getInt(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  // A trigger stays set until a transition that tests it is taken.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  int layerCount() const;
  std::string getLayerName(int layer) const;
  int getLayerIndex(std::string_view name) const;  // -1 when there is none
  void setLayerWeight(int layer, float weight);
  float getLayerWeight(int layer) const;

  AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
  // The state a transition is heading for; all zero outside a transition.
  AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
  bool isInTransition(int layer) const;

  // Jumps to a state (by full path, path inside the layer, short name or
  // hash); layer -1 takes the first layer that has it.
  void play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void play(int stateHash, int layer = -1, float normalizedTime = 0);
  // Blends into a state over `duration` seconds.
  void crossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0);
  void crossFade(int stateHash, float duration, int layer = -1, float normalizedTime = 0);

  // The bone the rig maps to a role, or nullptr.
  Transform* getBoneTransform(HumanBone role) const;
  bool isHuman() const;
  // World position of the body's centre: the hips bone, or the object
  // itself without a humanoid rig.
  Vec3 bodyPosition() const;

  // Binds the controller's bone paths to the current children again and
  // takes their present local poses as the rest pose.
  void rebind();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<Animator>& t);

  // Engine side: the live state, made when first needed.
  AnimatorRuntime& runtime() const;

 private:
  friend class AnimationService;
  // The live state, or null (logged once) without a controller.
  AnimatorRuntime* live() const;

  mutable std::unique_ptr<AnimatorRuntime> runtime_;
  mutable bool warnedNoController_ = false;
  int serviceSlot_ = -1;  // place in the animation service's list while enabled
};

// One bone of a rig layout that the engine builds its generated clips on
// ("humanoid", "shark"; docs/animators.md): its path below the model's
// object, parents before children, and its rest offset from its parent.
// Models skinned to a layout take their skeleton from here.
struct RigBone {
  std::string path;
  Vec3 position;
};

// The bones of the layout of that name; empty for a name with no layout.
std::vector<RigBone> rigLayoutBones(std::string_view layout);

}  // namespace sea
