// The mapping from devices to named axes and buttons, read from
// content/input.json:
//
//   { "axes": [
//       { "name": "Horizontal", "negative": ["left", "a"], "positive": ["right", "d"],
//         "gravity": 3, "sensitivity": 3, "deadZone": 0.001, "snap": true },
//       { "name": "Horizontal", "gamepadAxis": 0, "deadZone": 0.19 },
//       { "name": "Mouse X", "mouse": "x", "sensitivity": 0.1 } ] }
//
// Each entry binds one name to keys (positive / negative key lists), to
// mouse motion ("x", "y" or "wheel") or to a gamepad axis (0 … 7). A name
// may have several entries; the one with the largest value wins. See
// docs/controls.md for every member and the default mapping.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/input.h"

namespace sea {

enum class BindingKind { Keys, Mouse, GamepadAxis };
enum class MouseAxis { X, Y, Wheel };

struct AxisBinding {
  BindingKind kind = BindingKind::Keys;
  std::vector<KeyCode> positive, negative;  // Keys: a positive key held is also the button held
  MouseAxis mouse = MouseAxis::X;           // Mouse
  int gamepadAxis = 0;                      // GamepadAxis
  // Keys: speeds in units per second back to 0 and towards a pressed
  // direction (0: at once). Mouse and gamepad: sensitivity scales the motion.
  float gravity = 0;
  float sensitivity = 0;
  float deadZone = 0;  // magnitudes up to this read 0; the rest is stretched to 0 … 1
  bool snap = false;   // keys: pressing the opposite way starts from 0
  bool invert = false;
  // Gamepad: the axis held fully over reads as `rate` units a second, a
  // share each frame (a stick that turns the view as far as a mouse moved
  // so far); 0 reads the axis as it stands.
  float rate = 0;
  // Gamepad: the name's button is held from this magnitude on (a trigger
  // that fires); 0 never holds it.
  float pressAt = 0;
};

struct InputMapping {
  std::map<std::string, std::vector<AxisBinding>, std::less<>> names;
};

// False with "FILE: /json/pointer: reason" when the text is not a sound mapping.
bool parseInputMapping(const std::string& text, const std::string& fileLabel, InputMapping& out, std::string& error);

}  // namespace sea
