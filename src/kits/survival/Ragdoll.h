// The survival kit's ragdoll: the on-foot character's bones go limp under
// physics when it dies and come back to the pose when it lives again.
#pragma once

#include <vector>

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class Animator;
class SkinnedMeshRenderer;

// The character's bones as bodies joined by joints: enabled they fall under
// physics (the animator lets go) and the limbs swing on their joints within
// the joints' limits; disabled they are kinematic again, at the pose they
// had when the ragdoll was made, and follow the animation. With
// m_Character set (a humanoid skinned mesh) the ragdoll puts the bodies,
// colliders and joints on the rig's main bones itself (hips, chest, head,
// upper and lower arms and legs) and lists them in m_Bones. Every bone
// without a joint of its own is joined to the nearest bone above it.
class Ragdoll : public Script {
 public:
  std::vector<Ref<Rigidbody>> m_Bones;
  Ref<Animator> m_Animator;
  Ref<SkinnedMeshRenderer> m_Character;
  float m_Mass = 70;  // of the whole character's bodies, spread over the bones

  void Enable();
  void Disable();
  bool IsEnabled() const { return enabled_; }

  void onCreate() override;
  static void describe(TypeInfo<Ragdoll>& t);

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  void buildOnCharacter();
  void joinToParents();
  std::vector<Pose> rest_;
  bool enabled_ = false;
};

}  // namespace sea
