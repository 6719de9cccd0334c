// Laying the player's bindings over the mapping.
#include "engine/input/Rebinding.h"

#include <algorithm>

namespace sea {

// Lays the player's chosen keys over a copy of the file's mapping and looks up which key is bound
// in a mapping. Both directions sort keys with replacedBy, so a keyboard choice leaves gamepad and
// mouse buttons alone and a lookup finds the same kind of key that a binding replaces.
bool isGamepadKey(KeyCode key) {
  int c = int(key);
  return c >= int(KeyCode::JoystickButton0) && c < int(KeyCode::JoystickButton0) + kJoystickButtons;
}

bool isMouseKey(KeyCode key) {
  int c = int(key);
  return c >= int(KeyCode::Mouse0) && c < int(KeyCode::Mouse0) + kMouseButtons;
}

namespace {

// Whether `key` is of the kind a binding replaces: gamepad buttons for a
// gamepad binding, keyboard keys (not mouse buttons) otherwise.
bool replacedBy(KeyCode key, bool gamepad) { return gamepad ? isGamepadKey(key) : !isGamepadKey(key) && !isMouseKey(key); }

AxisBinding* firstKeyEntry(std::vector<AxisBinding>& entries) {
  auto it = std::find_if(entries.begin(), entries.end(), [](const AxisBinding& b) { return b.kind == BindingKind::Keys; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace

InputMapping withBindings(const InputMapping& base, std::span<const KeyBinding> bindings) {
  InputMapping out = base;
  for (const KeyBinding& b : bindings) {
    // An unnamed input or the key None changes nothing, so the file's keys stay in force.
    if (b.input.empty() || b.key == KeyCode::None) continue;
    std::vector<AxisBinding>& entries = out.names[b.input];
    AxisBinding* keys = firstKeyEntry(entries);
    // The new entry keeps AxisBinding's defaults: kind Keys, and speeds of 0 that jump to the
    // target.
    if (!keys) keys = &entries.emplace_back();
    std::vector<KeyCode>& way = b.negative ? keys->negative : keys->positive;
    auto firstReplaced = std::find_if(way.begin(), way.end(), [&](KeyCode k) { return replacedBy(k, b.gamepad); });
    // The new key takes the place of the first one it replaces: binding K in [Mouse0, A, Left]
    // gives [Mouse0, K]. With nothing to replace, it goes at the end.
    size_t at = size_t(firstReplaced - way.begin());
    std::erase_if(way, [&](KeyCode k) { return replacedBy(k, b.gamepad); });
    way.insert(way.begin() + long(std::min(at, way.size())), b.key);
  }
  return out;
}

KeyCode boundKeyIn(const InputMapping& mapping, std::string_view input, bool negative, bool gamepad) {
  auto it = mapping.names.find(input);
  if (it == mapping.names.end()) return KeyCode::None;
  for (const AxisBinding& b : it->second) {
    if (b.kind != BindingKind::Keys) continue;
    for (KeyCode k : negative ? b.negative : b.positive)
      if (replacedBy(k, gamepad)) return k;
  }
  return KeyCode::None;
}

}  // namespace sea
