// A visiting shark that swims along a waypoint path. Fire kills it at once:
// the fire object is spent (its tag becomes "Fire"), the shark stops
// following its path, is counted against the level's target and stays
// exactly where it died until it is removed 5 seconds later. Touching the
// player runs the failure cue.
#pragma once

#include "objectives/SharkCounter.h"
#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class VisitorChasingShark : public Script {
 public:
  Ref<Animator> animator;
  Ref<SharkCounter> sharkCounterManager;  // looked up when the shark is created
  Ref<SceneObject> levelFailedVideo;      // found when the failure cue fires
  Vec3 dirPos;                            // where the shark died
  bool DeatSetter = false;                // dead: held at dirPos

  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

  void Death();
  void levelFailed();
  void Attack();
  void removeShark();

  static void describe(TypeInfo<VisitorChasingShark>& t);
};

}  // namespace sea
