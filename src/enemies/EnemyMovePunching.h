// A walker: turns to the player every frame and follows it with a lag of
// 1.5 seconds (one delayed step scheduled per frame while it is farther
// than MinDist), standing once within. The walking animation, once on,
// stays on.
//
// It follows the player who is there: `Player` as the scene sets it while
// that object is about, else the active object tagged "Player" (the boat,
// while the player is aboard). It walks on land only: a step that would
// take it where the ground lies below the sea's surface (or where there is
// no ground) is not taken, so it waits at the water's edge.
#pragma once

#include <optional>

#include "platform/anim.h"
#include "platform/physics.h"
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
  static constexpr float kSeaLevel = 0;  // the sea's surface: ground below it is water

  void onCreate() override;
  void onFrame() override;

  void Idle();
  void Run();
  void Move();
  void End() {}

  static void describe(TypeInfo<EnemyMovePunching>& t);

 private:
  // The player who is there now (see above), or nullptr.
  Transform* followed();
  // The ground under `point` (not its own body) when it is dry land.
  std::optional<Vec3> dryLandAt(Vec3 point) const;
  Ref<Transform> scenePlayer_;  // `Player` as the scene set it
};

}  // namespace sea
