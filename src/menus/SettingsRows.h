// What the settings screen offers, row by row: the player's settings
// (platform/settings.h) that take a step back or forth (volumes, window
// size, render scale, mouse sensitivity) or switch (fullscreen, invert-Y,
// language), and the inputs whose key and gamepad button are rebound by
// pressing. Labels and values are the game's Chinese texts; the catalogue
// shows them in English.
#pragma once

#include <string>
#include <vector>

#include "platform/settings.h"

namespace sea {

struct SettingRow {
  std::string label;
  bool switches = false;  // one button that switches; else − and + around the value
  std::string (*value)(const PlayerSettings&);
  void (*step)(PlayerSettings&, int way);  // way: -1 back, +1 on (switches ignore the way)
};

struct BindingRow {
  std::string label;
  std::string input;      // the name in content/input.json
  bool negative = false;  // the axis' negative way
  bool gamepad = true;    // whether a gamepad button may be bound to it (the sticks steer)
};

const std::vector<SettingRow>& settingRows();
const std::vector<BindingRow>& bindingRows();

// The settings with that way of that input bound to `key` (a gamepad button
// or a key of the keyboard) in place of what it had.
PlayerSettings withBinding(PlayerSettings settings, const BindingRow& row, KeyCode key);

// A key or button as the screen shows it: "W", "Space", "左 Ctrl", the
// gamepad's "A", "LB", "十字键 ↑"; "无" for none.
std::string keyLabel(KeyCode key);

}  // namespace sea
