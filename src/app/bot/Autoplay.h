// `sharksea play --autoplay [--levels 1-10] [--record FILE]` and
// `sharksea play --replay FILE`: the bot plays the levels headless, one
// after another from the level selection, in a fresh temporary profile, and
// prints one line per level; a recording stores its input frame by frame,
// and a replay feeds that input back and checks the scene state against it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/Options.h"
#include "app/bot/LevelPlan.h"

namespace sea {

class Engine;
class RecordingWriter;

struct LevelReport {
  std::string line;    // as printed
  bool completed = false;
  int64_t frames = 0;  // frames the level ran, loading included
};

// Plays one level in `engine` (a fresh profile); the run's frames go to `writer` when given.
LevelReport playLevelWithBot(Engine& engine, RecordingWriter* writer, int level, const LevelPlan& plan);

// Exit code 0 when every level ran (whatever its result), 1 when the run
// could not be made or saved.
int runAutoplay(const Options& options, std::ostream& out, std::ostream& err);
// Exit code 0 when the replay matched its recording to the end, 1 when it
// was refused or the scene state parted from the recording.
int runReplay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace sea
