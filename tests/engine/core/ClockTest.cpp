// The frame clock: fixed steps follow game time, and no frame, however long
// or however fast the time scale runs, takes more than the capped number of
// fixed steps; a time scale that is not a number from 0 to 100 is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/shell/Log.h"
#include "engine/core/time/Clock.h"
#include "platform/time.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

int stepsOfOneFrame(Clock& clock, double realSeconds) {
  clock.beginFrame(realSeconds);
  int steps = 0;
  while (clock.takeFixedStep()) ++steps;
  return steps;
}

TEST(Clock, AFrameTakesTheFixedStepsItsGameTimeHoldsUpToTheCap) {
  Clock clock;
  EXPECT_EQ(stepsOfOneFrame(clock, 0.1), 5);
  EXPECT_EQ(stepsOfOneFrame(clock, 1.0), Clock::kMostFixedStepsAFrame);
  clock.setTimeScale(100);
  EXPECT_EQ(stepsOfOneFrame(clock, 1.0), Clock::kMostFixedStepsAFrame);
  // What the cap dropped is not made up later: the next frames are as usual.
  clock.setTimeScale(1);
  EXPECT_EQ(stepsOfOneFrame(clock, 0.02), 1);
  EXPECT_EQ(stepsOfOneFrame(clock, 0.01), 0);
  EXPECT_EQ(stepsOfOneFrame(clock, 0.01), 1);
}

TEST(Clock, ATimeScaleOutsideZeroToAHundredIsRefusedAndLogged) {
  testing::TestEngine engine;
  Time::setTimeScale(2);
  for (float wrong : {-1.0f, 100.5f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    Time::setTimeScale(wrong);
    EXPECT_EQ(Time::timeScale(), 2.0f);
  }
  EXPECT_TRUE(engine->log().contains("time scale must be from 0 to 100"));
  // One frame at the largest scale still ends.
  Time::setTimeScale(100);
  engine->frame();
  EXPECT_EQ(Time::timeScale(), 100.0f);
}

}  // namespace
}  // namespace sea
