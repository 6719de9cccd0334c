// The scripted input source.
#include "engine/input/ScriptedInput.h"

namespace sea {

// Holds one set of input state that the setters change and poll merges into the caller's RawInput,
// so everything set applies again at each poll. Keys are OR-ed and motion and scroll added to what
// is there, while a pointer replaces it once one has been set.
void ScriptedInput::set(std::string_view name, float value) {
  if (auto it = named_.find(name); it != named_.end()) it->second = value;
  else named_.emplace(std::string(name), value);
}

void ScriptedInput::setKey(KeyCode key, bool held) {
  // Key 0 and codes from kKeyCodeCount up are ignored.
  if (int(key) > 0 && int(key) < kKeyCodeCount) held_.keys.set(size_t(key), held);
}

void ScriptedInput::setMouseMotion(Vec2 perFrame, float scrollPerFrame) {
  held_.mouseMotion = perFrame;
  held_.scroll = scrollPerFrame;
}

void ScriptedInput::setPointer(Vec2 position) { held_.pointer = position; }

void ScriptedInput::setGamepadAxis(int axis, float value) {
  if (axis >= 0 && axis < kGamepadAxes) held_.gamepad[size_t(axis)] = value;
}

void ScriptedInput::poll(RawInput& into) {
  into.keys |= held_.keys;
  into.mouseMotion += held_.mouseMotion;
  into.scroll += held_.scroll;
  if (held_.pointer) into.pointer = held_.pointer;
  for (int i = 0; i < kGamepadAxes; ++i) into.holdGamepadAxis(i, held_.gamepad[size_t(i)]);
  for (const auto& [name, value] : named_) into.holdNamed(name, value);
}

}  // namespace sea
