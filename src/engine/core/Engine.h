// The engine context: one game world with its time, scenes, timed calls,
// routines, log, random numbers, preference store, input and host. Exactly
// one engine is current at a time; platform calls reach it through
// Engine::current(). Several engines may live in one process one after
// another (tests do), each with its own state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/HostConfig.h"

namespace sea {

class Log;
class World;
class SceneManager;
class Clock;
class TimerQueue;
class RoutineScheduler;
class RandomSource;
class PrefStore;
class InputService;
class Host;
class Navigation;
class UiService;
class AnimationService;
class RenderService;
class ParticleService;
class AudioService;
class PhysicsWorld;
class SettingsService;

struct EngineConfig {
  std::filesystem::path contentDir;  // scenes/, build list, tables
  std::filesystem::path profileDir;  // where the preference store lives
  // Where work worth keeping between runs is kept (baked navigation meshes,
  // in navcache/); empty keeps nothing and bakes at every load.
  std::filesystem::path cacheDir;
  uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;     // real seconds per frame in headless runs
  bool echoLog = false;              // copy log lines to stderr
  HostConfig host;                   // which host the game talks to (recording by default)
  // Sound output: empty plays silently (headless), "default" the system's
  // device, "loopback" mixes into memory on request, other text names an
  // OpenAL device.
  std::string audioDevice;
  // The player's settings file (engine/settings/SettingsService.h); empty
  // starts from the defaults and keeps nothing.
  std::filesystem::path settingsFile;
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine; throws std::logic_error when there is none.
  static Engine& current();
  static Engine* currentOrNull();

  // Runs one frame of `realSeconds` of real time (see platform/scene.h for
  // the order of phases). While the host holds the game (Host::holdsTheGame)
  // only the host's time runs: no game time passes and no script runs.
  void frame(double realSeconds);
  void frame() { frame(config_.frameTime); }
  void frames(int64_t count);

  const EngineConfig& config() const { return config_; }
  Log& log() { return *log_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Clock& clock() { return *clock_; }
  TimerQueue& timers() { return *timers_; }
  RoutineScheduler& routines() { return *routines_; }
  RandomSource& random() { return *random_; }
  PrefStore& prefs() { return *prefs_; }
  InputService& input() { return *input_; }
  Host& host() { return *host_; }
  Navigation& nav() { return *nav_; }
  UiService& ui() { return *ui_; }
  AnimationService& anim() { return *anim_; }
  RenderService& render() { return *render_; }
  ParticleService& particles() { return *particles_; }
  AudioService& audio() { return *audio_; }
  PhysicsWorld& physics() { return *physics_; }
  SettingsService& settings() { return *settings_; }

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  EngineConfig config_;
  Engine* previous_ = nullptr;
  std::unique_ptr<Log> log_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<InputService> input_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Navigation> nav_;
  std::unique_ptr<UiService> ui_;
  std::unique_ptr<AnimationService> anim_;
  std::unique_ptr<TimerQueue> timers_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<World> world_;
  std::unique_ptr<PhysicsWorld> physics_;  // after world_: it delivers contacts to it
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<RenderService> render_;  // after scenes_: it listens for scene loads
  std::unique_ptr<ParticleService> particles_;
  std::unique_ptr<AudioService> audio_;
  std::unique_ptr<SettingsService> settings_;  // last: it sets up the services before it
  bool quitRequested_ = false;
};

}  // namespace sea
