// The benchmark program: runs the benchmarks (any Google Benchmark flags
// apply), then prints each engine path as a ratio to the baseline measured
// beside it in the same run, with the ratio it should stay within:
//
//   frame dispatch: 1.40x hand loop (target <= 2x, cpu time)
//
// The pairs are listed in kPairs below. A ratio uses the median when runs
// are repeated (--benchmark_repetitions).
// Paths measured in memory compare CPU time; the committed store write
// compares real time, since its cost is waiting for the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Measure { Cpu, Real };

struct Pair {
  const char* label;
  const char* subject;       // benchmark of the engine path
  const char* baseline;      // benchmark it is compared with
  const char* baselineName;  // the baseline in the printed line
  double target;             // at most this many times the baseline; 0: no target, only shown
  Measure measure;
};

// Every pair the program reports. A new pair of benchmarks gets a row here.
constexpr Pair kPairs[] = {
    {"frame dispatch", "BM_World_DispatchFrame", "BM_HandLoop_OnFrame", "hand loop", 2, Measure::Cpu},
    {"timed calls", "BM_TimedCalls_ScheduleAndFire", "BM_PriorityQueue_PushAndPop", "std::priority_queue", 2,
     Measure::Cpu},
    {"timed calls, 50 hunters x 500 pending", "BM_TimedCalls_50Hunters", "BM_PriorityQueue_50Hunters",
     "std::priority_queue", 2, Measure::Cpu},
    {"scene load", "BM_Scene_ParseCheckInstantiate", "BM_Json_Parse", "nlohmann-json parse", 3, Measure::Cpu},
    {"scene load against the engine's JSON reader", "BM_Scene_ParseCheckInstantiate", "BM_Json_EngineParse",
     "the engine's JSON reader", 3, Measure::Cpu},
    {"JSON object of 200,000 members", "BM_Json_WideObject", "BM_Json_LongList", "a list of as many items", 3,
     Measure::Cpu},
    {"store write", "BM_Store_Write", "BM_RawSqlite_Upsert", "raw SQLite upsert", 1.5, Measure::Real},
    {"store read", "BM_Store_Read", "BM_UnorderedMap_Read", "std::unordered_map", 3, Measure::Cpu},
    {"path query", "BM_Nav_CalculatePath", "BM_RawDetour_FindPath", "Detour by hand", 1.2, Measure::Cpu},
    {"animation, 1,000 characters", "BM_Animators_Evaluate1000", "BM_Animators_Evaluate100", "100 characters", 11,
     Measure::Cpu},
    {"animation, 10,000 characters", "BM_Animators_Evaluate10000", "BM_Animators_Evaluate1000", "1,000 characters",
     11, Measure::Cpu},
    {"animation against physics, 1,000 characters", "BM_Animators_Evaluate1000", "BM_Characters_PhysicsStep1000",
     "their physics step", 1, Measure::Cpu},
    {"host call through JNI", "BM_HostCall_Jvm", "BM_HostCall_Recording", "recording host", 0, Measure::Cpu},
    {"host message through the queue", "BM_HostMessage_Queued", "BM_HostMessage_Direct", "direct delivery", 0,
     Measure::Cpu},
    {"particles, 10,000 live", "BM_Particles_Simulate10k", "BM_HandLoop_Particles10k", "hand loop", 2, Measure::Cpu},
    {"physics step, 1,000 bodies", "BM_Physics_ServiceStep/1000", "BM_Bullet_DirectStep/1000", "direct Bullet step",
     1.3, Measure::Cpu},
    {"physics step, 10,000 bodies", "BM_Physics_ServiceStep/10000", "BM_Bullet_DirectStep/10000",
     "direct Bullet step", 1.3, Measure::Cpu},
    {"physics step, 10x the bodies", "BM_Physics_ServiceStep/10000", "BM_Physics_ServiceStep/1000", "1,000 bodies",
     11, Measure::Cpu},
    {"walking agents, 10x the count", "BM_Crowd_Walk/250", "BM_Crowd_Walk/25", "25 agents", 11, Measure::Cpu},
    {"fast blades swept, 500", "BM_Physics_ThrownBlades", "BM_Physics_LoweredBlades", "the same blades unswept", 8,
     Measure::Cpu},
    {"kits, 10x the count", "BM_KitStep_2000Boats5000Sharks", "BM_KitStep_200Boats500Sharks", "200 boats and 500 sharks",
     11, Measure::Cpu},
    {"gameplay frame drawn at 1280x720", "BM_Gameplay_Draw", "BM_Gameplay_EngineFrame", "its logic and physics", 0,
     Measure::Real},
    {"the night's lamps, drawn at 1280x720", "BM_Gameplay_Draw", "BM_Gameplay_DrawAtNoon",
     "the same frame at noon, no lamps", 1.3, Measure::Real},
    {"gameplay drawn at render scale 0.5", "BM_Gameplay_DrawHalfScale", "BM_Gameplay_Draw", "at render scale 1", 0,
     Measure::Real},
    {"texts shown in English", "BM_Texts_ShownInEnglish", "BM_Texts_Copied", "copying them", 0, Measure::Cpu},
    {"the heaviest level's frame (level 2 at night) drawn against the cheapest full-screen pass", "BM_Gameplay_Draw",
     "BM_FullScreenQuad_Draw", "one textured quad over the frame", 4, Measure::Real},
    {"water ripple, 10,000 vertices", "BM_WaterWave_Ripple10k", "BM_HandLoop_Ripple10k", "hand loop", 2, Measure::Cpu},
    {"gameplay from the level selection", "BM_Gameplay_LoadFromSelection", "BM_Gameplay_ParseSceneFiles",
     "parsing its scene files", 3, Measure::Real},
    {"start-up to the first frame", "BM_Startup_FirstFrame", "BM_Startup_Version", "sharksea --version", 2,
     Measure::Real},
    {"start-up to the start menu's first frame", "BM_Startup_StartMenu", "BM_Startup_Version", "sharksea --version",
     2, Measure::Real},
};

struct Sample {
  double real = 0, cpu = 0;  // seconds per iteration
};

// Shows runs as the console reporter does (in colour on a terminal) and
// keeps their times by benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.iterations <= 0) continue;
      Sample s{r.real_accumulated_time / double(r.iterations), r.cpu_accumulated_time / double(r.iterations)};
      // A benchmark with arguments is named with them: "BM_Physics_ServiceStep/10000".
      const std::string name = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
      if (r.run_type == Run::RT_Iteration) runs_[name].push_back(s);
      else if (r.aggregate_name == "median") medians_[name] = s;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The benchmark's median time per iteration, if it ran.
  std::optional<double> seconds(const std::string& name, Measure m) const {
    auto pick = [m](const Sample& s) { return m == Measure::Cpu ? s.cpu : s.real; };
    if (auto it = medians_.find(name); it != medians_.end()) return pick(it->second);
    auto it = runs_.find(name);
    if (it == runs_.end() || it->second.empty()) return std::nullopt;
    std::vector<double> times;
    for (const Sample& s : it->second) times.push_back(pick(s));
    std::sort(times.begin(), times.end());
    size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  }

 private:
  std::map<std::string, std::vector<Sample>> runs_;
  std::map<std::string, Sample> medians_;
};

void printRatios(const RatioReporter& reporter) {
  std::printf("\nratios:\n");
  for (const Pair& p : kPairs) {
    auto subject = reporter.seconds(p.subject, p.measure);
    auto baseline = reporter.seconds(p.baseline, p.measure);
    if (!subject || !baseline || *baseline <= 0) {
      std::printf("  %s: not measured in this run\n", p.label);
      continue;
    }
    double ratio = std::round(*subject / *baseline * 100) / 100;  // as printed
    const char* measure = p.measure == Measure::Cpu ? "cpu" : "real";
    if (p.target > 0)
      std::printf("  %s: %.2fx %s (target <= %gx, %s time)%s\n", p.label, ratio, p.baselineName, p.target, measure,
                  ratio <= p.target ? "" : "  MISSED");
    else
      std::printf("  %s: %.2fx %s (%s time)\n", p.label, ratio, p.baselineName, measure);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printRatios(reporter);
  return 0;
}
