// The player's settings of this installation, kept apart from game progress:
// volumes, the window, the render scale of the 3D scene, the mouse, key and
// gamepad bindings, and the language the texts are shown in. The engine
// reads them when it starts and applies every change at once (and keeps it
// for the next start when the run has a settings file: docs/settings.md).
// The settings screen reads and changes them here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace sea {

// One key or gamepad button bound to a named axis or button of
// content/input.json in place of the keys the file gives it.
struct KeyBinding {
  std::string input;      // "Jump", "Horizontal"
  bool negative = false;  // the axis' negative way (Horizontal: left)
  bool gamepad = false;   // a gamepad button, else a key of the keyboard (or a mouse button)
  KeyCode key = KeyCode::None;

  bool operator==(const KeyBinding&) const = default;
};

struct PlayerSettings {
  float masterVolume = 1;  // 0 … 1, on top of the game's own sound switch
  float musicVolume = 1;   // 0 … 1
  float effectsVolume = 1; // 0 … 1
  bool fullscreen = false;
  int windowWidth = 1280;  // the window's size when not fullscreen, 640 … 7680
  int windowHeight = 720;  // 360 … 4320
  float renderScale = 1;   // 0.5 … 1: the 3D scene is drawn this much smaller and scaled up; the UI stays sharp
  float mouseSensitivity = 1;  // 0.25 … 4: how far the view turns for the mouse and the right stick
  bool invertY = false;        // the view looks down when the mouse or the right stick goes up
  std::string language = "zh"; // "zh" (the game's own texts) or "en" (content/texts-en.json)
  std::vector<KeyBinding> bindings;  // only the bindings changed from content/input.json

  bool operator==(const PlayerSettings&) const = default;
};

namespace Settings {

const PlayerSettings& current();
// Takes the settings (each value brought into its range), applies them at
// once and keeps them.
void change(const PlayerSettings& settings);
// The key bound now to that way of that input: the changed binding, else the
// first of its kind in content/input.json; KeyCode::None when it has none.
KeyCode boundKey(std::string_view input, bool negative, bool gamepad);
// A key's name as content/input.json writes it ("space", "joystick button 3").
std::string keyName(KeyCode key);
// Whether a key is a gamepad button.
bool isGamepadButton(KeyCode key);

}  // namespace Settings

}  // namespace sea
