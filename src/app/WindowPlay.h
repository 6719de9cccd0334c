// `sharksea play` in a window: the SDL window with the OpenGL renderer,
// keyboard, mouse and gamepads feeding the input service, sound through
// OpenAL, Escape to pause, F1 for the list of controls, F11 for fullscreen,
// and with --screenshot a PNG of the frame shown after --after seconds.
#pragma once

#include <iosfwd>
#include <string>

#include "app/Options.h"

namespace sea {

// The exit code: 0 when the player closed the window (or the picture was
// written), 1 when the first scene or the picture failed, 3 when no window
// could be opened or drawn in (no working OpenGL): then `noWindow` says why
// and the caller plays headless.
int runWindowPlay(const Options& options, std::ostream& out, std::ostream& err, std::string& noWindow);

inline constexpr int kNoWindow = 3;

}  // namespace sea
