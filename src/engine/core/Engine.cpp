// The engine context and the order of one frame.
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/anim/AnimationService.h"
#include "engine/audio/AudioService.h"
#include "engine/core/time/Clock.h"
#include "engine/core/shell/Log.h"
#include "engine/core/math/RandomSource.h"
#include "engine/core/time/Routines.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/TimerQueue.h"
#include "engine/core/scene/World.h"
#include "engine/host/Host.h"
#include "engine/host/HostFactory.h"
#include "engine/input/InputService.h"
#include "engine/nav/Navigation.h"
#include "engine/particles/ParticleService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderService.h"
#include "engine/settings/SettingsService.h"
#include "engine/ui/UiService.h"

namespace sea {

namespace {
Engine* g_current = nullptr;
}  // namespace

// The host is made first after the log (which tells of a broken host.json),
// before this engine becomes current: when it cannot be made (no JVM), the
// constructor throws with nothing to undo.
Engine::Engine(EngineConfig config) : config_(std::move(config)), previous_(g_current) {
  log_ = std::make_unique<Log>();
  log_->setEcho(config_.echoLog);
  host_ = makeHost(config_.host, readHostContent(config_.contentDir, *log_));
  g_current = this;
  clock_ = std::make_unique<Clock>();
  random_ = std::make_unique<RandomSource>(config_.seed);
  prefs_ = std::make_unique<PrefStore>(config_.profileDir, *log_);
  input_ = std::make_unique<InputService>(*log_, config_.contentDir.empty() ? std::filesystem::path{}
                                                                         : config_.contentDir / "input.json");
  ui_ = std::make_unique<UiService>();
  anim_ = std::make_unique<AnimationService>(*this);
  nav_ = std::make_unique<Navigation>(*log_, config_.cacheDir.empty() ? std::filesystem::path{}
                                                                      : config_.cacheDir / "navcache");
  timers_ = std::make_unique<TimerQueue>(*this);
  routines_ = std::make_unique<RoutineScheduler>(*this);
  world_ = std::make_unique<World>(*this);
  physics_ = std::make_unique<PhysicsWorld>(*this);
  scenes_ = std::make_unique<SceneManager>(*this, config_.contentDir);
  render_ = std::make_unique<RenderService>(*this);
  particles_ = std::make_unique<ParticleService>();
  audio_ = std::make_unique<AudioService>(*this);
  settings_ = std::make_unique<SettingsService>(*this, config_.settingsFile);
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
  input_->beginFrame(realSeconds);
  if (host_->holdsTheGame()) {
    // Covered by the host (an ad, a page): only the host's real time runs,
    // and what it answers when done is delivered.
    host_->beginFrame(realSeconds);
    return;
  }
  prefs_->frameRan();
  clock_->beginFrame(realSeconds);
  host_->beginFrame(realSeconds);  // the host's messages, on the main thread
  scenes_->advanceBackgroundLoads();
  world_->runStarts();
  while (clock_->takeFixedStep()) {
    clock_->setInPhysicsStep(true);
    world_->dispatchPhysicsStep();
    physics_->step(float(Clock::kFixedStep));
    physics_->deliverContacts();
    routines_->resumePhysicsStep();
    clock_->setInPhysicsStep(false);
  }
  world_->dispatchFrame();
  nav_->moveAgents(float(clock_->deltaTime()));  // agents walk right after onFrame
  timers_->fireDue(clock_->frameTime());
  routines_->resumeFrame();
  particles_->simulate(float(clock_->deltaTime()));  // particles move after routines
  anim_->evaluate(float(clock_->deltaTime()));  // bones posed before the late frame
  world_->dispatchLateFrame();
  render_->recordTrails();  // wakes keep where their boats ended the frame
  ui_->beginGui();
  world_->dispatchGui();
  ui_->endGui();
  audio_->update(float(clock_->unscaledDeltaTime()));  // sources heard where they ended the frame
  world_->applyDestroys();
  scenes_->endOfFrame();
}

void Engine::frames(int64_t count) {
  for (int64_t i = 0; i < count && !quitRequested_; ++i) frame();
}

}  // namespace sea
