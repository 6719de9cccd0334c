// The player's key and gamepad bindings (platform/settings.h) laid over the
// mapping of content/input.json, and which key a way of an input has now.
// A keyboard binding replaces the keyboard keys of that way of the input's
// first key entry (mouse buttons and gamepad buttons stay); a gamepad
// binding replaces its gamepad buttons. An input the file does not bind to
// keys gets an entry of its own.
#pragma once

#include <span>
#include <string_view>

#include "engine/input/InputMapping.h"
#include "platform/settings.h"

namespace sea {

InputMapping withBindings(const InputMapping& base, std::span<const KeyBinding> bindings);

// The first key of that kind on that way of the input in `mapping`; KeyCode::None when there is none.
KeyCode boundKeyIn(const InputMapping& mapping, std::string_view input, bool negative, bool gamepad);

bool isGamepadKey(KeyCode key);
bool isMouseKey(KeyCode key);

}  // namespace sea
