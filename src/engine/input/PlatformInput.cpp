// The platform Input calls: each reads the current engine's input service.
#include "engine/core/Engine.h"
#include "engine/input/InputService.h"
#include "platform/input.h"

namespace sea {

namespace {
// Forwards the static Input calls to the current engine's input service, which is looked up anew
// on each call, so no state is kept here. Mouse buttons are turned into key codes first and then
// use the same queries as keys.
InputService& input() { return Engine::current().input(); }
// Button 2 becomes Mouse0 + 2. A number out of range becomes None instead of running into the code
// of an unrelated key.
KeyCode mouseKey(int button) {
  return button >= 0 && button < kMouseButtons ? KeyCode(int(KeyCode::Mouse0) + button) : KeyCode::None;
}
}  // namespace

float Input::axis(std::string_view name) { return input().value(name); }
float Input::axisRaw(std::string_view name) { return input().rawValue(name); }
bool Input::button(std::string_view name) { return input().held(name); }
// True only in the frame where the state changed, as it compares the last two frames read.
bool Input::buttonDown(std::string_view name) { return input().pressedThisFrame(name); }
bool Input::buttonUp(std::string_view name) { return input().releasedThisFrame(name); }

bool Input::key(KeyCode key) { return input().keyHeld(key); }
bool Input::keyDown(KeyCode key) { return input().keyPressedThisFrame(key); }
bool Input::keyUp(KeyCode key) { return input().keyReleasedThisFrame(key); }
bool Input::mouseButton(int button) { return input().keyHeld(mouseKey(button)); }
bool Input::mouseButtonDown(int button) { return input().keyPressedThisFrame(mouseKey(button)); }
bool Input::mouseButtonUp(int button) { return input().keyReleasedThisFrame(mouseKey(button)); }
Vec2 Input::mousePosition() { return input().pointer(); }

void Input::setCursorVisible(bool visible) { input().setCursorVisible(visible); }
// Can answer false after setCursorVisible(true), while an active component holds the lock.
bool Input::cursorVisible() { return input().cursorVisible(); }
// Passing false clears only this flag; locks held by components stay.
void Input::setCursorLocked(bool locked) { input().setCursorLocked(locked); }
bool Input::cursorLocked() { return input().cursorLocked(); }
void Input::holdCursorLock(const Component& by) { input().holdCursorLock(by); }
void Input::releaseCursorLock(const Component& by) { input().releaseCursorLock(by); }

}  // namespace sea
