// Start-up of the game itself, as a process, against the same program
// answering --version (which loads the same libraries and stops):
//   BM_Startup_FirstFrame  `sharksea play --headless --frames 1`, the first
//                          frame of the game as it starts (the splash)
//   BM_Startup_StartMenu   the same with --scene startMenu, the first scene
//                          with the menu music
//   BM_Startup_Version     `sharksea --version`
// (aims: both within 2x). The runs of a benchmark share one profile folder,
// as a player's starts do (the first run, made before the timed ones,
// creates the store); the time is from starting the process to its end,
// measured in real time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "app/bot/TempProfile.h"

extern char** environ;

namespace sea::bench {
namespace {

// Runs the game with `args`, its output thrown away; its exit status, or -1.
int runGame(std::vector<std::string> args) {
  args.insert(args.begin(), SEA_GAME);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, SEA_GAME, &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void measure(benchmark::State& state, std::vector<std::string> args) {
  TempProfile profile;
  if (args.front() == "play") args.insert(args.end(), {"--profile", profile.path().string()});
  if (int status = runGame(args); status != 0) {
    state.SkipWithError(("the game ended with status " + std::to_string(status)).c_str());
    return;
  }
  for (auto _ : state) runGame(args);
}

void BM_Startup_FirstFrame(benchmark::State& state) { measure(state, {"play", "--headless", "--frames", "1"}); }
BENCHMARK(BM_Startup_FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Startup_StartMenu(benchmark::State& state) {
  measure(state, {"play", "--headless", "--scene", "startMenu", "--frames", "1"});
}
BENCHMARK(BM_Startup_StartMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Startup_Version(benchmark::State& state) { measure(state, {"--version"}); }
BENCHMARK(BM_Startup_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sea::bench
