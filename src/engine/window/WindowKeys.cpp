// The window's own keys.
#include "engine/window/WindowKeys.h"

#include <SDL.h>

#include "engine/window/SdlInput.h"

namespace sea {

WindowKey routeEvent(const SDL_Event& e, WindowPause& pause, SdlInput& input) {
  // The input sees every event first, releases included, so its held keys stay right. holdBack
  // then acts on a press already recorded.
  input.handle(e);
  if (e.type != SDL_KEYDOWN || e.key.repeat) return WindowKey::Game;
  SDL_Keycode key = e.key.keysym.sym;
  WindowKey taken = WindowKey::Kept;
  if (key == SDLK_ESCAPE) {
    // With the list open, Escape only closes it and leaves `paused` unchanged.
    if (pause.showControls) pause.showControls = false;
    else pause.paused = !pause.paused;
  } else if (key == SDLK_F1) {
    pause.showControls = !pause.showControls;
  } else if (key == SDLK_F3) {
    pause.showFrameMeter = !pause.showFrameMeter;
  } else if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
    taken = WindowKey::ToggleFullscreen;
  } else {
    return WindowKey::Game;
  }
  // For Alt+Return only Return is held back; Alt stays the game's.
  input.holdBack(keyFromSdl(key));
  return taken;
}

}  // namespace sea
