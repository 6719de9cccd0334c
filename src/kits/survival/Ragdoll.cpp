// The ragdoll: bones as bodies joined to their parents, falling under
// physics and coming back to their pose.
#include <algorithm>

#include "models/Humanoid.h"
#include "platform/anim.h"
#include "platform/log.h"
#include "kits/survival/Ragdoll.h"
#include "platform/render.h"

namespace sea {

namespace {

// A main bone of the humanoid rig as a body: indices into kHumanoidBones.
struct RagdollBone {
  int bone;
  int parent;        // the body it hangs from, -1 for the hips
  int end;           // the bone its capsule reaches to, -1: a sphere (the head)
  float radius;
  float massShare;   // of the ragdoll's mass
  bool hinge;        // elbows and knees bend one way only
  float low, high;   // hinge range, or twist (low) and swing (high) of a cone
};

constexpr RagdollBone kRagdollBones[] = {
    {0, -1, 1, 0.15f, 0.16f, false, 0, 0},       // Hips, to the spine
    {2, 0, 3, 0.16f, 0.24f, false, 15, 30},      // Chest, to the neck
    {4, 2, -1, 0.12f, 0.08f, false, 30, 40},     // Head
    {5, 2, 6, 0.05f, 0.03f, false, 40, 80},      // LeftUpperArm
    {6, 5, 7, 0.045f, 0.02f, true, -140, 0},     // LeftLowerArm
    {8, 2, 9, 0.05f, 0.03f, false, 40, 80},      // RightUpperArm
    {9, 8, 10, 0.045f, 0.02f, true, -140, 0},    // RightLowerArm
    {11, 0, 12, 0.07f, 0.12f, false, 20, 60},    // LeftUpperLeg
    {12, 11, 13, 0.06f, 0.06f, true, 0, 140},    // LeftLowerLeg
    {14, 0, 15, 0.07f, 0.12f, false, 20, 60},    // RightUpperLeg
    {15, 14, 16, 0.06f, 0.06f, true, 0, 140},    // RightLowerLeg
};

Rigidbody* bodyAbove(const SceneObject& bone, const std::vector<Ref<Rigidbody>>& bones) {
  for (const SceneObject* o = bone.parent(); o; o = o->parent())
    if (Rigidbody* rb = o->getComponent<Rigidbody>())
      if (std::any_of(bones.begin(), bones.end(), [rb](const Ref<Rigidbody>& b) { return b.get() == rb; }))
        return rb;
  return nullptr;
}

}  // namespace

void Ragdoll::onCreate() {
  if (m_Character && m_Bones.empty()) buildOnCharacter();
  joinToParents();
  rest_.clear();
  for (auto& bone : m_Bones) {
    if (!bone) continue;
    rest_.push_back({bone->transform().localPosition(), bone->transform().localRotation()});
    bone->isKinematic = true;
  }
}

void Ragdoll::buildOnCharacter() {
  SkinnedMeshRenderer& skin = *m_Character;
  if (skin.bones.empty()) skin.bindBones();
  if (skin.bones.size() != kHumanoidBones.size()) {
    logError(Component::describe() + ": the character's rig is not a humanoid one");
    return;
  }
  std::vector<Rigidbody*> bodies(kHumanoidBones.size(), nullptr);
  for (const RagdollBone& part : kRagdollBones) {
    Transform* bone = skin.bones[size_t(part.bone)].get();
    if (!bone) continue;
    SceneObject& obj = bone->object();
    auto& body = obj.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.mass = m_Mass * part.massShare;
    body.angularDrag = 0.5f;
    bodies[size_t(part.bone)] = &body;
    m_Bones.push_back(&body);
    if (Transform* end = part.end >= 0 ? skin.bones[size_t(part.end)].get() : nullptr) {
      const Vec3 reach = bone->inverseTransformPoint(end->position());
      auto& capsule = obj.addComponent<CapsuleCollider>();
      capsule.radius = part.radius;
      capsule.center = reach * 0.5f;
      capsule.height = reach.length() + 2 * part.radius;
    } else {
      auto& sphere = obj.addComponent<SphereCollider>();
      sphere.radius = part.radius;
      sphere.center = {0, part.radius, 0};
    }
    Rigidbody* parent = part.parent >= 0 ? bodies[size_t(part.parent)] : nullptr;
    if (!parent) continue;
    auto& joint = obj.addComponent<CharacterJoint>();
    joint.connectedBody = parent;
    joint.hinge = part.hinge;
    if (part.hinge) {
      joint.axis = {1, 0, 0};
      joint.lowLimit = part.low;
      joint.highLimit = part.high;
    } else {
      joint.axis = {0, -1, 0};
      joint.twistLimit = part.low;
      joint.swingLimit = part.high;
    }
  }
}

void Ragdoll::joinToParents() {
  for (auto& bone : m_Bones) {
    if (!bone || bone->object().getComponent<CharacterJoint>()) continue;
    if (Rigidbody* parent = bodyAbove(bone->object(), m_Bones))
      bone->object().addComponent<CharacterJoint>().connectedBody = parent;
  }
}

void Ragdoll::Enable() {
  enabled_ = true;
  if (m_Animator) m_Animator->setEnabled(false);
  for (auto& bone : m_Bones)
    if (bone) bone->isKinematic = false;
}

void Ragdoll::Disable() {
  enabled_ = false;
  size_t i = 0;
  for (auto& bone : m_Bones) {
    if (!bone) continue;
    bone->isKinematic = true;
    if (i < rest_.size()) {
      bone->transform().setLocalPosition(rest_[i].position);
      bone->transform().setLocalRotation(rest_[i].rotation);
    }
    ++i;
  }
  if (m_Animator) m_Animator->setEnabled(true);
}

void Ragdoll::describe(TypeInfo<Ragdoll>& t) {
  t.field("m_Bones", &Ragdoll::m_Bones);
  t.field("m_Animator", &Ragdoll::m_Animator);
  t.field("m_Character", &Ragdoll::m_Character);
  t.field("m_Mass", &Ragdoll::m_Mass);
  t.op("Enable", &Ragdoll::Enable);
  t.op("Disable", &Ragdoll::Disable);
}

SEA_REGISTER(Ragdoll);

}  // namespace sea
