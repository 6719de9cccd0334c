// Dragging a slider with the mouse: a press on a slider's rectangle takes
// hold of it, and while the button is held the pointer's x sets its value
// along the rectangle (a slider inactive or disabled is left alone).
#pragma once

#include "platform/ref.h"
#include "platform/ui.h"

namespace sea {

class SliderDrag {
 public:
  void begin(Vec2 point);
  void move(Vec2 point);
  void end() { held_ = nullptr; }

 private:
  Ref<Slider> held_;
};

}  // namespace sea
