// Setting up a driver session from the command line.
#include "app/Drive.h"

#include <ostream>

#include "app/Driver.h"
#include "app/Startup.h"

namespace sea {

int runDrive(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  // The log is read through the `log` command, not echoed.
  Engine engine(engineConfig(o, /*echoLog=*/false));
  if (!o.scene.empty() || o.level) {
    StartedScene start = startGame(engine, o);
    if (!start.ok) {
      err << "sharksea: " << (o.level ? "--level" : "--scene " + o.scene) << ": " << start.report << '\n';
      return 1;
    }
  }
  Driver(engine, in, out).run();
  return 0;
}

}  // namespace sea
