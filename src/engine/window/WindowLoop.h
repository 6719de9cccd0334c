// The window's side of every frame: SDL's events into the game's input and
// UI (a left press on a button, or over the host's overlay a press that
// closes it; Escape closes the overlay too; slider drags),
// the window's own keys (Escape pauses, F1 the current scene's list of
// controls, F11 fullscreen), the pointer's lock and look, drawing with the
// pause or controls note, and showing the picture. `play` runs it in real time;
// anything else that plays in a window (the driver's window mode) pumps the
// events and draws through it at its own pace.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/ScreenNote.h"
#include "engine/window/FrameMeter.h"
#include "engine/window/WindowKeys.h"

namespace sea {

class Engine;
class FrameRenderer;
struct HostOverlay;
class OnScreenControls;
class SdlInput;
class SliderDrag;
class Window;

// The game's texts for what the window shows over a paused game, for the
// list of controls (a scene's own list where it has one, by its build list
// name, else the common one), and for the few seconds it tells the player,
// once a run, that progress cannot be saved now (the store keeps it and
// saves it when it can).
struct WindowNotes {
  ScreenNote pause;
  ScreenNote controls;
  std::map<std::string, ScreenNote> sceneControls;
  ScreenNote unsaved;
  static constexpr double kUnsavedShownSeconds = 6;

  const ScreenNote& controlsFor(const std::string& scene) const {
    auto own = sceneControls.find(scene);
    return own != sceneControls.end() ? own->second : controls;
  }
};

class WindowLoop {
 public:
  // Adds the window's keyboard, mouse, gamepads and on-screen controls to the
  // engine's input, and shows the title in the player's language; with
  // `followSettings` the window takes the settings' fullscreen state and
  // size, now and whenever they change, and F11 changes the settings.
  // Throws std::exception when the window cannot be drawn in.
  WindowLoop(Engine& engine, Window& window, WindowNotes notes, bool followSettings = true);
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Takes every waiting event; false once the player has closed the window.
  bool pumpEvents();
  // The window's pause: while it holds, the game's frames stand still.
  bool paused() const { return pause_.paused; }
  // Draws the frame as it stands, with the note the window shows (not yet shown).
  void present();
  // One frame at the caller's pace (the driver's window mode): the waiting
  // events, a frame of `seconds` unless paused, drawing and showing it;
  // false once the player has closed the window.
  bool step(double seconds);
  // Real time: events, a frame of the time that passed (at most 0.1 s, and
  // none while paused), drawing, until the window is closed, the game
  // quits or `done` (given the seconds shown so far) says so.
  void run(const std::function<bool(double shownSeconds)>& done);
  // The picture last drawn, RGBA rows from the top.
  std::vector<uint8_t> readPixels() const;
  const Window& window() const { return window_; }

 private:
  void handle(const union SDL_Event& e);
  void pressAt(Vec2 point, Vec2 screen);
  // The note over the game now, if any.
  const ScreenNote* noteNow();
  bool escapeClosesOverlay(const union SDL_Event& e);
  // The host's overlay over the game, or nullptr.
  const HostOverlay* overlay() const;

  Engine& engine_;
  Window& window_;
  WindowNotes notes_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<OnScreenControls> touchControls_;
  std::unique_ptr<SliderDrag> drag_;
  WindowPause pause_;
  FrameMeter meter_;
  bool followSettings_;
  bool closed_ = false;
  std::optional<std::chrono::steady_clock::time_point> unsavedToldAt_;
};

}  // namespace sea
