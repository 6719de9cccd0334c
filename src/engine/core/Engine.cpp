// The engine context and the order of one frame.
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Routines.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimerQueue.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PrefStore.h"

namespace sea {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), previous_(g_current) {
  g_current = this;
  log_ = std::make_unique<Log>();
  log_->setEcho(config_.echoLog);
  clock_ = std::make_unique<Clock>();
  random_ = std::make_unique<RandomSource>(config_.seed);
  prefs_ = std::make_unique<PrefStore>(config_.profileDir, *log_);
  input_ = std::make_unique<ScriptedInput>();
  host_ = std::make_unique<Host>();
  timers_ = std::make_unique<TimerQueue>(*this);
  routines_ = std::make_unique<RoutineScheduler>(*this);
  world_ = std::make_unique<World>(*this);
  scenes_ = std::make_unique<SceneManager>(*this, config_.contentDir);
}

Engine::~Engine() {
  g_current = this;
  // Scripts' onDestroy may still reach every service, the scene manager too.
  world_.reset();
  scenes_.reset();
  g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

void Engine::frame(double realSeconds) {
  g_current = this;
  input_->beginFrame();
  prefs_->refreshIfChanged();
  clock_->beginFrame(realSeconds);
  scenes_->advanceBackgroundLoads();
  world_->runStarts();
  while (clock_->takeFixedStep()) {
    clock_->setInPhysicsStep(true);
    world_->dispatchPhysicsStep();
    routines_->resumePhysicsStep();
    clock_->setInPhysicsStep(false);
  }
  world_->dispatchFrame();
  timers_->fireDue(clock_->frameTime());
  routines_->resumeFrame();
  world_->dispatchLateFrame();
  world_->dispatchGui();
  world_->applyDestroys();
  scenes_->endOfFrame();
}

void Engine::frames(int64_t count) {
  for (int64_t i = 0; i < count && !quitRequested_; ++i) frame();
}

}  // namespace sea
