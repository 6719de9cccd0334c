// SDL events into the input service's raw state.
#include "engine/window/SdlInput.h"

#include <SDL.h>

#include <algorithm>

namespace sea {

namespace {

// Gathers SDL events between polls and hands their sum to the input service. handle keeps the held
// keys, the pointer, and the motion and scroll so far; poll passes these on, empties the sums and
// reads the open pads directly. Keys and mouse buttons share one set of bits, indexed by KeyCode,
// and holdBack silences a key until it is let go.
float stick(Sint16 v) { return std::clamp(float(v) / 32767.0f, -1.0f, 1.0f); }

// One pad's sticks, triggers, d-pad and buttons, in the usual order of a
// pad's face: A, B, X, Y, then the rest.
void pollPad(SDL_GameController* c, RawInput& into) {
  into.holdGamepadAxis(0, stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX)));
  // SDL counts a stick's y downward, so it is negated to make up positive.
  into.holdGamepadAxis(1, -stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY)));
  into.holdGamepadAxis(2, stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX)));
  into.holdGamepadAxis(3, -stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY)));
  into.holdGamepadAxis(4, std::max(0.0f, stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT))));
  into.holdGamepadAxis(5, std::max(0.0f, stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT))));
  auto held = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
  // Opposite directions held together cancel out: 1 - 1 = 0.
  into.holdGamepadAxis(6, float(held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) - float(held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)));
  into.holdGamepadAxis(7, float(held(SDL_CONTROLLER_BUTTON_DPAD_UP)) - float(held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)));
  for (int b = 0; b < std::min(int(SDL_CONTROLLER_BUTTON_MAX), kJoystickButtons); ++b)
    if (held(SDL_GameControllerButton(b))) into.press(KeyCode(int(KeyCode::JoystickButton0) + b));
}

}  // namespace

KeyCode keyFromSdl(int k) {
  // Letters, digits and function keys are mapped by offset, which relies on both sides numbering
  // them in a row: SDLK_c gives A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
  }
}

SdlInput::SdlInput(SDL_Window* window) : window_(window) {
  // Here `i` is a device index, which can shift as pads come and go. The map is keyed by the
  // instance id instead, which stays with a pad while it is connected and is what the removal
  // event carries.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (SDL_GameController* c = SDL_GameControllerOpen(i))
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
}

SdlInput::~SdlInput() {
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

Vec2 SdlInput::drawableScale(float& height) const {
  int ww = 1, wh = 1, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  height = float(dh);
  // On a high-density display the drawable can be larger than the window: 1600 × 1200 pixels for
  // an 800 × 600 window gives a scale of 2. The max avoids dividing by a zero size.
  return {float(dw) / float(std::max(ww, 1)), float(dh) / float(std::max(wh, 1))};
}

Vec2 SdlInput::toDrawable(int x, int y) const {
  float height = 0;
  Vec2 scale = drawableScale(height);
  // SDL counts y from the top, the result from the bottom: with 1200 pixels of height and a scale
  // of 2, y = 100 becomes 1200 - 200 = 1000.
  return {float(x) * scale.x, height - float(y) * scale.y};
}

void SdlInput::holdBack(KeyCode key) {
  if (int(key) <= 0 || int(key) >= kKeyCodeCount) return;
  keys_.reset(size_t(key));
  // A press still waiting for the next poll is dropped too, or it would be reported once more.
  pressedSincePoll_.reset(size_t(key));
  heldBack_.set(size_t(key));
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode k = keyFromSdl(e.key.keysym.sym);
      if (k == KeyCode::None) return true;
      // The release lifts the hold before the test below, so it goes on to clear the key and the
      // next press counts again. Until then the key-down repeats SDL sends for a held key are
      // ignored.
      if (e.type == SDL_KEYUP) heldBack_.reset(size_t(k));
      if (heldBack_.test(size_t(k))) return true;
      keys_.set(size_t(k), e.type == SDL_KEYDOWN);
      if (e.type == SDL_KEYDOWN) pressedSincePoll_.set(size_t(k));
      return true;
    }
    case SDL_MOUSEMOTION: {
      float height = 0;
      float scale = drawableScale(height).x;
      motion_ += Vec2{float(e.motion.xrel) * scale, -float(e.motion.yrel) * scale};
      // While the cursor is locked the pointer keeps its last place; the motion above still adds
      // up.
      if (!locked_) pointer_ = toDrawable(e.motion.x, e.motion.y);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL numbers left, middle and right 1, 2 and 3; here right is 1 and middle is 2. Further
      // buttons are SDL's number less one, so its fourth becomes 3.
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : e.button.button - 1;
      if (b >= 0 && b < kMouseButtons) {
        const size_t k = size_t(int(KeyCode::Mouse0) + b);
        keys_.set(k, e.type == SDL_MOUSEBUTTONDOWN);
        if (e.type == SDL_MOUSEBUTTONDOWN) pressedSincePoll_.set(k);
      }
      if (!locked_) pointer_ = toDrawable(e.button.x, e.button.y);
      return true;
    }
    case SDL_MOUSEWHEEL:
      scroll_ += float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.reset();
      return false;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad `which` is a device index, for a removed one the instance id, hence the
      // lookup of the id here and the direct find below.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      return true;
    default:
      return false;
  }
}

void SdlInput::poll(RawInput& into) {
  // A press let go again before this poll still counts for one frame.
  const std::bitset<kKeyCodeCount> held = keys_ | pressedSincePoll_;
  pressedSincePoll_.reset();
  for (size_t k = 0; k < size_t(kKeyCodeCount); ++k)
    if (held.test(k)) into.press(KeyCode(int(k)));
  into.mouseMotion += motion_;
  into.scroll += scroll_;
  // Motion and scroll are amounts since the last poll and start again from zero; the pointer is a
  // place and stays until it moves or leaves the window.
  motion_ = {};
  scroll_ = 0;
  if (pointer_) into.pointer = pointer_;
  for (auto& [id, c] : controllers_) pollPad(c, into);
}

void SdlInput::applyCursor(bool visible, bool locked) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  if (locked != locked_) {
    // Also read by handle, which stops moving the pointer while this is set.
    locked_ = locked;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
  }
}

}  // namespace sea
