// Slides the main texture of the object's own material sideways, by
// `scrollSpeed` tenths of a texture a second, at a fixed V offset of 180.
#pragma once

#include "platform/script.h"

namespace sea {

class WaterMoverjs : public Script {
 public:
  float scrollSpeed = 50;
  float offset = 0;  // the horizontal offset so far

  void onFrame() override;

  static void describe(TypeInfo<WaterMoverjs>& t);
};

}  // namespace sea
