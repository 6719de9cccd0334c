// Spins a pivot object about its own axes so that a shark hung under it
// swims in circles.
#pragma once

#include "platform/script.h"

namespace sea {

class SharkMoveAround : public Script {
 public:
  float speed = 0;
  Ref<SceneObject> cube;  // the pivot
  // Degrees per second about each axis, before scaling by speed.
  float x = 0, y = 0, z = 0;

  void onFrame() override;

  static void describe(TypeInfo<SharkMoveAround>& t);
};

}  // namespace sea
