// Steers a physics-driven shark model at a target every physics step through
// the model's controller, and makes it bite while the target is close.
#pragma once

#include "kits/shark/SharkController.h"
#include "platform/script.h"

namespace sea {

class SharkChaseAttackScript : public Script {
 public:
  Ref<SharkController> sharkCharacter;  // the controller on this object, looked up before the first frame
  Ref<SceneObject> chaseTarget;

  void onStart() override;
  void onPhysicsStep() override;

  static void describe(TypeInfo<SharkChaseAttackScript>& t);
};

}  // namespace sea
