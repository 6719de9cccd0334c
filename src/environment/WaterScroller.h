// Scrolls the main texture of the object's own material with game time,
// ten times faster along V than along U, and asks the main camera for a
// depth texture when the material's shader can be drawn.
#pragma once

#include "platform/script.h"

namespace sea {

class WaterScroller : public Script {
 public:
  float scrollSpeed = 0.1f;

  void onFrame() override;

  static void describe(TypeInfo<WaterScroller>& t);
};

}  // namespace sea
