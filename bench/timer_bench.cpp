// Timed calls against a plain priority queue, in a pair:
//   BM_TimedCalls_ScheduleAndFire  vs BM_PriorityQueue_PushAndPop   (aim: within 2x)
// 100,000 calls with delays spread over ten seconds, scheduled through
// Script::callLater on 1,000 scripts, then fired frame by frame as the
// engine does (clock forward 1/60 s, TimerQueue::fireDue). The baseline
// makes the same pushes, and the same pops in the same frames, calling
// the same operation directly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "bench_engine.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/TimerQueue.h"
#include "engine/core/scene/World.h"
#include "platform/reflect.h"

namespace sea::bench {
namespace {

class TimedCounter : public Script {
 public:
  int64_t calls = 0;
  void tick() { ++calls; }
  static void describe(TypeInfo<TimedCounter>& t) { t.op("tick", &TimedCounter::tick); }
};
SEA_REGISTER(TimedCounter);

constexpr int kScripts = 1'000;
constexpr int kCalls = 100'000;
constexpr double kFrame = 1.0 / 60.0;

// The same delays for both sides: 0 … 10 s, from a fixed seed.
const std::vector<float>& delays() {
  static const std::vector<float> all = [] {
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> spread(0.0f, 10.0f);
    std::vector<float> d(kCalls);
    for (float& x : d) x = spread(gen);
    return d;
  }();
  return all;
}

std::vector<TimedCounter*> populate(Engine& engine) {
  std::vector<TimedCounter*> scripts;
  for (int i = 0; i < kScripts; ++i) {
    SceneObject& obj = engine.world().create("Timer " + std::to_string(i));
    scripts.push_back(&static_cast<TimedCounter&>(engine.world().addComponent(obj, typeOf<TimedCounter>())));
  }
  return scripts;
}

// Every call fired exactly once per iteration.
void checkCalls(benchmark::State& state, const std::vector<TimedCounter*>& scripts) {
  int64_t total = 0;
  for (TimedCounter* s : scripts) total += s->calls;
  if (total != state.iterations() * kCalls) state.SkipWithError("timed calls went missing");
}

void BM_TimedCalls_ScheduleAndFire(benchmark::State& state) {
  BenchEngine engine;
  std::vector<TimedCounter*> scripts = populate(*engine);
  const std::vector<float>& d = delays();
  Clock& clock = engine->clock();
  TimerQueue& timers = engine->timers();
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) scripts[size_t(i % kScripts)]->callLater("tick", d[size_t(i)]);
    while (timers.size() > 0) {
      clock.beginFrame(kFrame);
      timers.fireDue(clock.frameTime());
    }
  }
  checkCalls(state, scripts);
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_TimedCalls_ScheduleAndFire)->Unit(benchmark::kMillisecond);

struct PlainTimer {
  double due;
  uint64_t order;
  TimedCounter* script;
  bool operator>(const PlainTimer& o) const { return due > o.due || (due == o.due && order > o.order); }
};

void BM_PriorityQueue_PushAndPop(benchmark::State& state) {
  BenchEngine engine;
  std::vector<TimedCounter*> scripts = populate(*engine);
  const std::vector<float>& d = delays();
  double now = 0;
  uint64_t order = 0;
  std::priority_queue<PlainTimer, std::vector<PlainTimer>, std::greater<>> queue;
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) queue.push({now + double(d[size_t(i)]), order++, scripts[size_t(i % kScripts)]});
    while (!queue.empty()) {
      now += kFrame;
      while (!queue.empty() && queue.top().due <= now) {
        TimedCounter* s = queue.top().script;
        queue.pop();
        s->tick();
      }
    }
  }
  checkCalls(state, scripts);
}
BENCHMARK(BM_PriorityQueue_PushAndPop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sea::bench
