// A walker: turns to the player every frame and follows it with a lag of
// 1.5 seconds (one delayed step scheduled per frame while it is farther
// than MinDist), standing once within. The walking animation, once on,
// stays on.
#pragma once

#include "platform/anim.h"
#include "platform/script.h"

namespace sea {

class EnemyMovePunching : public Script {
 public:
  Ref<Transform> Player;
  float MoveSpeed = 0;
  float MinDist = 0;
  Ref<Animator> animator;
  bool isRunning = false;
  bool isAttacking = false;
  bool EnemyAttacking = false;
  float distance = 0;

  static constexpr float kMoveLag = 1.5f;

  void onCreate() override;
  void onFrame() override;

  void Idle();
  void Run();
  void Move();
  void End() {}

  static void describe(TypeInfo<EnemyMovePunching>& t);
};

}  // namespace sea
