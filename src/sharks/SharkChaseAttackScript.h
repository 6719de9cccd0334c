// Steers a physics-driven shark model at a target every physics step through
// the model's controller, and makes it bite while the target is close. A
// bite whose jaws close on the player (a solid collider tagged "Player"
// within reach of the shark's head: the boat, however it moves or lies
// still) runs the failure cue, as every shark that reaches the player does.
#pragma once

#include "kits/shark/SharkController.h"
#include "platform/script.h"

namespace sea {

class SharkChaseAttackScript : public Script {
 public:
  Ref<SharkController> sharkCharacter;  // the controller on this object, looked up before the first frame
  Ref<SceneObject> chaseTarget;
  Ref<SceneObject> levelFailedVideo;  // the failure-sequence holder, found when a bite lands

  void onStart() override;
  void onPhysicsStep() override;

  void levelFailed();

  static void describe(TypeInfo<SharkChaseAttackScript>& t);

 private:
  // A solid collider tagged "Player" lies within reach of the jaws.
  bool jawsReachThePlayer() const;
};

}  // namespace sea
