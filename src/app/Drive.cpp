// Setting up a driver session from the command line: headless, or with
// --window in a real window whose keyboard and mouse reach the game.
#include "app/Drive.h"

#include <memory>
#include <ostream>

#include "app/Driver.h"
#include "app/Startup.h"
#include "app/WindowNotes.h"
#include "app/WindowPlay.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"

namespace sea {

namespace {

// The window of a `drive --window` session: 1280×720, not remembered, no
// vsync (frames come at the driver's pace).
struct DriveWindow {
  std::unique_ptr<Window> window;
  std::unique_ptr<WindowLoop> loop;
};

bool openWindow(Engine& engine, const Options& o, DriveWindow& w, std::ostream& err) {
  WindowOptions wo;
  wo.size = {1280, 720, false};
  wo.vsync = false;
  try {
    w.window = std::make_unique<Window>(wo);
    WindowNotes notes{pauseNote(), controlsNote(), readSceneControls(o.contentDir, engine.log()), unsavedNote()};
    w.loop = std::make_unique<WindowLoop>(engine, *w.window, std::move(notes));
  } catch (const std::exception& e) {
    err << "sharksea: --window: " << e.what() << '\n';
    return false;
  }
  return true;
}

}  // namespace

int runDrive(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  // The log is read through the `log` command, not echoed.
  Engine engine(engineConfig(o, /*echoLog=*/false));
  DriveWindow window;
  if (o.window && !openWindow(engine, o, window, err)) return kNoWindow;
  if (!o.scene.empty() || o.level) {
    StartedScene start = startGame(engine, o);
    if (!start.ok) {
      err << "sharksea: " << (o.level ? "--level" : "--scene " + o.scene) << ": " << start.report << '\n';
      return 1;
    }
  }
  Driver(engine, in, out, window.loop.get()).run();
  return 0;
}

}  // namespace sea
