// The frame phase against a hand-written loop, in a pair:
//   BM_World_DispatchFrame  vs BM_HandLoop_OnFrame   (aim: within 2x)
// 10,000 objects, each with one script whose onFrame counts frames. The
// engine side is World::dispatchFrame alone: Engine::frame would add the
// other phases (physics steps, late frame, gui), each another pass over the
// same scripts, so it says nothing more about dispatch.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_engine.h"
#include "engine/core/scene/World.h"
#include "platform/reflect.h"

namespace sea::bench {
namespace {

class FrameCounter : public Script {
 public:
  int frames = 0;
  void onFrame() override { ++frames; }
  static void describe(TypeInfo<FrameCounter>&) {}
};
SEA_REGISTER(FrameCounter);

constexpr int kObjects = 10'000;

// The scripts in creation order, started, as the frame phase sees them.
std::vector<Script*> populate(Engine& engine) {
  std::vector<Script*> scripts;
  scripts.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i) {
    SceneObject& obj = engine.world().create("Counter " + std::to_string(i));
    scripts.push_back(static_cast<Script*>(&engine.world().addComponent(obj, typeOf<FrameCounter>())));
  }
  engine.world().runStarts();
  return scripts;
}

// Every script counted exactly `frames` frames.
void checkCounts(benchmark::State& state, const std::vector<Script*>& scripts, int64_t frames) {
  for (Script* s : scripts)
    if (static_cast<FrameCounter*>(s)->frames != frames) {
      state.SkipWithError("a script missed frames");
      return;
    }
}

void BM_World_DispatchFrame(benchmark::State& state) {
  BenchEngine engine;
  std::vector<Script*> scripts = populate(*engine);
  for (auto _ : state) engine->world().dispatchFrame();
  checkCounts(state, scripts, state.iterations());
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_World_DispatchFrame);

// The same virtual calls on the same objects, from a plain vector.
void BM_HandLoop_OnFrame(benchmark::State& state) {
  BenchEngine engine;
  std::vector<Script*> scripts = populate(*engine);
  for (auto _ : state) {
    for (Script* s : scripts) s->onFrame();
    benchmark::ClobberMemory();
  }
  checkCounts(state, scripts, state.iterations());
}
BENCHMARK(BM_HandLoop_OnFrame);

}  // namespace
}  // namespace sea::bench
