// The window's events, pause, drawing and real-time loop.
#include "engine/window/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/host/OverlayLayout.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/settings/SettingsService.h"
#include "engine/ui/UiService.h"
#include "engine/window/OnScreenControls.h"
#include "engine/window/SdlInput.h"
#include "engine/window/SliderDrag.h"
#include "engine/window/Window.h"
#include "platform/scenes.h"
#include "platform/ui.h"

namespace sea {

namespace {
// The longest real time one frame may stand for (after a stall, a drag of the window).
constexpr double kLongestFrame = 0.1;
}  // namespace

WindowLoop::WindowLoop(Engine& engine, Window& window, WindowNotes notes, bool followSettings)
    : engine_(engine), window_(window), notes_(std::move(notes)), followSettings_(followSettings) {
  renderer_ = std::make_unique<FrameRenderer>();
  input_ = std::make_unique<SdlInput>(window_.sdl());
  touchControls_ = std::make_unique<OnScreenControls>(*input_);
  drag_ = std::make_unique<SliderDrag>();
  engine_.input().addSource(*input_);
  engine_.input().addSource(*touchControls_);
  engine_.settings().setWindowListener([this](const PlayerSettings& s) {
    if (followSettings_) window_.applySettings({s.windowWidth, s.windowHeight, s.fullscreen});
    window_.showTitle(engine_.ui().texts().shown(window_.title()));
  });
}

WindowLoop::~WindowLoop() {
  engine_.settings().setWindowListener(nullptr);
  engine_.input().removeSource(*touchControls_);
  engine_.input().removeSource(*input_);
}

bool WindowLoop::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  return !closed_;
}

const HostOverlay* WindowLoop::overlay() const {
  const HostScreen* hs = engine_.host().screen();
  return hs && hs->overlay.kind != OverlayKind::None ? &hs->overlay : nullptr;
}

// A press of the left button: over the host's overlay it closes an ad or a
// page wherever it lands, a video only on its close button (a stray click
// does not throw the reward away); else the game's UI.
void WindowLoop::pressAt(Vec2 point, Vec2 screen) {
  if (const HostOverlay* o = overlay()) {
    bool onClose = overlayLayout(*engine_.host().screen(), screen).closeButton.contains(point);
    if (onClose || o->kind != OverlayKind::RewardedVideo) engine_.host().closeOverlay();
    return;  // the overlay covers the game
  }
  ui::clickAt(point);
  engine_.ui().queueGuiClick(point, screen);
}

// Escape over the host's overlay closes it at once, as the back key does on
// a phone, and is neither the window's pause nor the game's key.
bool WindowLoop::escapeClosesOverlay(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat || e.key.keysym.sym != SDLK_ESCAPE || !overlay()) return false;
  input_->handle(e);
  input_->holdBack(keyFromSdl(SDLK_ESCAPE));
  engine_.host().closeOverlay();
  return true;
}

void WindowLoop::handle(const SDL_Event& e) {
  if (escapeClosesOverlay(e)) return;
  if (routeEvent(e, pause_, *input_) == WindowKey::ToggleFullscreen) {
    window_.toggleFullscreen();
    if (followSettings_) {
      PlayerSettings s = engine_.settings().current();
      s.fullscreen = window_.fullscreen();
      engine_.settings().change(s);
    }
  }
  Vec2 screen{float(window_.drawableWidth()), float(window_.drawableHeight())};
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A held pointer points at nothing: the press is the game's (a shot), not a button's.
      if (e.button.button == SDL_BUTTON_LEFT && input_->pointer() && !input_->locked() && !pause_.paused &&
          !pause_.showControls) {
        pressAt(*input_->pointer(), screen);
        drag_->begin(*input_->pointer());
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) drag_->end();
      break;
    case SDL_MOUSEMOTION:
      if (input_->pointer() && !input_->locked()) drag_->move(*input_->pointer());
      break;
    default:
      break;
  }
}

const ScreenNote* WindowLoop::noteNow() {
  if (pause_.showControls) return &notes_.controlsFor(activeScene().name);
  if (pause_.paused) return &notes_.pause;
  const auto now = std::chrono::steady_clock::now();
  if (!unsavedToldAt_ && engine_.prefs().savingHeldUp()) unsavedToldAt_ = now;
  if (unsavedToldAt_ &&
      std::chrono::duration<double>(now - *unsavedToldAt_).count() < WindowNotes::kUnsavedShownSeconds)
    return &notes_.unsaved;
  return nullptr;
}

void WindowLoop::present() {
  const bool noted = pause_.paused || pause_.showControls;
  // The pause, the list of controls and the host's overlays want the pointer free.
  const HostScreen* hs = engine_.host().screen();
  const bool free = noted || (hs && hs->overlay.kind != OverlayKind::None);
  input_->applyCursor(engine_.input().cursorVisible() || free, engine_.input().cursorLocked() && !free);
  PointerState pointer{input_->locked() ? std::nullopt : input_->pointer(), input_->leftHeld()};
  const std::string meter = pause_.showFrameMeter ? meter_.line() : std::string();
  renderer_->draw(engine_, window_.drawableWidth(), window_.drawableHeight(), pointer, noteNow(),
                  pause_.showFrameMeter ? &meter : nullptr);
}

bool WindowLoop::step(double seconds) {
  if (!pumpEvents()) return false;
  if (!pause_.paused) engine_.frame(seconds);
  present();
  window_.swap();
  return true;
}

void WindowLoop::run(const std::function<bool(double shownSeconds)>& done) {
  using Steady = std::chrono::steady_clock;
  auto last = Steady::now();
  double shown = 0;
  auto ms = [](Steady::time_point a, Steady::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  FrameSplit split;
  while (pumpEvents() && !engine_.quitRequested()) {
    auto now = Steady::now();
    double frame = std::chrono::duration<double>(now - last).count();
    double dt = std::min(kLongestFrame, frame);
    // The time since the last swap that neither logic nor drawing took was spent waiting.
    split.waitMs = std::max(0.0, frame * 1000 - split.logicMs - split.drawMs);
    meter_.record(frame, split, renderer_->drawCalls());
    last = now;
    if (!pause_.paused) engine_.frame(dt);
    auto logicDone = Steady::now();
    present();
    // While the meter shows, drawing is waited for, so that its time counts as drawing, not as waiting.
    if (pause_.showFrameMeter) FrameRenderer::finish();
    auto drawn = Steady::now();
    split.logicMs = ms(now, logicDone);
    split.drawMs = ms(logicDone, drawn);
    shown += dt;
    if (done(shown)) return;
    window_.swap();
  }
}

std::vector<uint8_t> WindowLoop::readPixels() const {
  return FrameRenderer::readPixels(window_.drawableWidth(), window_.drawableHeight());
}

}  // namespace sea
