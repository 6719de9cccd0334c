// Angle and scalar helpers (deltaAngle, moveTowards, repeat, ...) and noise.
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "platform/math.h"

namespace sea {
namespace {

// Checks the angle helpers, the stepping and range helpers, and the noise function, mostly through
// tables of inputs and expected results. The angle tests pin down both the direction of a turn and
// the form of the number returned, which may lie outside 0 to 360. Noise has no table, so it is
// sampled over a grid and judged by its range, repeatability, smoothness and spread.
TEST(ScalarHelpers, DeltaAngleIsTheShortestSignedTurn) {
  struct Case {
    float current, target, expected;
  };
  // Results lie above -180 and up to 180, so a half turn comes out positive whichever way it is
  // written. From 1000 to -1000 is -2000, and adding six whole turns gives 160.
  const Case cases[] = {
      {0, 90, 90},    {90, 0, -90},   {350, 10, 20},  {10, 350, -20},  {0, 270, -90},    {0, 180, 180},
      {180, 0, 180},  {0, -180, 180}, {720, 30, 30},  {-1080, 45, 45}, {45, 45, 0},      {-170, 170, -20},
      {0.5f, 359.5f, -1}, {1000, -1000, 160},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(deltaAngle(c.current, c.target), c.expected, 1e-3f) << c.current << " → " << c.target;
  }
}

TEST(ScalarHelpers, AngleStepsWrapAround) {
  struct Case {
    const char* name;
    float actual, expected;
  };
  // Results are not wrapped back: halfway from 350 to 10 is 360, and 10 moved 15 towards 340 is
  // -5. On arrival the target comes back as it was given, 10 and not 370.
  const Case cases[] = {
      {"lerpAngle across 0", lerpAngle(350, 10, 0.5f), 360},
      {"lerpAngle clamps t", lerpAngle(0, 90, 2), 90},
      {"moveTowardsAngle across 0", moveTowardsAngle(350, 10, 5), 355},
      {"moveTowardsAngle arrives", moveTowardsAngle(350, 10, 50), 10},
      {"moveTowardsAngle down", moveTowardsAngle(10, 340, 15), -5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.name;
}

TEST(ScalarHelpers, ScalarHelpersTable) {
  struct Case {
    const char* name;
    float actual, expected;
  };
  // Negative input to repeat still lands in the range, so -1 over 3 is 2. pingPong over 3 has a
  // period of 6: 4 is on the way down at 2, and 7 is back at 1. An empty inverseLerp range gives 0
  // instead of dividing by zero.
  const Case cases[] = {
      {"moveTowards up", moveTowards(0, 10, 3), 3},
      {"moveTowards down", moveTowards(0, -10, 3), -3},
      {"moveTowards arrives", moveTowards(9, 10, 3), 10},
      {"moveTowards negative step backs off", moveTowards(0, 10, -2), -2},
      {"repeat", repeat(7, 3), 1},
      {"repeat negative", repeat(-1, 3), 2},
      {"repeat fraction", repeat(370.5f, 360), 10.5f},
      {"pingPong rising", pingPong(2, 3), 2},
      {"pingPong falling", pingPong(4, 3), 2},
      {"pingPong second lap", pingPong(7, 3), 1},
      {"inverseLerp", inverseLerp(10, 20, 15), 0.5f},
      {"inverseLerp clamps", inverseLerp(10, 20, 30), 1},
      {"inverseLerp reversed", inverseLerp(20, 10, 12), 0.8f},
      {"inverseLerp empty range", inverseLerp(5, 5, 5), 0},
      {"sign zero", sign(0), 1},
      {"sign negative", sign(-0.01f), -1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
}

TEST(ScalarHelpers, VectorMoveTowardsStopsOnTheTarget) {
  // The target is 5 away, so a step of 2.5 covers half of each component.
  EXPECT_TRUE(test::vecNear(moveTowards(Vec3::zero(), {3, 4, 0}, 2.5f), {1.5f, 2, 0}));
  EXPECT_EQ(moveTowards(Vec3::zero(), Vec3{3, 4, 0}, 5.5f), (Vec3{3, 4, 0}));
  // Already on the target, where there is no direction to normalise.
  EXPECT_EQ(moveTowards(Vec3::one(), Vec3::one(), 0), Vec3::one());
}

TEST(Perlin, RepeatableSmoothAndInRange) {
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      // Fractional steps keep most samples off whole coordinates, where the noise is 0.5, and the
      // offsets bring in negative ones.
      const float x = -50 + i * 0.37f, y = -20 + j * 0.29f;
      const float n = perlin(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_EQ(n, perlin(x, y));
      // Gradients are at most √2 long, so a step of 0.001 changes little.
      ASSERT_NEAR(perlin(x + 0.001f, y), n, 0.01f);
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
    }
  }
  // A constant 0.5 would pass every check in the loop, so the samples also have to spread widely.
  EXPECT_LT(lowest, 0.2f);
  EXPECT_GT(highest, 0.8f);
  EXPECT_FLOAT_EQ(perlin(3, 7), 0.5f);  // zero on the lattice
  // One whole unit apart, so the pattern must not simply repeat in each cell.
  EXPECT_NE(perlin(0.3f, 0.6f), perlin(1.3f, 0.6f));
}

}  // namespace
}  // namespace sea
