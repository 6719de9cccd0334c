// Input as the game's scripts read it.
//
// - Named axes and buttons ("Horizontal", "Vertical", "Mouse X", "Jump",
//   "Fire1", ...) come from the mapping in content/input.json, which binds
//   keys, mouse buttons, mouse motion and gamepad axes to each name (see
//   docs/controls.md). `axis` is smoothed as the mapping says, `axisRaw` is
//   not. A name set directly (the driver's `input NAME VALUE`, on-screen
//   controls) overrides its mapping while it is not 0. A name that nothing
//   maps or sets reads 0, and is named once in the log.
// - Keys and mouse buttons by code.
// - For buttons, keys and mouse buttons: held (this frame), down (pressed
//   this frame, was not held the frame before) and up (released this frame).
//   Everything reads as it was at the start of the frame.
// - The pointer's position, visibility and lock (the window applies them).
//   A script that plays with the mouse as its view (first person) holds the
//   lock while it plays: the pointer is locked and hidden while the holder
//   is active in the hierarchy and enabled, and free again once it is not
//   (or is gone, or lets go). The window frees the pointer while the game
//   is paused and locks it again on return. While the pointer is locked, a
//   left press is the game's (a shot, a swing), never a press on the
//   on-screen button under where the pointer was.
#pragma once

#include <string_view>

#include "platform/math.h"

namespace sea {

class Component;

// Key codes. Letters and digits are their lower-case ASCII codes (R is 114).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,  // 0 left, 1 right, 2 middle
  JoystickButton0 = 330,  // gamepad buttons 0 … 19 follow
};
inline constexpr int kKeyCodeCount = 350;  // every code is below this
inline constexpr int kMouseButtons = 7;
inline constexpr int kJoystickButtons = 20;

struct Input {
  static float axis(std::string_view name);
  static float axisRaw(std::string_view name);
  static bool button(std::string_view name);
  static bool buttonDown(std::string_view name);
  static bool buttonUp(std::string_view name);

  static bool key(KeyCode key);
  static bool keyDown(KeyCode key);
  static bool keyUp(KeyCode key);
  // 0 left, 1 right, 2 middle.
  static bool mouseButton(int button);
  static bool mouseButtonDown(int button);
  static bool mouseButtonUp(int button);
  // Pixels from the window's bottom-left corner.
  static Vec2 mousePosition();

  static void setCursorVisible(bool visible);
  static bool cursorVisible();
  // Locked: held at the window's centre; mouse motion still reads.
  static void setCursorLocked(bool locked);
  // Locked by setCursorLocked or by a holder that plays.
  static bool cursorLocked();
  // `by` asks for the pointer locked and hidden while it plays (see above).
  static void holdCursorLock(const Component& by);
  static void releaseCursorLock(const Component& by);
};

}  // namespace sea
