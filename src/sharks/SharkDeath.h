// A hunted shark placed in the level. It has no movement of its own (other
// scripts on it may move it). Touching fire switches its box collider off at
// once and kills it one second later: it plays its death, is counted against
// the level's target and is removed 4 seconds after that. Touching the
// player before that runs the failure cue.
#pragma once

#include "objectives/SharkCounter.h"
#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class SharkDeath : public Script {
 public:
  bool isRunning = false;
  bool isAttack = false;
  Ref<Animator> animator;
  Ref<SharkCounter> sharkCounterManager;  // looked up when the shark is created
  Ref<SceneObject> levelFailedVideo;      // found when the failure cue fires

  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

  void Idle();
  void Death();
  void levelFailed();
  void Attack();
  void removeShark();
  void findPlayer();

  static void describe(TypeInfo<SharkDeath>& t);
};

}  // namespace sea
