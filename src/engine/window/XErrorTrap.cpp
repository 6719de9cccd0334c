// The X error trap: an Xlib error handler that notes the first error.
#include "engine/window/XErrorTrap.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace sea {

namespace {

std::string g_first;  // the first error caught by the standing trap
int (*g_previous)(Display*, XErrorEvent*) = nullptr;

int noteError(Display* display, XErrorEvent* e) {
  if (g_first.empty()) {
    char text[160] = "";
    XGetErrorText(display, e->error_code, text, sizeof text);
    g_first = "X request " + std::to_string(int(e->request_code)) + "." + std::to_string(int(e->minor_code)) +
              " failed: " + text;
  }
  return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() {
  g_first.clear();
  g_previous = XSetErrorHandler(noteError);
}

XErrorTrap::~XErrorTrap() { XSetErrorHandler(g_previous); }

std::string XErrorTrap::caught(SDL_Window* window) const {
  // Errors come back with the answers to later requests: wait for them all.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    XSync(info.info.x11.display, False);
  return g_first;
}

}  // namespace sea
