// Key names as content/input.json writes them: "a", "7", "space", "left
// shift", "up", "f5", "mouse 0", "joystick button 3", ... (docs/controls.md
// lists them all).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace sea {

std::optional<KeyCode> keyFromName(std::string_view name);
// The name of a key that has one (keyFromName reads it back); empty otherwise.
std::string keyName(KeyCode key);

}  // namespace sea
