// Pushes an object forward along its own facing at a constant speed.
#pragma once

#include "platform/script.h"

namespace sea {

class sharkMover : public Script {
 public:
  float speed = 0;  // units per second

  void onFrame() override;

  static void describe(TypeInfo<sharkMover>& t);
};

}  // namespace sea
