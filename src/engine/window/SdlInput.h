// Keyboard, mouse and gamepads of the window as an input source: SDL's
// events become held keys, mouse buttons, motion, wheel steps, the pointer's
// place (bottom-left origin, in drawing pixels) and the axes and buttons of
// every game controller SDL's controller database knows. The window loop
// hands each event to `handle`; the input service polls once a frame (a key
// or button pressed and let go between two polls reads as held for one). A
// key the window keeps for itself (Escape's pause) is held back: the game
// sees it up until it is let go.
#pragma once

#include <map>
#include <optional>

#include "engine/input/InputSource.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace sea {

class SdlInput : public InputSource {
 public:
  // Pointer places are in the drawing pixels of `window`.
  explicit SdlInput(SDL_Window* window);
  ~SdlInput() override;

  // Takes one event; true when it was an input event.
  bool handle(const SDL_Event& e);
  // The press of `key` going on now is the window's: the game sees the key
  // up until it is let go (repeats included), and held again only when it
  // is pressed again.
  void holdBack(KeyCode key);
  void poll(RawInput& into) override;

  std::optional<Vec2> pointer() const { return pointer_; }
  bool leftHeld() const { return keys_.test(size_t(KeyCode::Mouse0)); }
  // Shows, hides, frees or holds the pointer as the input service asks.
  void applyCursor(bool visible, bool locked);
  // The pointer is held (SDL's relative mode): motion reads, no place does.
  bool locked() const { return locked_; }

 private:
  Vec2 toDrawable(int x, int y) const;
  // Drawing pixels per window unit, and the drawing surface's height.
  Vec2 drawableScale(float& height) const;

  SDL_Window* window_;
  std::bitset<kKeyCodeCount> keys_;
  std::bitset<kKeyCodeCount> heldBack_;
  std::bitset<kKeyCodeCount> pressedSincePoll_;  // pressed (and maybe let go) since the last poll
  Vec2 motion_;
  float scroll_ = 0;
  std::optional<Vec2> pointer_;
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  bool locked_ = false;
};

// The engine's key for an SDL key code, or KeyCode::None.
KeyCode keyFromSdl(int sdlKey);

}  // namespace sea
