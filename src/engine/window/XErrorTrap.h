// Catching the X server's errors while the window and its OpenGL context
// are made. Xlib's own handler ends the process on any error: without
// Mesa's DRI driver the server refuses the context with a raw X error and
// the game would end without a word of its own. While a trap stands, X
// errors are noted instead, and the first is told by caught().
#pragma once

#include <string>

struct SDL_Window;

namespace sea {

class XErrorTrap {
 public:
  XErrorTrap();
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // The first X error since the trap was set ("X request 150.3 failed:
  // BadValue ..."), after waiting for the server's answers to every request
  // the window's connection sent (when there is a window); empty if none.
  std::string caught(SDL_Window* window) const;
};

}  // namespace sea
