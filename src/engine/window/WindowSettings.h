// The window's remembered size and fullscreen state, kept in a small file
// of its own under $XDG_CONFIG_HOME/sharksea/ (default ~/.config/sharksea/),
// apart from the game's preference store. A missing or broken file gives
// the defaults; a broken one is reported once and rewritten on the next save.
#pragma once

#include <filesystem>
#include <string>

namespace sea {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

// $XDG_CONFIG_HOME/sharksea/window.json, or ~/.config/sharksea/window.json.
std::filesystem::path defaultWindowSettingsFile();

// The settings in `file`; `problem` gets why the file was not used, if it
// exists and could not be read (empty otherwise).
WindowSettings readWindowSettings(const std::filesystem::path& file, std::string& problem);
// Writes the settings (making the folder); false with the reason on failure.
bool writeWindowSettings(const std::filesystem::path& file, const WindowSettings& s, std::string& problem);

}  // namespace sea
