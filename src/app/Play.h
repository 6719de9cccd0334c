// `sharksea play`: runs the game in a window when there is a display
// (app/WindowPlay.h), else — or with --headless — headless: the first
// scene, a number of fixed-time frames, and a one-line summary on stdout.
#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace sea {

// Answers the exit code: 0 after the frames ran (or the game quit), 1 when
// the first scene could not be loaded.
int runPlay(const Options& options, std::ostream& out, std::ostream& err);

// True when DISPLAY or WAYLAND_DISPLAY names a display to open a window on.
bool hasDisplay();

}  // namespace sea
