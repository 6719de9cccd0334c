// The AI enemy's hit reaction.
#include "enemies/AIAnimator.h"

#include <cmath>

namespace sea {

// Subscribes to the entity's health changes and turns each loss into an animation; the listener
// does nothing once its life token has expired.
void AIAnimator::onStart() {
  hubOf(*this, entity_).ChangeHealth.AddListener([this, token = lifeToken()](const HealthEventData& d) {
    if (!token.expired()) OnChanged_Health(d);
  });
  m_Animator = getComponent<Animator>();
}

void AIAnimator::OnChanged_Health(const HealthEventData& data) {
  if (data.Delta >= 0) return;
  // A Delta of -25 gives the layer weight 0.25.
  m_Animator->setLayerWeight(1, std::fabs(data.Delta) / 100);
  m_Animator->setTrigger("Get Hit");
}

SEA_REGISTER(AIAnimator);

}  // namespace sea
