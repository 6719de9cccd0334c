// `sharksea drive`: an engine run by the driver's line commands, starting
// in --scene when one is given and with no scene otherwise.
#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace sea {

// Answers the exit code: 0 when the session ended, 1 when --scene could not be loaded.
int runDrive(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sea
