// The boat's on-screen control sets worked with the mouse, as fingers work
// them on a phone. While the left button is held:
//   on an image drawn as "steeringWheel": Horizontal follows the pointer
//     across the wheel, -1 at its left edge to 1 at its right;
//   on an "arrowLeft" / "arrowRight" image: Horizontal -1 / 1;
//   anywhere but a button while an object named "Tilt" is shown (the tilt
//     set): Horizontal follows the pointer's distance from the screen's
//     middle, as tilting the phone would.
// The boat reads "Horizontal" like any other steering input.
#pragma once

#include "engine/input/InputSource.h"

namespace sea {

class SdlInput;

class OnScreenControls : public InputSource {
 public:
  explicit OnScreenControls(SdlInput& mouse) : mouse_(mouse) {}
  void poll(RawInput& into) override;

 private:
  SdlInput& mouse_;
};

}  // namespace sea
