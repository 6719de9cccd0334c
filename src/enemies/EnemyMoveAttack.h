// The water's-edge swap: a trigger that puts a path-following shark's
// attacking twin in its place when the player walks in.
#pragma once

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class EnemyMoveAttack : public Script {
 public:
  Ref<SceneObject> Shark;      // the attacking shark
  Ref<SceneObject> SharkRova;  // the same shark on its waypoint path

  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(TypeInfo<EnemyMoveAttack>& t);
};

}  // namespace sea
