// A hunter: finds the player every frame, swims or walks straight at it
// (two steps a frame while farther than MinDist, holding within it), shows
// the danger warning while near and starts the level's failure sequence
// when it touches the player.
//
// The warning: every frame schedules one timed call, SaveLifeActive after
// 2 seconds while within 30 units, SaveLifeDeActivate after 1 second
// otherwise; none is ever cancelled. While no object tagged "Player" is
// about (the player switched off during a sequence), the hunter holds where
// it is and schedules nothing.
#pragma once

#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class EnemyHealth : public Script {
 public:
  Ref<SceneObject> levelFailedVideo;
  bool isRunning = false;
  bool isAttack = false;
  float MinDist = 0;
  Ref<Animator> animator;
  float MoveSpeed = 0;
  float distance = 0;
  Ref<Transform> PlayerBoat;
  Ref<SceneObject> SaveLifeText;
  Ref<SceneObject> DangerImage;

  static constexpr float kWarningDistance = 30;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  void Idle();
  void Run();
  void Move();
  void findPlayer();
  void levelFailed();
  void Attack();
  void Death();
  void SaveLifeActive();
  void SaveLifeDeActivate();

  static void describe(TypeInfo<EnemyHealth>& t);
};

}  // namespace sea
