// Frame clock and the platform Time calls.
#include "engine/core/time/Clock.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "platform/log.h"
#include "platform/time.h"

namespace sea {

// Turns each frame's real time into scaled game time, which is then used up in fixed physics
// steps. `beginFrame` must come first, since it adds the time and resets the step count;
// `takeFixedStep` is then called until it returns false. The platform Time calls read the current
// engine's clock.
void Clock::beginFrame(double realSeconds) {
  unscaledDelta_ = realSeconds;
  delta_ = realSeconds * double(timeScale_);
  unscaledTime_ += realSeconds;
  time_ += delta_;
  ++frame_;
  fixedStepsThisFrame_ = 0;
}

bool Clock::takeFixedStep() {
  // Slack for summed rounding, so 50 frames of 0.02 s make 50 steps.
  if (fixedTime_ + kFixedStep > time_ + 1e-9) return false;
  if (fixedStepsThisFrame_ == kMostFixedStepsAFrame) {
    // Skips whole steps only and carries the rest over: with 3.01 s reached and 1.0 s stepped, 100
    // steps are dropped and 0.01 s stays.
    fixedTime_ += std::floor((time_ - fixedTime_) / kFixedStep) * kFixedStep;
    return false;
  }
  ++fixedStepsThisFrame_;
  fixedTime_ += kFixedStep;
  return true;
}

namespace {
Clock& clock() { return Engine::current().clock(); }
}  // namespace

float Time::timeScale() { return clock().timeScale(); }
void Time::setTimeScale(float scale) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(scale >= 0.0f && scale <= Clock::kLargestTimeScale)) {
    logError("time scale must be from 0 to " + std::to_string(int(Clock::kLargestTimeScale)) + ", got " +
             std::to_string(scale));
    return;
  }
  clock().setTimeScale(scale);
}
float Time::deltaTime() { return float(clock().deltaTime()); }
float Time::unscaledDeltaTime() { return float(clock().unscaledDeltaTime()); }
float Time::fixedDeltaTime() { return float(Clock::kFixedStep); }
float Time::time() { return float(clock().time()); }
double Time::timeAsDouble() { return clock().time(); }
float Time::unscaledTime() { return float(clock().unscaledTime()); }
int64_t Time::frameCount() { return clock().frameCount(); }

}  // namespace sea
