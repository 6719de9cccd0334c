// A hunter's or a walker's death (see EnemyDeath.h).
#include "enemies/EnemyDeath.h"

#include "enemies/EnemyHealth.h"
#include "enemies/EnemyMovePunching.h"
#include "kits/survival/EntityEventHandler.h"

namespace sea {

void EnemyDeath::onStart() {
  auto* entity = getComponent<EntityEventHandler>();
  if (!entity) {
    logWarning(Component::describe() + ": no EntityEventHandler on the object; it cannot die");
    return;
  }
  entity->Death.AddListener([this, token = lifeToken()] {
    if (!token.expired()) On_Death();
  });
}

void EnemyDeath::On_Death() {
  if (auto* hunter = getComponent<EnemyHealth>()) {
    hunter->Death();
    // The warning's timed calls would go on turning it on: they go, and it comes down.
    hunter->cancelCalls();
    if (hunter->DangerImage && hunter->SaveLifeText) hunter->SaveLifeDeActivate();
    hunter->setEnabled(false);
  }
  if (auto* walker = getComponent<EnemyMovePunching>()) {
    walker->cancelCalls();
    walker->setEnabled(false);
  }
}

void EnemyDeath::describe(TypeInfo<EnemyDeath>& t) { t.op("On_Death", &EnemyDeath::On_Death); }

SEA_REGISTER(EnemyDeath);

}  // namespace sea
