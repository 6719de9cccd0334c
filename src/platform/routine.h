// Routines: C++20 coroutines that a script starts with startRoutine and that
// the engine resumes once per frame, after the frame phase, until they end.
// They stop when their object is deactivated or destroyed.
//
//   Routine C_Respawn() {
//     co_await waitSeconds(3);   // game time, stretched by the time scale
//     respawn();
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sea {

class AsyncLoad;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, PhysicsStep, Until, Load };
  Kind kind = Kind::NextFrame;
  double until = 0;               // GameTime / RealTime: resume at or after this clock value
  std::function<bool()> predicate;  // Until
  std::shared_ptr<const AsyncLoad> load;  // Load
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return bool(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  // Gives up ownership of the coroutine frame (the engine takes it).
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitable every wait below returns.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

// Resume on the next frame.
RoutineAwaiter nextFrame();
// Resume on the first frame at which `seconds` of game time have passed.
RoutineAwaiter waitSeconds(float seconds);
// The same in unscaled real time.
RoutineAwaiter waitRealSeconds(float seconds);
// Resume after the next physics step.
RoutineAwaiter nextPhysicsStep();
// Resume on the first frame at which the predicate holds (checked each frame).
RoutineAwaiter until(std::function<bool()> predicate);
// Resume once a background scene load is done (activated).
RoutineAwaiter waitForLoad(std::shared_ptr<const AsyncLoad> load);

// Identifies a started routine so that it can be stopped.
using RoutineId = uint64_t;

}  // namespace sea
