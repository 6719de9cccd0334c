// Keyboard, mouse and gamepads of the window as an input source: SDL's
// events become held keys, mouse buttons, motion, wheel steps, the pointer's
// place (bottom-left origin, in drawing pixels) and the axes and buttons of
// every game controller SDL's controller database knows. The window loop
// hands each event to `handle`; the input service polls once a frame.
#pragma once

#include <map>
#include <optional>

#include "engine/input/InputSource.h"

union SDL_Event;
struct _SDL_GameController;

namespace sea {

class Window;

class SdlInput : public InputSource {
 public:
  explicit SdlInput(Window& window);
  ~SdlInput() override;

  // Takes one event; true when it was an input event.
  bool handle(const SDL_Event& e);
  void poll(RawInput& into) override;

  std::optional<Vec2> pointer() const { return pointer_; }
  bool leftHeld() const { return keys_.test(size_t(KeyCode::Mouse0)); }
  // Shows, hides, frees or holds the pointer as the input service asks.
  void applyCursor(bool visible, bool locked);

 private:
  Vec2 toDrawable(int x, int y) const;

  Window& window_;
  std::bitset<kKeyCodeCount> keys_;
  Vec2 motion_;
  float scroll_ = 0;
  std::optional<Vec2> pointer_;
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  bool locked_ = false;
};

// The engine's key for an SDL key code, or KeyCode::None.
KeyCode keyFromSdl(int sdlKey);

}  // namespace sea
