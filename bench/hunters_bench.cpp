// The hunters' warning calls against a plain priority queue, in a pair:
//   BM_TimedCalls_50Hunters  vs BM_PriorityQueue_50Hunters   (aim: within 2x)
// Each of 50 hunters keeps 500 timed calls pending, as a hunter does that
// schedules one warning call every frame and never cancels one: every frame
// each hunter schedules one more call 500 frames ahead (through
// Script::callLater, by operation name, on a script with the hunter's count
// of operations), and the calls that have come due fire. The baseline makes
// the same pushes and the same pops in the same frames, calling the same
// operation directly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "bench_engine.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/TimerQueue.h"
#include "engine/core/scene/World.h"
#include "platform/reflect.h"

namespace sea::bench {
namespace {

// As many operations as a hunter registers, the warning ones last.
class WarningCounter : public Script {
 public:
  int64_t calls = 0;
  void none() {}
  void SaveLifeActive() { ++calls; }
  void SaveLifeDeActivate() { ++calls; }
  static void describe(TypeInfo<WarningCounter>& t) {
    for (const char* name : {"Idle", "Run", "Move", "findPlayer", "levelFailed", "Attack", "Death"})
      t.op(name, &WarningCounter::none);
    t.op("SaveLifeActive", &WarningCounter::SaveLifeActive);
    t.op("SaveLifeDeActivate", &WarningCounter::SaveLifeDeActivate);
  }
};
SEA_REGISTER(WarningCounter);

constexpr int kHunters = 50;
constexpr int kPending = 500;  // per hunter
constexpr int kFrames = 600;   // measured per iteration
constexpr double kFrame = 1.0 / 60.0;
constexpr double kAhead = kPending * kFrame;

std::vector<WarningCounter*> hunters(Engine& engine) {
  std::vector<WarningCounter*> out;
  for (int i = 0; i < kHunters; ++i) {
    SceneObject& obj = engine.world().create("Hunter " + std::to_string(i));
    out.push_back(&static_cast<WarningCounter&>(engine.world().addComponent(obj, typeOf<WarningCounter>())));
  }
  return out;
}

// Near hunters switch the warning on, far ones off: half and half.
const char* warningOp(int hunter) { return hunter % 2 ? "SaveLifeActive" : "SaveLifeDeActivate"; }

int64_t total(const std::vector<WarningCounter*>& scripts) {
  int64_t n = 0;
  for (WarningCounter* s : scripts) n += s->calls;
  return n;
}

void BM_TimedCalls_50Hunters(benchmark::State& state) {
  BenchEngine engine;
  std::vector<WarningCounter*> scripts = hunters(*engine);
  Clock& clock = engine->clock();
  TimerQueue& timers = engine->timers();
  // The queue as 500 frames of warnings have left it.
  for (int f = 0; f < kPending; ++f)
    for (int h = 0; h < kHunters; ++h) scripts[size_t(h)]->callLater(warningOp(h), float((f + 1) * kFrame));
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) {
      clock.beginFrame(kFrame);
      for (int h = 0; h < kHunters; ++h) scripts[size_t(h)]->callLater(warningOp(h), float(kAhead));
      timers.fireDue(clock.frameTime());
    }
  }
  if (timers.size() != size_t(kHunters * kPending)) state.SkipWithError("the pending count drifted");
  if (total(scripts) < state.iterations() * kFrames * kHunters * 9 / 10) state.SkipWithError("calls went missing");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_TimedCalls_50Hunters)->Unit(benchmark::kMillisecond);

struct PlainCall {
  double due;
  uint64_t order;
  WarningCounter* script;
  bool on;
  bool operator>(const PlainCall& o) const { return due > o.due || (due == o.due && order > o.order); }
};

void BM_PriorityQueue_50Hunters(benchmark::State& state) {
  BenchEngine engine;
  std::vector<WarningCounter*> scripts = hunters(*engine);
  std::priority_queue<PlainCall, std::vector<PlainCall>, std::greater<>> queue;
  double now = 0;
  uint64_t order = 0;
  for (int f = 0; f < kPending; ++f)
    for (int h = 0; h < kHunters; ++h) queue.push({(f + 1) * kFrame, order++, scripts[size_t(h)], h % 2 == 1});
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) {
      now += kFrame;
      for (int h = 0; h < kHunters; ++h) queue.push({now + kAhead, order++, scripts[size_t(h)], h % 2 == 1});
      while (!queue.empty() && queue.top().due <= now + 1e-6) {
        PlainCall c = queue.top();
        queue.pop();
        if (c.on) {
          c.script->SaveLifeActive();
        } else {
          c.script->SaveLifeDeActivate();
        }
      }
    }
  }
  if (queue.size() != size_t(kHunters * kPending)) state.SkipWithError("the pending count drifted");
  benchmark::DoNotOptimize(total(scripts));
}
BENCHMARK(BM_PriorityQueue_50Hunters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sea::bench
