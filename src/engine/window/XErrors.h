// X protocol errors while the window and its OpenGL context are made. By
// default Xlib prints such an error and ends the process (a GLX request a
// missing or broken DRI driver refuses does so); while a guard lives, errors
// are kept instead, so that the window can say in one line that there is no
// working OpenGL and the game can play headless.
#pragma once

#include <string>

struct SDL_Window;

namespace sea {

class XErrorGuard {
 public:
  XErrorGuard();
  ~XErrorGuard();
  XErrorGuard(const XErrorGuard&) = delete;
  XErrorGuard& operator=(const XErrorGuard&) = delete;

  // The first error since the guard began ("BadValue (integer parameter out
  // of range for operation), request 150.3"), after waiting for the X server
  // to answer what `window` sent; empty when there was none or the window
  // is not on X11.
  std::string firstError(SDL_Window* window) const;

 private:
  void* previous_;
};

}  // namespace sea
