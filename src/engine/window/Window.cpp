// Opening the SDL window and its OpenGL context.
#include "engine/window/Window.h"

#include "engine/window/XErrors.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

namespace sea {

namespace {

// A variable that is set but empty counts as no display. Nothing is connected to here, so true
// means only that a display is named.
bool displayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// SDL reads these attributes when it creates a window and its context, so they must be set before
// SDL_CreateWindow.
void askForCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

Window::Window(const WindowOptions& o) : windowed_(o.size), title_(o.title) {
  // SDL picks its video driver during initialisation, so the hint has to come before
  // SDL_InitSubSystem.
  if (o.offscreenFallback && !displayNamed()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
    throw WindowError(std::string("cannot start SDL video: ") + SDL_GetError());
  askForCoreContext();
  // Set up before the window and context are made, so that firstError can be asked about both
  // afterwards.
  XErrorGuard xErrors;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // Hidden wins over fullscreen: a hidden window opens at its plain size, and `fullscreen_` below
  // then reads false whatever the options asked.
  if (o.size.fullscreen && !o.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.size.width,
                             o.size.height, flags);
  // The destructor does not run when the constructor throws, so each failure from here on undoes
  // by hand what was already made, after copying SDL's error text.
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    throw WindowError("cannot open a window: " + why);
  }
  fullscreen_ = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  context_ = SDL_GL_CreateContext(window_);
  std::string refused = xErrors.firstError(window_);
  // A context pointer alone is not proof of success: an X error caught by the guard also counts as
  // failure, and the context is then deleted.
  if (!context_ || !refused.empty()) {
    std::string why = refused.empty() ? SDL_GetError() : "the X server refused it: " + refused;
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    throw WindowError("cannot make an OpenGL 3.3 core context: " + why);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Epoxy asks the current context, hence SDL_GL_MakeCurrent first. It packs the version as major
  // * 10 + minor, so 3.1 gives 31, which is refused and printed as "3.1".
  if (epoxy_gl_version() < 33) {
    int version = epoxy_gl_version();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    throw WindowError("OpenGL 3.3 is needed, the driver gives " + std::to_string(version / 10) + "." +
                      std::to_string(version % 10));
  }
  // Adaptive vsync where the driver has it, else plain vsync.
  if (o.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!o.vsync) SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  SDL_Quit();  // the last window: SDL lets go of the display connection and its helpers
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

std::array<int, 2> Window::position() const {
  std::array<int, 2> at{0, 0};
  SDL_GetWindowPosition(window_, &at[0], &at[1]);
  return at;
}

// In fullscreen the size is the remembered windowed one: a 1280x720 window filling a 1920x1080
// desktop still reports 1280x720, with `fullscreen` true.
WindowSettings Window::settings() const {
  WindowSettings s = windowed_;
  if (!fullscreen_) SDL_GetWindowSize(window_, &s.width, &s.height);
  s.fullscreen = fullscreen_;
  return s;
}

void Window::toggleFullscreen() {
  // The size must be saved before the switch, because afterwards SDL would report the fullscreen
  // size.
  if (!fullscreen_) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::applySettings(const WindowSettings& s) {
  // The switch comes first because entering fullscreen overwrites `windowed_` with the current
  // size. The requested size is stored after it and so survives.
  if (s.fullscreen != fullscreen_) toggleFullscreen();
  windowed_.width = s.width;
  windowed_.height = s.height;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // In fullscreen the new size is only remembered. Otherwise the window is resized only if its
  // size differs.
  if (!fullscreen_ && (w != s.width || h != s.height)) SDL_SetWindowSize(window_, s.width, s.height);
}

void Window::showTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

std::string Window::videoDriver() const {
  // SDL gives null while no video driver is initialised, and a std::string must not be built from
  // null.
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

std::string Window::glRenderer() const {
  const GLubyte* r = glGetString(GL_RENDERER);
  return r ? reinterpret_cast<const char*>(r) : "";
}

}  // namespace sea
