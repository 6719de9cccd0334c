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

// A note's panel in units of the 1280×720 screen (scaled with the screen):
// its width, the inset of its lines on each side, and the letters' sizes.
// Each line is drawn on one line of its own.
struct NoteLayout {
  static constexpr float kWidth = 1000;
  static constexpr float kLineInset = 50;
  static constexpr float kLineHeight = 40;
  static constexpr int kLineFont = 26;
  static constexpr int kTitleFont = 44;
};

struct PointerState {
  std::optional<Vec2> position;  // pixels from the bottom-left corner; none outside the window
  bool pressed = false;
};

}  // namespace sea
