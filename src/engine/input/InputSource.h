// What the input devices hold at the start of a frame, and the interface a
// device implements to report it. Every source (the scripted one, keyboard,
// mouse, gamepad, on-screen controls) adds its state into one RawInput;
// the service then reads names through the mapping from it.
#pragma once

#include <array>
#include <bitset>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  // Names held directly, overriding the mapping: each once, in the order first held.
  std::vector<std::pair<std::string, float>> named;

  bool operator==(const RawInput&) const = default;
  // Nothing held (the room for names is kept).
  void clear() {
    keys.reset();
    mouseMotion = {};
    scroll = 0;
    pointer.reset();
    gamepad.fill(0);
    named.clear();
  }

  void press(KeyCode k) {
    if (int(k) > 0 && int(k) < kKeyCodeCount) keys.set(size_t(k));
  }
  // Where two sources report the same axis or name, the larger magnitude wins.
  void holdGamepadAxis(int axis, float value) {
    if (axis >= 0 && axis < kGamepadAxes && std::abs(value) > std::abs(gamepad[size_t(axis)]))
      gamepad[size_t(axis)] = value;
  }
  void holdNamed(std::string_view name, float value) {
    for (auto& [held, v] : named)
      if (held == name) {
        if (std::abs(value) > std::abs(v)) v = value;
        return;
      }
    named.emplace_back(name, value);
  }
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Adds what this device holds now (and what moved since the last call).
  virtual void poll(RawInput& into) = 0;
};

}  // namespace sea
