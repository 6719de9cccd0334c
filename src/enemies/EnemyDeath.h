// The end of a hunter or a walker that the player's weapons have worn down:
// when its entity (the EntityEventHandler on the same object, with its
// vitals and EntityDeathHandler) dies, the hunter plays its death, stops
// closing in and takes its warning down, and the walker stops walking.
// Its colliders go with the death handler, so a dead hunter fails nothing.
#pragma once

#include "platform/script.h"

namespace sea {

class EnemyDeath : public Script {
 public:
  void onStart() override;
  void On_Death();
  static void describe(TypeInfo<EnemyDeath>& t);
};

}  // namespace sea
