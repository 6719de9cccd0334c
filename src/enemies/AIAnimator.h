// The hit reaction of an AI enemy: every damage its entity accepts weighs
// the hit layer (animation layer 1) by |delta| / 100 and fires "Get Hit".
// Healing does nothing.
#pragma once

#include "platform/anim.h"
#include "kits/survival/EventData.h"
#include "kits/survival/EntityEventHandler.h"

namespace sea {

class AIAnimator : public Script {
 public:
  Ref<Animator> m_Animator;

  void onStart() override;
  void OnChanged_Health(const HealthEventData& data);
  static void describe(TypeInfo<AIAnimator>&) {}

 private:
  Ref<EntityEventHandler> entity_;
};

}  // namespace sea
