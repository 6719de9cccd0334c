// A gameplay level's frame at 1280×720 under the OpenGL renderer (Mesa's
// software renderer when no GPU is there), in parts:
//   BM_Gameplay_EngineFrame  game logic and physics: one Engine::frame
//   BM_Gameplay_PhysicsStep  the physics alone: one fixed step of the world
//   BM_Gameplay_Draw         drawing the frame, waited for to the end
//   BM_Gameplay_DrawAtNoon   the same frame with the hour set to noon
//   BM_Gameplay_DrawLevel/N  level N's frame, for every level: level 2, the
//                            one above, is the heaviest to draw
// Level 2 (or N) after its objective panel, the boat driving ahead, at the
// level's own hour (level 2 at night, the boat's and the lighthouse's lamps
// burning). The pairs in the ratio table are drawing against logic and
// physics, the night's lamps against the same frame at noon without them,
// and the heaviest level's drawing against the cheapest full-screen pass
// (quad_bench.cpp); the counters give the cores Mesa draws with
// (LP_NUM_THREADS or all) and the frame's draw calls (world and UI).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"
#include "engine/input/InputService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderService.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/window/Window.h"
#include "kits/survival/World.h"
#include "platform/scene.h"
#include "setup/PlayerPositionManager.h"
#include "platform/ui.h"

namespace sea::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

double drawingCores() {
  if (const char* n = std::getenv("LP_NUM_THREADS"); n && *n) return std::atof(n);
  return double(std::thread::hardware_concurrency());
}

// The gameplay scene of a level (its index), a few seconds into driving; at
// the hour given, or at the level's own.
class Level {
 public:
  explicit Level(int index = 1, std::optional<float> hour = std::nullopt) {
    profile_ = std::filesystem::temp_directory_path() / ("sharksea-render-bench-" + std::to_string(::getpid()));
    EngineConfig c;
    c.contentDir = SEA_CONTENT_DIR;
    c.profileDir = profile_;
    c.cacheDir = profile_;
    engine_ = std::make_unique<Engine>(c);
    engine_->frame();
    PlayerPositionManager::currentLevel = index;
    std::string why;
    ok_ = engine_->scenes().loadNow("gameplay", &why);
    if (!ok_) return;
    engine_->frames(150);  // the cover lifts
    if (SceneObject* start = engine_->world().findPath("/Canvas/ObjectivePanel/StartButton"))
      if (Button* b = start->getComponent<Button>()) b->press();
    engine_->input().set("Vertical", 1);
    if (SceneObject* day = engine_->world().findPath("/TimeOfDay"); day && hour)
      if (auto* clock = day->getComponent<TimeOfDay>()) clock->m_Hour = *hour;
    engine_->frames(180);
  }
  ~Level() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(profile_, ec);
  }
  bool ok() const { return ok_; }
  Engine& engine() { return *engine_; }

 private:
  std::filesystem::path profile_;
  std::unique_ptr<Engine> engine_;
  bool ok_ = false;
};

void BM_Gameplay_EngineFrame(benchmark::State& state) {
  Level level;
  if (!level.ok()) return state.SkipWithError("the gameplay scene did not load");
  for (auto _ : state) level.engine().frame();
}
BENCHMARK(BM_Gameplay_EngineFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

void BM_Gameplay_PhysicsStep(benchmark::State& state) {
  Level level;
  if (!level.ok()) return state.SkipWithError("the gameplay scene did not load");
  PhysicsWorld& physics = level.engine().physics();
  for (auto _ : state) {
    physics.step(float(Clock::kFixedStep));
    physics.deliverContacts();
  }
}
BENCHMARK(BM_Gameplay_PhysicsStep)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(500);

// The level's frame drawn off-screen at `hour` (the level's own time when
// none), the 3D scene at `renderScale` of the picture.
void drawLevel(benchmark::State& state, int index, std::optional<float> hour, float renderScale = 1) {
  std::unique_ptr<Window> window;
  std::unique_ptr<FrameRenderer> renderer;
  try {
    window = std::make_unique<Window>(WindowOptions::forPictures());
    renderer = std::make_unique<FrameRenderer>();
  } catch (const std::exception& e) {
    return state.SkipWithError(e.what());
  }
  {
    Level level(index, hour);
    if (!level.ok()) return state.SkipWithError("the gameplay scene did not load");
    level.engine().render().setRenderScale(renderScale);
    renderer->drawOffscreen(level.engine(), kWidth, kHeight);  // uploads meshes and glyphs once
    for (auto _ : state) renderer->drawOffscreen(level.engine(), kWidth, kHeight);
    state.counters["cores"] = drawingCores();
    state.counters["draws"] = renderer->drawCalls();
  }
  renderer.reset();
}

void BM_Gameplay_Draw(benchmark::State& state) { drawLevel(state, 1, std::nullopt); }
BENCHMARK(BM_Gameplay_Draw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void BM_Gameplay_DrawAtNoon(benchmark::State& state) { drawLevel(state, 1, 12.0f); }
BENCHMARK(BM_Gameplay_DrawAtNoon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void BM_Gameplay_DrawHalfScale(benchmark::State& state) { drawLevel(state, 1, std::nullopt, 0.5f); }
BENCHMARK(BM_Gameplay_DrawHalfScale)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

// The level numbered as the player sees it (1 … 10).
void BM_Gameplay_DrawLevel(benchmark::State& state) { drawLevel(state, int(state.range(0)) - 1, std::nullopt); }
BENCHMARK(BM_Gameplay_DrawLevel)->DenseRange(1, 10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace
}  // namespace sea::bench
