// The keys the window keeps for itself: Escape closes the list of controls,
// else pauses and resumes; F1 shows and hides the list; F3 the frame meter;
// F11 and Alt+Return switch fullscreen. A key the window takes is held back from the game's
// input until it is let go, so that the Escape that resumes play is not
// also the game's "Cancel" on the first frame played again.
#pragma once

union SDL_Event;

namespace sea {

class SdlInput;

// What the window shows over the game.
struct WindowPause {
  bool paused = false;        // the game's frames stand still
  bool showControls = false;  // the list of controls (the game plays on)
  bool showFrameMeter = false;  // frames per second and the frame's split, in a corner
};

enum class WindowKey { Game, Kept, ToggleFullscreen };

// Hands an event of the window to the game's input, keeping the window's
// key presses (repeats pass as the game's): Game for what is not the
// window's, else Kept, or ToggleFullscreen for the caller to switch.
WindowKey routeEvent(const SDL_Event& e, WindowPause& pause, SdlInput& input);

}  // namespace sea
