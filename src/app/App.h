// The whole program behind main(): reads the command line and runs the
// chosen mode (play, drive, prefs, help, version). Exit codes: 0 done,
// 1 the run failed (a scene or the store could not be read), 2 a bad
// command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sea {

// `args` are argv[1 …].
int runSharksea(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace sea
