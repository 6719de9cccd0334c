// Following one level through its frames.
#include "app/bot/LevelTrack.h"

#include <cstdio>

#include "app/bot/SceneLookup.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/LiveResolver.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"

namespace sea {

namespace {

// Takes one level from the level selection into play and follows it to its summary line. Starting
// loads the selection scene and calls the start operation on a component found there; after that
// the track relies on frameRan being called once per frame. That call moves two flags forward,
// first when the gameplay scene is active, then when its objects are surveyed, and outcomeSummary
// reads the scene's outcome only after the second.
constexpr const char* kSelectionScene = "levelSelection";
constexpr const char* kGameplayScene = "gameplay";

}  // namespace

bool startLevelFromSelection(Engine& engine, int level, std::string& why) {
  // The start is pressed only once the scene has loaded, so `why` keeps the reason of whichever
  // step failed first.
  return openLevelSelection(engine, why) && pressLevelStart(engine, level, why);
}

bool openLevelSelection(Engine& engine, std::string& why) {
  std::string error;
  if (engine.scenes().loadNow(kSelectionScene, &error)) return true;
  why = "the level selection does not load: " + error;
  return false;
}

bool pressLevelStart(Engine& engine, int level, std::string& why) {
  Component* selection = firstComponentNamed(engine.world(), "LevelLockManager");
  const OpDesc* start = selection ? selection->type().op("startLevel", 1) : nullptr;
  if (!start) {
    why = "the level selection has no level start";
    return false;
  }
  LiveResolver resolver(engine.world());
  try {
    // Levels count from 1 here and from 0 in the operation: level 3 is passed as 2, as it is to
    // the survey.
    start->call(*selection, {Value(level - 1)}, resolver);
  } catch (const std::exception& e) {
    why = std::string("the level selection refused the level: ") + e.what();
    return false;
  }
  return true;
}

LevelTrack::LevelTrack(Engine& engine, int level) : engine_(engine), level_(level), scene_(engine) {}

void LevelTrack::frameRan() {
  ++frames_;
  // The frame is counted before this return, so loadingStuck and the summary's game time rest on
  // all frames, while the survey runs once.
  if (surveyed_) return;
  // The scene comes in at the end of a frame; its set-up keeps only this
  // level's group in the frame after that.
  if (gameplayIn_) {
    scene_.survey(level_ - 1);
    surveyed_ = true;
  } else if (engine_.scenes().active().name == kGameplayScene) {
    gameplayIn_ = true;
  }
}

std::string LevelTrack::summary(const std::string& result, bool withScore) const {
  // 120 frames at 1/60 s make 2 s of game time, however long they took on the wall clock.
  double game = double(frames_) * engine_.config().frameTime;
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  char line[256];
  if (withScore)
    std::snprintf(line, sizeof line, "level %d: %s, %d stars, %.1f s left, %.1f game s, %.3f wall s, %.0f game s per wall s",
                  level_, result.c_str(), scene_.stars(), scene_.timeLeft(), game, wall, wall > 0 ? game / wall : 0.0);
  else
    std::snprintf(line, sizeof line, "level %d: %s, %.1f game s, %.3f wall s, %.0f game s per wall s", level_,
                  result.c_str(), game, wall, wall > 0 ? game / wall : 0.0);
  return line;
}

std::string LevelTrack::outcomeSummary() const {
  if (!surveyed_) return summary("no result (the gameplay scene never came in)", false);
  LevelOutcome o = scene_.outcome();
  return summary(o == LevelOutcome::Running ? "no result (still running)" : outcomeName(o),
                 true);
}

const char* outcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Running: return "running";
    case LevelOutcome::Completed: return "completed";
    case LevelOutcome::Failed: return "failed";
    case LevelOutcome::TimesUp: return "time up";
  }
  return "?";
}

}  // namespace sea
