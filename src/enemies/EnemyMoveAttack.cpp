// The shark swap.
#include "enemies/EnemyMoveAttack.h"

namespace sea {

// Swaps one shark object for another when a collider tagged Player enters: Shark starts hidden,
// then appears at the position and rotation SharkRova has at that moment, while SharkRova is
// switched off.
void EnemyMoveAttack::onCreate() { Shark->setActive(false); }

void EnemyMoveAttack::onTriggerEnter(Collider& other) {
  if (other.object().tag() != "Player") return;
  log("Something");
  Transform& path = SharkRova->transform();
  Shark->transform().setPositionAndRotation(path.position(), path.rotation());
  SharkRova->setActive(false);
  Shark->setActive(true);
}

void EnemyMoveAttack::describe(TypeInfo<EnemyMoveAttack>& t) {
  t.field("Shark", &EnemyMoveAttack::Shark);
  t.field("SharkRova", &EnemyMoveAttack::SharkRova);
}

SEA_REGISTER(EnemyMoveAttack);

}  // namespace sea
