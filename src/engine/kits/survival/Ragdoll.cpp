// The ragdoll: bones that fall under physics and come back to their pose.
#include "platform/anim.h"
#include "platform/kits/survival_player.h"

namespace sea {

// Records every non-null bone's local pose in the order of m_Bones and leaves the bones kinematic
// until Enable. Null bones get no entry in rest_, so Disable must skip them the same way for its
// index to match.
void Ragdoll::onCreate() {
  rest_.clear();
  for (auto& bone : m_Bones) {
    if (!bone) continue;
    rest_.push_back({bone->transform().localPosition(), bone->transform().localRotation()});
    bone->isKinematic = true;
  }
}

void Ragdoll::Enable() {
  enabled_ = true;
  // The animator lets go first, otherwise it would keep writing its pose over the falling bones.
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
  t.op("Enable", &Ragdoll::Enable);
  t.op("Disable", &Ragdoll::Disable);
}

SEA_REGISTER(Ragdoll);

}  // namespace sea
