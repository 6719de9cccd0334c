// A one-shot trigger on level 1: when the player passes, it wakes the shark
// lying in wait and removes itself. Colliders not tagged "Player" pass
// through without effect.
#pragma once

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class destinationOneLevel1 : public Script {
 public:
  Ref<SceneObject> AwakeShark;

  void onTriggerEnter(Collider& other) override;

  static void describe(TypeInfo<destinationOneLevel1>& t);
};

}  // namespace sea
