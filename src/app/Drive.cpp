// Setting up a driver session from the command line.
#include "app/Drive.h"

#include <ostream>

#include "app/Driver.h"
#include "app/DriverWindow.h"
#include "app/Startup.h"

namespace sea {

int runDrive(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  // The log is read through the `log` command, not echoed.
  Engine engine(engineConfig(o, /*echoLog=*/false));
  std::shared_ptr<DriverWindow> window;
  if (o.window) {
    try {
      window = std::make_shared<DriverWindow>(engine);
    } catch (const std::exception& e) {
      err << "sharksea: --window: " << e.what() << '\n';
      return 1;
    }
  }
  if (!o.scene.empty()) {
    StartedScene start = loadStartScene(engine, o.scene);
    if (!start.ok) {
      err << "sharksea: --scene " << o.scene << ": " << start.report << '\n';
      return 1;
    }
  }
  Driver(engine, in, out, window).run();
  return 0;
}

}  // namespace sea
