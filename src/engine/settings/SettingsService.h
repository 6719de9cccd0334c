// The player's settings of one engine (Engine::settings(); platform/settings.h
// is how scripts reach them): read from the run's settings file when the
// engine starts (a first start takes the language from the locale and
// writes the file), applied to the audio, input, render and UI services at
// once and whenever they change, and kept in the file after each change. A
// broken file is reported in the log and moved aside; the defaults hold.
// An engine without a file (tests, the bot) starts from the defaults and
// keeps nothing.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/settings.h"

namespace sea {

class Engine;

class SettingsService {
 public:
  SettingsService(Engine& engine, std::filesystem::path file);

  const PlayerSettings& current() const { return settings_; }
  // Brings each value into its range, applies and keeps the settings.
  void change(const PlayerSettings& settings);
  const std::filesystem::path& file() const { return file_; }

  // The window applies fullscreen and size: called now and after each change.
  void setWindowListener(std::function<void(const PlayerSettings&)> listener);

 private:
  void apply();
  void save();

  Engine& engine_;
  std::filesystem::path file_;
  PlayerSettings settings_;
  std::function<void(const PlayerSettings&)> windowListener_;
};

}  // namespace sea
