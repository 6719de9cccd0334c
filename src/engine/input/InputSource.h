// What the input devices hold at the start of a frame, and the interface a
// device implements to report it. Every source (the scripted one, keyboard,
// mouse, gamepad, on-screen controls) adds its state into one RawInput;
// the service then reads names through the mapping from it.
#pragma once

#include <array>
#include <bitset>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace sea {

// Gamepad axes, each -1 … 1: 0 left stick x, 1 left stick y, 2 right stick
// x, 3 right stick y (sticks: right and up are positive), 4 left trigger,
// 5 right trigger (0 … 1), 6 d-pad x, 7 d-pad y.
inline constexpr int kGamepadAxes = 8;

struct RawInput {
  std::bitset<kKeyCodeCount> keys;  // keys, mouse buttons and gamepad buttons held
  Vec2 mouseMotion;                 // pixels moved since the last frame, y up
  float scroll = 0;                 // wheel steps since the last frame, away from the player positive
  std::optional<Vec2> pointer;      // pixels from the bottom-left corner, if a source knows
  std::array<float, kGamepadAxes> gamepad{};
  std::map<std::string, float, std::less<>> named;  // names held directly, overriding the mapping

  void press(KeyCode k) {
    if (int(k) > 0 && int(k) < kKeyCodeCount) keys.set(size_t(k));
  }
  // Where two sources report the same axis or name, the larger magnitude wins.
  void holdGamepadAxis(int axis, float value) {
    if (axis >= 0 && axis < kGamepadAxes && std::abs(value) > std::abs(gamepad[size_t(axis)]))
      gamepad[size_t(axis)] = value;
  }
  void holdNamed(std::string_view name, float value) {
    auto [it, added] = named.try_emplace(std::string(name), value);
    if (!added && std::abs(value) > std::abs(it->second)) it->second = value;
  }
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Adds what this device holds now (and what moved since the last call).
  virtual void poll(RawInput& into) = 0;
};

}  // namespace sea
