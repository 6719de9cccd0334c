// The command line of `sharksea`: which mode to run and its options, read
// into a plain struct by CLI11. A bad command line is refused with CLI11's
// message, which names the offending argument; the caller exits with code 2.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostConfig.h"

namespace sea {

enum class Mode { Play, Drive, Prefs, Help, Version };

// The real time one frame may stand for: --frame-time and a recording's
// frame time are within this range.
inline constexpr double kShortestFrameTime = 0.001;
inline constexpr double kLongestFrameTime = 1.0;
// "0.001 to 1", for messages.
std::string frameTimeRangeText();

struct Options {
  Mode mode = Mode::Play;
  bool headless = false;
  std::filesystem::path profileDir;   // defaultProfileDir() unless --profile
  std::filesystem::path contentDir;   // shippedContentDir() unless --content
  std::filesystem::path settingsFile; // --settings; empty: the player's file in a window, none otherwise
  uint64_t seed = 1;
  std::optional<HostKind> host;       // empty: the mode's usual host (play: desktop, drive: record)
  std::string channel = "Other";      // the app's channel version, what the host answers to "Version"
  std::string scene;                  // a build-list name or a scene file; empty: build index 0
  std::optional<int> level;           // 1 … 10
  bool autoplay = false;
  std::vector<int> levels;            // --levels: the levels the bot plays, in order; empty: --level, else all
  std::filesystem::path record;       // --record: where the bot's run is recorded
  std::filesystem::path replay;       // --replay: a recorded run to play back
  int64_t frames = 600;               // play: frames to run headless (10 s at 60 frames/s)
  double frameTime = 1.0 / 60.0;      // real seconds per frame
  bool fullscreen = false;
  bool window = false;                // drive: in a real window, its events pumped at every frame
  std::filesystem::path screenshot;   // play: write a PNG of the frame `screenshotAfter` seconds in, then quit
  double screenshotAfter = 3;
  std::vector<std::string> prefsArgs; // `prefs` mode: the subcommand and its arguments
};

struct ParsedOptions {
  Options options;
  std::string error;    // empty when the command line was good
  std::string printed;  // --help or --version: what to print
};

// Reads argv[1 …] (without the program name).
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The text printed by --help (the man page is made from it).
std::string usageText();

// One line per option that asks for something this build cannot do yet,
// saying what happens instead.
std::vector<std::string> unavailableNotices(const Options& options);

const char* hostName(HostKind host);

}  // namespace sea
