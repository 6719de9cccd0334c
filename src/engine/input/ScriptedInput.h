// The scripted input source: state held by value until changed, as the
// driver's `input NAME VALUE`, recorded input scripts and tests set it.
// Named values override the mapping; keys, mouse and gamepad go through it
// like a real device's. It belongs to the InputService (Engine::input()),
// which this header brings along for callers that only hold names.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/input/InputService.h"
#include "engine/input/InputSource.h"

namespace sea {

class ScriptedInput : public InputSource {
 public:
  // Holds `name` at `value` until changed (buttons: non-zero is held; 0
  // hands the name back to its mapping).
  void set(std::string_view name, float value);
  void setKey(KeyCode key, bool held);
  // Motion repeated every frame until changed.
  void setMouseMotion(Vec2 perFrame, float scrollPerFrame = 0);
  void setPointer(Vec2 position);
  void setGamepadAxis(int axis, float value);

  void poll(RawInput& into) override;

 private:
  std::map<std::string, float, std::less<>> named_;
  RawInput held_;  // keys, motion, pointer and gamepad as set
};

}  // namespace sea
