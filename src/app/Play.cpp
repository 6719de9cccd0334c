// Headless play: load, run frames, sum up.
#include "app/Play.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "app/Startup.h"
#include "app/WindowPlay.h"
#include "app/bot/Autoplay.h"
#include "engine/core/time/Clock.h"
#include "engine/core/scene/SceneManager.h"

namespace sea {

// Routes a play request and, when no window is used, runs the game itself. A replay goes before
// autoplay, and both before a window; a window attempt that answers kNoWindow falls through to the
// headless path, which starts the first scene and runs frames up to the count in the options or
// until the game quits. A display variable that is set but empty counts as unset.
bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

int runPlay(const Options& o, std::ostream& out, std::ostream& err) {
  if (!o.replay.empty()) return runReplay(o, out, err);
  if (o.autoplay) return runAutoplay(o, out, err);
  if (!o.headless) {
    if (!hasDisplay()) {
      err << "sharksea: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); use --headless to play "
             "without a window. Playing headless.\n";
    } else {
      std::string noWindow;
      int code = runWindowPlay(o, out, err, noWindow);
      // Other codes are final: a scene that failed in the window is not tried again headless.
      if (code != kNoWindow) return code;
      err << "sharksea: no window with working OpenGL (" << noWindow << "); playing headless.\n";
    }
  }
  // Checked before the engine is built, so nothing is loaded for a picture that cannot be taken.
  if (!o.screenshot.empty()) {
    err << "sharksea: --screenshot needs a window; no picture is written.\n";
    return 1;
  }

  Engine engine(engineConfig(o, /*echoLog=*/true));
  StartedScene start = startGame(engine, o);
  if (!start.ok) {
    err << "sharksea: no scene to play: " << start.report << '\n';
    return 1;
  }
  out << start.report << '\n' << std::flush;

  int64_t ran = 0;
  while (ran < o.frames && !engine.quitRequested()) {
    engine.frame();
    ++ran;
  }

  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", engine.clock().time());
  out << (engine.quitRequested() ? "the game quit after " : "played ") << ran << " frames (" << seconds
      << " s of game time), scene " << engine.scenes().active().name << '\n';
  return 0;
}

}  // namespace sea
