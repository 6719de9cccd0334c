// `sharksea drive --window`: the driver's frames played in a real window.
// Each frame takes the window system's waiting events first (keys, mouse,
// gamepads: what XTest and a virtual pad send arrive as a person's), runs
// unless the window's pause holds, then draws and shows the picture, so a
// session can move the mouse, press keys and read the game's state between
// frames. The `window` command reads the pointer's real state from here.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/math.h"

namespace sea {

class Engine;
class Window;
class WindowLoop;

class DriverWindow {
 public:
  // Opens a 1280 × 720 window; throws std::exception when none can be made.
  explicit DriverWindow(Engine& engine);
  ~DriverWindow();

  // One frame of `seconds`: events, the frame (none while paused), the picture.
  void frame(double seconds);
  // False once the window was closed.
  bool open() const { return open_; }
  bool cursorLocked() const;
  bool cursorVisible() const;
  Vec2 size() const;
  // The picture last shown, as a PNG.
  bool screenshot(const std::filesystem::path& file, std::string& why) const;

 private:
  Engine& engine_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<WindowLoop> loop_;
  bool open_ = true;
};

}  // namespace sea
