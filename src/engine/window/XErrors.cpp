// Keeping X errors instead of letting Xlib end the process.
#include "engine/window/XErrors.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <mutex>

namespace sea {

namespace {

using Handler = int (*)(Display*, XErrorEvent*);

std::mutex g_mutex;
std::string g_first;  // the first error kept while a guard lives

int keepError(Display* display, XErrorEvent* e) {
  std::lock_guard lock(g_mutex);
  if (!g_first.empty()) return 0;
  char text[256] = "";
  XGetErrorText(display, e->error_code, text, sizeof text);
  g_first = std::string(text) + ", request " + std::to_string(int(e->request_code)) + "." +
            std::to_string(int(e->minor_code));
  return 0;
}

}  // namespace

XErrorGuard::XErrorGuard() {
  {
    std::lock_guard lock(g_mutex);
    g_first.clear();
  }
  // The text is cleared before the handler goes in, so that an error caught straight afterwards is
  // not wiped.
  previous_ = reinterpret_cast<void*>(XSetErrorHandler(keepError));
}

// Guards share g_first and must end in reverse order, or a handler is put back out of turn.
XErrorGuard::~XErrorGuard() { XSetErrorHandler(reinterpret_cast<Handler>(previous_)); }

std::string XErrorGuard::firstError(SDL_Window* window) const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // XSync has to come before the lock: it can run keepError on this thread, which locks the same
  // non-recursive mutex and would deadlock.
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) XSync(info.info.x11.display, False);
  std::lock_guard lock(g_mutex);
  return g_first;
}

}  // namespace sea
