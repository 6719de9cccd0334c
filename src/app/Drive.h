// `sharksea drive`: an engine run by the driver's line commands, starting
// in --scene when one is given and with no scene otherwise; with --window
// its frames are played in a real window (app/DriverWindow.h).
#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace sea {

// Answers the exit code: 0 when the session ended, 1 when --scene could not
// be loaded or --window found no window to open.
int runDrive(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sea
