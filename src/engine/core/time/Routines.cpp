// Routines resumed between frames, and the waits they can await.
#include "engine/core/time/Routines.h"

#include <algorithm>

#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/scenes.h"

namespace sea {

// Keeps started coroutines in one vector and resumes them by index when their wait is over. The
// awaitables at the end only describe a wait; `due` judges it against the clock, the step counter,
// a predicate or a load. Stopping or finishing a routine marks its entry dead, and the entry is
// erased by `sweep` after a resume pass, so indexes stay valid while routines start and stop each
// other.
RoutineScheduler::~RoutineScheduler() {
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
}

RoutineId RoutineScheduler::start(Script& owner, Routine routine) {
  // Id 0 means nothing was started. Real ids begin at 1, which also lets `resuming_` use 0 for
  // none.
  if (!routine.valid() || !owner.object().activeInHierarchy()) return 0;
  RoutineId id = nextId_++;
  routines_.push_back({id, &owner, owner.lifeToken(), routine.release(), engine_.clock().frameCount(),
                       physicsSteps_, false});
  // The routine may already have finished when this returns; its id is handed out all the same.
  resume(routines_.size() - 1);
  return id;
}

void RoutineScheduler::finish(Running& r) {
  r.dead = true;
  // A routine that stops itself is destroyed once it has suspended.
  if (r.handle && r.id != resuming_) {
    r.handle.destroy();
    r.handle = {};
  }
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& r : routines_)
    if (r.id == id && !r.dead) finish(r);
}

void RoutineScheduler::stopAll(const Script& owner) {
  for (auto& r : routines_)
    if (r.owner == &owner && !r.dead) finish(r);
}

size_t RoutineScheduler::running() const {
  return size_t(std::count_if(routines_.begin(), routines_.end(), [](const Running& r) { return !r.dead; }));
}

bool RoutineScheduler::due(const Running& r, bool physicsStep) const {
  if (r.dead || r.ownerAlive.expired()) return false;
  const RoutineWait& w = r.handle.promise().wait;
  // A routine suspended during step 7 is due from step 8 on, so it cannot run twice in one step.
  if (physicsStep) return w.kind == RoutineWait::Kind::PhysicsStep && r.suspendedStep < physicsSteps_;
  if (w.kind == RoutineWait::Kind::PhysicsStep) return false;
  if (r.suspendedFrame >= engine_.clock().frameCount()) return false;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    // The slack absorbs rounding in summed frame times, which could otherwise cost the routine an
    // extra frame.
    case RoutineWait::Kind::GameTime: return engine_.clock().frameTime() + 1e-6 >= w.until;
    case RoutineWait::Kind::RealTime: return engine_.clock().unscaledTime() + 1e-6 >= w.until;
    case RoutineWait::Kind::Until: {
      bool ready = false;
      // If the predicate throws, the fault is logged and `ready` stays false, so the condition is
      // tested again next frame.
      engine_.world().guard(*r.owner, "routine condition", [&] { ready = w.predicate(); });
      return ready;
    }
    // A missing or failed load also ends the wait, or the routine would never go on.
    case RoutineWait::Kind::Load: return !w.load || w.load->isDone() || w.load->failed();
    case RoutineWait::Kind::PhysicsStep: return false;
  }
  return false;
}

void RoutineScheduler::resume(size_t index) {
  // Copied out because a routine that starts another can make the vector reallocate during
  // `h.resume()`.
  Routine::Handle h = routines_[index].handle;
  Script* owner = routines_[index].owner;
  RoutineId id = routines_[index].id;
  resuming_ = id;
  h.resume();
  resuming_ = 0;
  // The vector may have grown while the routine ran.
  Running& r = routines_[index];
  r.suspendedFrame = engine_.clock().frameCount();
  r.suspendedStep = physicsSteps_;
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      engine_.world().reportFault(*owner, "routine", e.what());
    } catch (...) {
      engine_.world().reportFault(*owner, "routine", "unknown exception");
    }
    finish(r);
  } else if (h.done() || r.dead) {
    finish(r);
  }
}

void RoutineScheduler::resumeFrame() {
  // Routines started during the pass are appended beyond `count`; `start` has already run them to
  // their first wait.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i)
    if (due(routines_[i], false)) resume(i);
  sweep();
}

void RoutineScheduler::resumePhysicsStep() {
  // Counted before the pass, so routines that suspended in the previous step become due and those
  // suspending now wait for the next.
  ++physicsSteps_;
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i)
    if (due(routines_[i], true)) resume(i);
  sweep();
}

void RoutineScheduler::sweep() {
  for (auto& r : routines_)
    if (r.dead && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(routines_, [](const Running& r) { return r.dead; });
}

// ---- awaitables ----

RoutineAwaiter nextFrame() { return {RoutineWait{}}; }

RoutineAwaiter waitSeconds(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::GameTime;
  // Uses `frameTime`, as `due` does; `time` would give the fixed-step time inside a physics step.
  w.until = Engine::current().clock().frameTime() + double(seconds);
  return {std::move(w)};
}

RoutineAwaiter waitRealSeconds(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealTime;
  w.until = Engine::current().clock().unscaledTime() + double(seconds);
  return {std::move(w)};
}

RoutineAwaiter nextPhysicsStep() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::PhysicsStep;
  return {std::move(w)};
}

RoutineAwaiter until(std::function<bool()> predicate) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.predicate = std::move(predicate);
  return {std::move(w)};
}

RoutineAwaiter waitForLoad(std::shared_ptr<const AsyncLoad> load) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Load;
  w.load = std::move(load);
  return {std::move(w)};
}

}  // namespace sea
