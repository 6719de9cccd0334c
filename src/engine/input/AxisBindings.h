// How one binding of the mapping turns device state into a value each
// frame: key axes move towards the pressed direction at `sensitivity` and
// fall back at `gravity` (snapping through 0 if asked), mouse motion and
// gamepad axes are scaled; then the dead zone and inversion apply.
#pragma once

#include "engine/input/InputMapping.h"
#include "engine/input/InputSource.h"

namespace sea {

struct BindingValue {
  float value = 0;    // as `Input::axis` reads it
  float raw = 0;      // as `Input::axisRaw` reads it: no smoothing
  bool resting = true;  // the same input gives the same values from now on (keys: smoothed up to the target)
};

// One frame of `b`; `smoothed` is the binding's own state between frames.
BindingValue readBinding(const AxisBinding& b, const RawInput& in, float& smoothed, float deltaTime);
// True when a positive key of `b` is held, or its gamepad axis is past `pressAt`.
bool bindingHeld(const AxisBinding& b, const RawInput& in);
// Magnitudes up to `deadZone` become 0; the rest is stretched back to 0 … 1.
float applyDeadZone(float v, float deadZone);

}  // namespace sea
