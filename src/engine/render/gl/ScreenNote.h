// What the window shows on top of the game besides the game's own UI: a
// note with a title and lines (the pause note, the list of controls), and
// where the pointer is, for the buttons' hover and pressed looks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sea {

struct ScreenNote {
  std::string title;
  std::vector<std::string> lines;
};

struct PointerState {
  std::optional<Vec2> position;  // pixels from the bottom-left corner; none outside the window
  bool pressed = false;
};

}  // namespace sea
