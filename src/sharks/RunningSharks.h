// A shark that turns towards the boat every frame and swims straight at it,
// twice as fast while it is farther than MinDist, holding there once it is
// within. Touching the player or crossing the shark finish line runs the
// failure cue.
#pragma once

#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class RunningSharks : public Script {
 public:
  Ref<SceneObject> levelFailedVideo;
  bool isRunning = false;
  bool isAttack = false;
  float MinDist = 0;
  Ref<Animator> animator;
  float MoveSpeed = 0;
  float distance = 0;  // to the boat, measured at the start of this frame
  Ref<Transform> PlayerBoat;

  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  void Idle();
  void Run();
  void Move();
  void levelFailed();
  void Attack();
  void Death();
  void findPlayer();

  static void describe(TypeInfo<RunningSharks>& t);
};

}  // namespace sea
