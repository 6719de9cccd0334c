// The window's game loop.
#include "app/WindowPlay.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ostream>

#include "app/Startup.h"
#include "app/WindowNotes.h"
#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/host/Host.h"
#include "engine/host/OverlayLayout.h"
#include "engine/input/InputService.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/ui/UiService.h"
#include "engine/window/OnScreenControls.h"
#include "engine/window/SdlInput.h"
#include "engine/window/SliderDrag.h"
#include "engine/window/Window.h"
#include "engine/window/WindowKeys.h"
#include "platform/ui.h"

namespace sea {

namespace {

// The longest real time one frame may stand for (after a stall, a drag of the window).
constexpr double kLongestFrame = 0.1;

struct LoopState {
  bool quit = false;
  WindowPause pause;
};

// A press of the left button: the host's close button, else the game's UI.
void pressAt(Engine& engine, Vec2 point, Vec2 screen) {
  if (const HostScreen* hs = engine.host().screen(); hs && hs->overlay.kind != OverlayKind::None) {
    if (overlayLayout(*hs, screen).closeButton.contains(point)) engine.host().closeOverlay();
    return;  // the overlay covers the game
  }
  ui::clickAt(point);
  engine.ui().queueGuiClick(point, screen);
}

void handleEvent(const SDL_Event& e, Engine& engine, Window& window, SdlInput& input, SliderDrag& drag,
                 LoopState& s) {
  if (routeEvent(e, s.pause, input) == WindowKey::ToggleFullscreen) window.toggleFullscreen();
  Vec2 screen{float(window.drawableWidth()), float(window.drawableHeight())};
  switch (e.type) {
    case SDL_QUIT:
      s.quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && input.pointer() && !s.pause.paused && !s.pause.showControls) {
        pressAt(engine, *input.pointer(), screen);
        drag.begin(*input.pointer());
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) drag.end();
      break;
    case SDL_MOUSEMOTION:
      if (input.pointer()) drag.move(*input.pointer());
      break;
    default:
      break;
  }
}

}  // namespace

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
  std::unique_ptr<FrameRenderer> renderer;
  try {
    renderer = std::make_unique<FrameRenderer>();
  } catch (const std::exception& e) {
    err << "sharksea: cannot draw the game: " << e.what() << '\n';
    return 1;
  }
  engine.log().write(LogLevel::Info, "window: " + window->videoDriver() + ", " + window->glRenderer());
  SdlInput input(window->sdl());
  OnScreenControls touchControls(input);
  engine.input().addSource(input);
  engine.input().addSource(touchControls);
  StartedScene start = loadStartScene(engine, o.scene);
  if (!start.ok) {
    err << "sharksea: no scene to play: " << start.report << '\n';
    engine.input().removeSource(touchControls);
    engine.input().removeSource(input);
    return 1;
  }
  out << start.report << '\n' << std::flush;

  LoopState s;
  SliderDrag drag;
  using Steady = std::chrono::steady_clock;
  auto last = Steady::now();
  double shown = 0;
  int code = 0;
  while (!s.quit && !engine.quitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e, engine, *window, input, drag, s);
    auto now = Steady::now();
    double dt = std::min(kLongestFrame, std::chrono::duration<double>(now - last).count());
    last = now;
    const WindowPause& p = s.pause;
    if (!p.paused) engine.frame(dt);
    input.applyCursor(engine.input().cursorVisible() || p.paused || p.showControls,
                      engine.input().cursorLocked() && !p.paused && !p.showControls);
    ScreenNote note = p.showControls ? controlsNote() : pauseNote();
    PointerState pointer{input.pointer(), input.leftHeld()};
    renderer->draw(engine, window->drawableWidth(), window->drawableHeight(), pointer,
                   p.showControls || p.paused ? &note : nullptr);
    shown += dt;
    if (!o.screenshot.empty() && shown >= o.screenshotAfter) {
      std::vector<uint8_t> pixels = FrameRenderer::readPixels(window->drawableWidth(), window->drawableHeight());
      std::string why;
      if (writePng(o.screenshot, window->drawableWidth(), window->drawableHeight(), pixels, why)) {
        out << "wrote " << o.screenshot.string() << '\n';
      } else {
        err << "sharksea: " << why << '\n';
        code = 1;
      }
      s.quit = true;
    }
    window->swap();
  }
  engine.input().removeSource(touchControls);
  engine.input().removeSource(input);
  if (o.screenshot.empty() && !writeWindowSettings(settingsFile, window->settings(), problem))
    err << "sharksea: window size not kept: " << problem << '\n';
  renderer.reset();
  return code;
}

}  // namespace sea
