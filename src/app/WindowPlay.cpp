// `sharksea play` in a window: the window, the engine and its first scene,
// then the window's real-time loop until the player closes it.
#include "app/WindowPlay.h"

#include <ostream>

#include "app/Startup.h"
#include "app/WindowNotes.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsService.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"

namespace sea {

int runWindowPlay(const Options& o, std::ostream& out, std::ostream& err, std::string& noWindow) {
  // A picture is of the same 1280×720 window and of the default settings,
  // whatever the player keeps, unless --settings names a file.
  const bool picture = !o.screenshot.empty();
  EngineConfig config = engineConfig(o, /*echoLog=*/true);
  config.audioDevice = "default";
  if (config.settingsFile.empty() && !picture) config.settingsFile = defaultSettingsFile();
  Engine engine(config);
  const PlayerSettings& kept = engine.settings().current();
  WindowOptions wo;
  wo.size = {kept.windowWidth, kept.windowHeight, kept.fullscreen || o.fullscreen};
  if (picture) wo.size = {1280, 720, false};
  std::unique_ptr<Window> window;
  try {
    window = std::make_unique<Window>(wo);
  } catch (const WindowError& e) {
    noWindow = e.what();
    return kNoWindow;
  }
  std::unique_ptr<WindowLoop> loop;
  try {
    WindowNotes notes{pauseNote(), controlsNote(), readSceneControls(config.contentDir, engine.log()), unsavedNote()};
    loop = std::make_unique<WindowLoop>(engine, *window, std::move(notes), /*followSettings=*/!picture && !o.fullscreen);
  } catch (const std::exception& e) {
    noWindow = std::string("cannot draw the game: ") + e.what();
    return kNoWindow;
  }
  engine.log().write(LogLevel::Info, "window: " + window->videoDriver() + ", " + window->glRenderer());
  StartedScene start = startGame(engine, o);
  if (!start.ok) {
    err << "sharksea: no scene to play: " << start.report << '\n';
    return 1;
  }
  out << start.report << '\n' << std::flush;

  int code = 0;
  loop->run([&](double shown) {
    if (!picture || shown < o.screenshotAfter) return false;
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
  if (!picture && !o.fullscreen) {
    // The size the player left the window at is the size it opens at next time.
    PlayerSettings s = engine.settings().current();
    WindowSettings w = window->settings();
    s.windowWidth = w.width;
    s.windowHeight = w.height;
    s.fullscreen = w.fullscreen;
    engine.settings().change(s);
  }
  return code;
}

}  // namespace sea
