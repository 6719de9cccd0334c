// The game's window: an SDL2 window with an OpenGL 3.3 core context,
// resizable, high-DPI aware, with vsync and a fullscreen toggle. A hidden
// window serves drawing without showing anything (screenshots of the
// driver); with `offscreenFallback` and no display, SDL's offscreen video
// driver (EGL on Mesa) stands in, so pictures can be taken anywhere.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "engine/window/WindowSettings.h"

struct SDL_Window;

namespace sea {

struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "鲨鱼海";
  WindowSettings size;
  bool hidden = false;
  bool vsync = true;
  bool offscreenFallback = false;

  // A hidden window to draw pictures with, anywhere: no vsync, offscreen without a display.
  static WindowOptions forPictures() {
    WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    o.offscreenFallback = true;
    return o;
  }
};

class Window {
 public:
  // Throws WindowError with SDL's reason when no window or context can be made.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  // Pixels of the drawing surface (larger than the window's size on high-DPI screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // Where the window's top-left corner lies on the desktop, in screen units.
  std::array<int, 2> position() const;
  // The window's size in screen units and its fullscreen state, as to remember it.
  WindowSettings settings() const;
  bool fullscreen() const { return fullscreen_; }
  void toggleFullscreen();
  // Takes the fullscreen state and the size it has when not fullscreen.
  void applySettings(const WindowSettings& s);
  // The title the window was made with, and showing another (the title in the player's language).
  const std::string& title() const { return title_; }
  void showTitle(const std::string& title);
  void swap();
  // The video driver in use ("x11", "wayland", "offscreen") and the GL renderer's name.
  std::string videoDriver() const;
  std::string glRenderer() const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  WindowSettings windowed_;
  std::string title_;
};

}  // namespace sea
