// The settings file, $XDG_CONFIG_HOME/sharksea/settings.json (default
// ~/.config/sharksea/settings.json; docs/settings.md gives its members):
// read within a size and a nesting limit with every value checked, and
// written safely (a temporary file beside it, flushed to the disk, then
// renamed over it), so a crash leaves the old file or the new, never half.
// A file that cannot be used is moved aside, not overwritten.
#pragma once

#include <filesystem>
#include <string>

#include "platform/settings.h"

namespace sea {

// $XDG_CONFIG_HOME/sharksea/settings.json when XDG_CONFIG_HOME is an
// absolute path, else $HOME/.config/sharksea/settings.json; empty with no home.
std::filesystem::path defaultSettingsFile();

enum class SettingsRead { Read, Missing, Broken };

// Reads `file` into `out` (members left out keep their defaults). Broken:
// `error` is "FILE: /json/pointer: reason" and `out` is untouched.
SettingsRead readSettingsFile(const std::filesystem::path& file, PlayerSettings& out, std::string& error);
// Writes the settings, making the folder; false with the reason.
bool writeSettingsFile(const std::filesystem::path& file, const PlayerSettings& settings, std::string& error);
// Moves a broken file aside as FILE.broken-<UTC time>[-N]; the new name,
// or empty (with `error`) when it could not be moved.
std::filesystem::path moveSettingsAside(const std::filesystem::path& file, std::string& error);

// Each value brought into its range (platform/settings.h); an unknown
// language becomes the game's own.
PlayerSettings withinRanges(PlayerSettings settings);

// The language of the system's locale as a first start chooses it: "zh"
// for Chinese, or when the locale names no language (unset, C, POSIX);
// "en" for any other language. Reads LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
std::string languageFromLocale();

}  // namespace sea
