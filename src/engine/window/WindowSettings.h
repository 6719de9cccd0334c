// The window's size and fullscreen state, as the window is made with them
// and as the player's settings keep them (engine/settings/SettingsFile.h).
#pragma once

namespace sea {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

}  // namespace sea
