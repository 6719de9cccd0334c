// The routine scheduler: owns every running routine, resumes each once its
// wait is over (never in the frame or physics step in which it suspended),
// and stops them with their script's object.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/routine.h"
#include "platform/scene.h"

namespace sea {

class Engine;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();

  // Takes the routine and runs it at once up to its first wait.
  RoutineId start(Script& owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(const Script& owner);
  // After the frame phase: every routine whose wait (other than a physics step) is over.
  void resumeFrame();
  // After each physics step: routines waiting for one.
  void resumePhysicsStep();
  size_t running() const;

 private:
  struct Running {
    RoutineId id;
    Script* owner;
    LifeToken ownerAlive;
    Routine::Handle handle;
    int64_t suspendedFrame;
    int64_t suspendedStep;
    bool dead;
  };
  bool due(const Running& r, bool physicsStep) const;
  void resume(size_t index);
  void finish(Running& r);
  void sweep();

  Engine& engine_;
  std::vector<Running> routines_;
  RoutineId nextId_ = 1;
  int64_t physicsSteps_ = 0;
  RoutineId resuming_ = 0;
};

}  // namespace sea
