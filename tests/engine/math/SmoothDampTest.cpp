// Smooth-damp steps checked against values worked out from the formula:
// ω = 2/T, x = ωΔt, e = 1/(1 + x + 0.48x² + 0.235x³), d = current − target,
// t = (velocity + ωd)Δt, velocity ← (velocity − ωt)e, current ← target + (d + t)e.
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "support/SmoothDampTable.h"
#include "platform/math.h"

namespace sea {
namespace {

using sea::testing::DampRun;
using sea::testing::kRuns;

TEST(SmoothDamp, FollowsTheWorkedTable) {
  for (const DampRun& run : kRuns) {
    SCOPED_TRACE(run.name);
    float value = run.current;
    float velocity = run.velocity;
    for (int i = 0; i < run.steps; ++i) value = smoothDamp(value, run.target, velocity, run.smoothTime, run.deltaTime);
    EXPECT_NEAR(value, run.expectedValue, 2e-5f * std::max(1.0f, std::fabs(run.expectedValue)));
    EXPECT_NEAR(velocity, run.expectedVelocity, 2e-5f * std::max(1.0f, std::fabs(run.expectedVelocity)));
  }
}

TEST(SmoothDamp, SettlesOnTheTargetWithoutPassingIt) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 600; ++frame) {
    value = smoothDamp(value, 10, velocity, 0.3f, 1.0f / 60);
    ASSERT_LE(value, 10.0f) << "frame " << frame;
  }
  EXPECT_NEAR(value, 10.0f, 1e-4f);
  EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(SmoothDamp, VectorFormMatchesTheScalarPerComponent) {
  // Towards (3, 4, 0): the step is linear, so each component is the scalar
  // step towards 3 and 4 (the first table row scaled by 0.3 and 0.4).
  Vec3 velocity;
  const Vec3 value = smoothDamp(Vec3::zero(), Vec3{3, 4, 0}, velocity, 0.3f, 1.0f / 60);
  EXPECT_TRUE(test::vecNear(value, {0.0167760f, 0.0223680f, 0}, 1e-6f));
  EXPECT_TRUE(test::vecNear(velocity, {1.9888160f, 2.6517546f, 0}, 1e-5f));
}

TEST(SmoothDamp, VectorFormTestsPassingWithTheWholeVector) {
  struct Case {
    const char* name;
    Vec3 target, velocity, expectedValue, expectedVelocity;
  };
  const Case cases[] = {
      {"overshoot lands on target", {1, 0, 0}, {100, 0, 0}, {1, 0, 0}, {0, 0, 0}},
      // x alone would pass 1, but the step as a whole moves away: no snap.
      {"one component past, whole step not", {1, 1, 0}, {30, -30, 0}, {1.6838906f, -1.3936170f, 0},
       {7.4088146f, -2.8495441f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec3 velocity = c.velocity;
    const Vec3 value = smoothDamp(Vec3::zero(), c.target, velocity, 0.3f, 0.1f);
    EXPECT_TRUE(test::vecNear(value, c.expectedValue, 1e-5f));
    EXPECT_TRUE(test::vecNear(velocity, c.expectedVelocity, 1e-4f));
  }
}

TEST(SmoothDamp, AngleFormTakesTheShortWayRound) {
  struct Case {
    float current, target, unwrappedTarget;
  };
  // From 350° to 10° the short way is up through 360°, from 10° to 350° down.
  const Case cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 540, 180}, {90, 80, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.current << "° → " << c.target << "°");
    float angleVelocity = 0, plainVelocity = 0;
    const float angle = smoothDampAngle(c.current, c.target, angleVelocity, 0.3f, 1.0f / 60);
    const float plain = smoothDamp(c.current, c.unwrappedTarget, plainVelocity, 0.3f, 1.0f / 60);
    EXPECT_FLOAT_EQ(angle, plain);
    EXPECT_FLOAT_EQ(angleVelocity, plainVelocity);
  }
}

}  // namespace
}  // namespace sea
