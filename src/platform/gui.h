// Immediate-mode UI: labels and buttons that a script draws anew in every
// gui phase, from Script::onGui. The engine keeps what this frame's gui phase
// drew (the renderer draws it; headless, tests and the driver read it) and
// forgets it when the next gui phase starts. Rectangles are screen pixels
// from the top-left corner, y downward (unlike screen points elsewhere,
// which run up from the bottom-left corner). Called outside onGui, these throw
// std::logic_error (which the engine logs against the calling script).
#pragma once

#include <string_view>

#include "platform/ui_layout.h"

namespace sea {

struct Gui {
  // A plain text label (UTF-8) in `where`.
  static void label(Rect where, std::string_view text);
  // A button with a text; true when a click (ui::clickAt, or the mouse)
  // since the previous gui phase fell inside `where`.
  static bool button(Rect where, std::string_view text);
};

}  // namespace sea
