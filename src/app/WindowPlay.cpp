// `sharksea play` in a window: the window, the engine and its first scene,
// then the window's real-time loop until the player closes it.
#include "app/WindowPlay.h"

#include <ostream>

#include "app/Startup.h"
#include "app/WindowNotes.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"

namespace sea {

int runWindowPlay(const Options& o, std::ostream& out, std::ostream& err) {
  std::string problem;
  std::filesystem::path settingsFile = defaultWindowSettingsFile();
  WindowOptions wo;
  wo.size = readWindowSettings(settingsFile, problem);
  if (!problem.empty()) err << "sharksea: " << problem << '\n';
  if (o.fullscreen) wo.size.fullscreen = true;
  if (!o.screenshot.empty()) wo.size = {1280, 720, false};
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(wo);
  } catch (const WindowError& e) {
    err << "sharksea: " << e.what() << '\n';
    return kNoWindow;
  }
  EngineConfig config = engineConfig(o, /*echoLog=*/true);
  config.audioDevice = "default";
  Engine engine(config);
  std::unique_ptr<WindowLoop> loop;
  try {
    WindowNotes notes{pauseNote(), controlsNote(), readSceneControls(config.contentDir, engine.log()), unsavedNote()};
    loop = std::make_unique<WindowLoop>(engine, *window, std::move(notes));
  } catch (const std::exception& e) {
    err << "sharksea: cannot draw the game: " << e.what() << '\n';
    return 1;
  }
  engine.log().write(LogLevel::Info, "window: " + window->videoDriver() + ", " + window->glRenderer());
  StartedScene start = loadStartScene(engine, o.scene);
  if (!start.ok) {
    err << "sharksea: no scene to play: " << start.report << '\n';
    return 1;
  }
  out << start.report << '\n' << std::flush;

  int code = 0;
  loop->run([&](double shown) {
    if (o.screenshot.empty() || shown < o.screenshotAfter) return false;
    std::string why;
    if (writePng(o.screenshot, window->drawableWidth(), window->drawableHeight(), loop->readPixels(), why)) {
      out << "wrote " << o.screenshot.string() << '\n';
    } else {
      err << "sharksea: " << why << '\n';
      code = 1;
    }
    return true;
  });
  loop.reset();
  if (o.screenshot.empty() && !writeWindowSettings(settingsFile, window->settings(), problem))
    err << "sharksea: window size not kept: " << problem << '\n';
  return code;
}

}  // namespace sea
