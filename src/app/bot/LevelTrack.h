// One level of an autoplay run or a replay, from the moment the bot asks the
// level selection for it: the frames it has run, when the gameplay scene
// came in, the survey of its objects after the level's set-up, and the
// line that sums the level up.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "app/bot/LevelScene.h"

namespace sea {

class Engine;

// Frames the loading screen may take to bring the gameplay scene in.
inline constexpr int64_t kLoadingFramesAllowed = 600;

// Starts level `level` (1 … 10) the way its button in the level selection
// does: opens the level selection, then presses the level's start. False
// with the reason when the selection or its start is missing.
bool startLevelFromSelection(Engine& engine, int level, std::string& why);
bool openLevelSelection(Engine& engine, std::string& why);
// In the open level selection.
bool pressLevelStart(Engine& engine, int level, std::string& why);

class LevelTrack {
 public:
  LevelTrack(Engine& engine, int level);

  // After each frame of the level.
  void frameRan();
  // The level's objects are known (the set-up has run).
  bool surveyed() const { return surveyed_; }
  // The gameplay scene did not come in within kLoadingFramesAllowed frames.
  bool loadingStuck() const { return !surveyed_ && frames_ > kLoadingFramesAllowed; }
  LevelScene& scene() { return scene_; }
  int level() const { return level_; }
  int64_t frames() const { return frames_; }

  // "level 1: completed, 3 stars, 62.4 s left, 35.2 game s, 0.031 wall s, 1135 game s per wall s"
  std::string summary(const std::string& result, bool withScore) const;
  // The summary of how the level stands now.
  std::string outcomeSummary() const;

 private:
  Engine& engine_;
  int level_;
  LevelScene scene_;
  int64_t frames_ = 0;
  bool gameplayIn_ = false;
  bool surveyed_ = false;
  std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
};

const char* outcomeName(LevelOutcome outcome);

}  // namespace sea
