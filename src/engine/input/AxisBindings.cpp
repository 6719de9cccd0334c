// Reading one binding: smoothing, dead zone, inversion.
#include "engine/input/AxisBindings.h"

#include <cmath>

namespace sea {

namespace {

// Turns one binding and the frame's device state into a smoothed and a raw value. readBinding
// branches on the kind: keys give a target of -1, 0 or 1 that the caller's `smoothed` chases from
// frame to frame, while mouse and gamepad readings are scaled at once and returned as both values.
// For keys, dead zone and inversion shape only the returned numbers, never `smoothed`.
bool anyHeld(const std::vector<KeyCode>& keys, const RawInput& in) {
  for (KeyCode k : keys)
    if (in.keys.test(size_t(k))) return true;
  return false;
}

// Moves towards `target` by at most `speed` × dt; a speed of 0 jumps.
float approach(float current, float target, float speed, float dt) {
  return speed <= 0 ? target : moveTowards(current, target, speed * dt);
}

float finish(float v, const AxisBinding& b) {
  v = applyDeadZone(v, b.deadZone);
  return b.invert ? -v : v;
}

}  // namespace

float applyDeadZone(float v, float deadZone) {
  float size = std::abs(v);
  if (size <= deadZone) return 0;
  // With a dead zone of 0.2, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and 1 stays 1, so there is no jump
  // at the edge.
  return std::copysign((size - deadZone) / (1 - deadZone), v);
}

bool bindingHeld(const AxisBinding& b, const RawInput& in) {
  if (b.kind == BindingKind::GamepadAxis)
    return b.pressAt > 0 && std::abs(applyDeadZone(in.gamepad[size_t(b.gamepadAxis)], b.deadZone)) >= b.pressAt;
  return b.kind == BindingKind::Keys && anyHeld(b.positive, in);
}

BindingValue readBinding(const AxisBinding& b, const RawInput& in, float& smoothed, float deltaTime) {
  switch (b.kind) {
    case BindingKind::Keys: {
      float target = float(anyHeld(b.positive, in)) - float(anyHeld(b.negative, in));
      if (target == 0) {
        smoothed = approach(smoothed, 0, b.gravity, deltaTime);
      } else {
        if (b.snap && smoothed * target < 0) smoothed = 0;
        smoothed = approach(smoothed, target, b.sensitivity, deltaTime);
      }
      return {finish(smoothed, b), finish(target, b), smoothed == target};
    }
    case BindingKind::Mouse: {
      float motion = b.mouse == MouseAxis::X   ? in.mouseMotion.x
                     : b.mouse == MouseAxis::Y ? in.mouseMotion.y
                                               : in.scroll;
      float v = finish(motion * b.sensitivity, b);
      return {v, v};
    }
    case BindingKind::GamepadAxis: {
      const auto axis = size_t(b.gamepadAxis);
      float v = applyDeadZone(in.gamepad[axis], b.deadZone) * b.sensitivity;
      if (b.rate > 0) v *= b.rate * deltaTime;
      v = b.invert ? -v : v;
      // A stick read as a rate moves as far as the frame is long: held, it
      // reads otherwise at another frame time.
      return {v, v, b.rate <= 0 || v == 0};
    }
  }
  return {};
}

}  // namespace sea
