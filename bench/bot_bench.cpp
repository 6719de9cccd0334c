// The whole game as the bot plays it, headless on one core at the default
// frame time:
//   BM_Bot_Level/N   level N from the level selection to its end panel;
//                    the counter game_s_per_wall_s is the speed (aims:
//                    level 1 at least 1,000, the heaviest level at least 300)
// and in a pair, the load of "gameplay" from the level selection against
// parsing the scene files it reads:
//   BM_Gameplay_LoadFromSelection  vs BM_Gameplay_ParseSceneFiles  (aim: within 3x)
// Making the engine and going back to the level selection are left out of
// the time.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/bot/Autoplay.h"
#include "app/bot/LevelTrack.h"
#include "app/bot/TempProfile.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"

namespace sea::bench {
namespace {

const std::filesystem::path kContent = SEA_CONTENT_DIR;

std::unique_ptr<Engine> gameEngine(const TempProfile& profile) {
  EngineConfig c;
  c.contentDir = kContent;
  c.profileDir = profile.path();
  c.cacheDir = profile.path();
  return std::make_unique<Engine>(c);
}

// One profile for every run of a benchmark, as one player's: the navigation
// mesh the first load of the gameplay scene bakes into the profile's cache
// is baked once, before the timed runs (a warm-up level), as a player's
// first start does it once.
void BM_Bot_Level(benchmark::State& state) {
  int level = int(state.range(0));
  LevelPlans plans = readLevelPlans(kContent / "levels.json");
  TempProfile profile;
  playLevelWithBot(*gameEngine(profile), nullptr, level, plans.of(level));
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Engine> engine = gameEngine(profile);
    state.ResumeTiming();
    LevelReport report = playLevelWithBot(*engine, nullptr, level, plans.of(level));
    state.PauseTiming();
    gameSeconds += double(report.frames) * engine->config().frameTime;
    engine.reset();
    state.ResumeTiming();
    if (!report.completed) {
      state.SkipWithError(report.line.c_str());
      break;
    }
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Bot_Level)->DenseRange(1, 10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Level 1's start pressed in the open level selection, then frames until
// "gameplay" is in; false with the reason when the selection cannot start it.
bool startLevelOneFromSelection(Engine& engine, std::string& why) {
  if (!pressLevelStart(engine, 1, why)) return false;
  int64_t frames = 0;
  while (engine.scenes().active().name != "gameplay" && frames++ < kLoadingFramesAllowed) engine.frame();
  return true;
}

bool openSelection(Engine& engine, std::string& why) {
  bool open = openLevelSelection(engine, why);
  engine.frame();
  return open;
}

void BM_Gameplay_LoadFromSelection(benchmark::State& state) {
  // One engine for every load, as one session goes from level to level:
  // what the first load makes and keeps (generated sounds, meshes, the
  // navigation mesh in the cache) is made once, before the timed loads.
  TempProfile profile;
  std::unique_ptr<Engine> engine = gameEngine(profile);
  std::string why;
  if (!openSelection(*engine, why) || !startLevelOneFromSelection(*engine, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    bool open = openSelection(*engine, why);
    state.ResumeTiming();
    if (!open || !startLevelOneFromSelection(*engine, why)) {
      state.SkipWithError(why.c_str());
      break;
    }
  }
}
BENCHMARK(BM_Gameplay_LoadFromSelection)->Unit(benchmark::kMillisecond);

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_Gameplay_ParseSceneFiles(benchmark::State& state) {
  const std::string loading = fileText(kContent / "scenes" / "loading.json");
  const std::string gameplay = fileText(kContent / "scenes" / "gameplay.json");
  for (auto _ : state) {
    nlohmann::json a = nlohmann::json::parse(loading);
    nlohmann::json b = nlohmann::json::parse(gameplay);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_Gameplay_ParseSceneFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sea::bench
