// Game and real time of one engine: the time scale, frame times, the fixed
// physics step and the frame counter.
#pragma once

#include <cstdint>

namespace sea {

class Clock {
 public:
  static constexpr double kFixedStep = 0.02;
  // The most fixed steps one frame takes, headless or in the window: a
  // frame that stands for more game time (a long frame at a time scale
  // above 1) lets the physics fall behind rather than take ever longer.
  static constexpr int kMostFixedStepsAFrame = 50;
  // The time scale runs from 0 to this.
  static constexpr float kLargestTimeScale = 100.0f;

  // Advances by one frame of `realSeconds` of real time.
  void beginFrame(double realSeconds);
  // Takes one fixed step off the accumulated game time if there is one and
  // the frame has not taken kMostFixedStepsAFrame; then the rest is dropped.
  bool takeFixedStep();
  void setInPhysicsStep(bool on) { inPhysicsStep_ = on; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s; }
  double time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
  double frameTime() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double deltaTime() const { return inPhysicsStep_ ? kFixedStep : delta_; }
  double unscaledDeltaTime() const { return unscaledDelta_; }
  int64_t frameCount() const { return frame_; }

 private:
  float timeScale_ = 1.0f;
  double time_ = 0, unscaledTime_ = 0, delta_ = 0, unscaledDelta_ = 0;
  double fixedTime_ = 0;   // game time reached by the fixed steps
  int64_t frame_ = 0;
  int fixedStepsThisFrame_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace sea
