// Named input: axes (-1 … 1) and buttons, as the game's scripts read them.
// On the desktop they come from keyboard, mouse and gamepad; headless they
// come from the driver's `input` command or a recorded input script.
#pragma once

#include <string_view>

namespace sea {

struct Input {
  static float axis(std::string_view name);
  // Held this frame / pressed this frame / released this frame.
  static bool button(std::string_view name);
  static bool buttonDown(std::string_view name);
  static bool buttonUp(std::string_view name);
};

}  // namespace sea
