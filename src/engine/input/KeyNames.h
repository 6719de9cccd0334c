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
// The name keyFromName reads back; empty for KeyCode::None or a code no key has.
std::string nameOfKey(KeyCode key);

}  // namespace sea
