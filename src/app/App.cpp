// Dispatching the command line to the program's modes.
#include "app/App.h"

#include <exception>
#include <ostream>

#include "app/Drive.h"
#include "app/Options.h"
#include "app/Play.h"
#include "app/PrefsCommand.h"

namespace sea {

// Parses the arguments first and returns 2 on an error before any mode starts; otherwise notices
// go to err and the chosen mode supplies the exit code.
int runSharksea(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  ParsedOptions parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    err << "sharksea: " << parsed.error << "\nRun with --help for more information.\n";
    return 2;
  }
  const Options& o = parsed.options;
  for (const std::string& notice : unavailableNotices(o)) err << "sharksea: " << notice << '\n';
  // An exception derived from std::exception that escapes a mode ends here as one line on err;
  // parsing and the notices stand outside this try.
  try {
    switch (o.mode) {
      case Mode::Help:
      case Mode::Version: out << parsed.printed; return 0;
      case Mode::Prefs: return runPrefsCommand(o.prefsArgs, o.profileDir, out, err);
      case Mode::Play: return runPlay(o, out, err);
      case Mode::Drive: return runDrive(o, in, out, err);
    }
  } catch (const std::exception& e) {
    err << "sharksea: " << e.what() << '\n';
    return 1;
  }
  // Reached only if mode holds a value without a case, since each case above returns.
  return 0;
}

}  // namespace sea
