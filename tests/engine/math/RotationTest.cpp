// Quaternions: axis conventions of Euler angles, Euler round trips,
// look/from-to rotations, slerp and rotateTowards.
#include <gtest/gtest.h>

#include <vector>

#include "MathExpect.h"
#include "platform/math.h"

namespace sea {
namespace {

// Checks how quaternions are built from Euler angles, directions and pairs of directions, and how
// they are read back and blended. Expected results are mostly stated as where an axis ends up or
// as an equivalent rotation, because different angles or opposite quaternion signs can mean the
// same turn. The axis table fixes handedness and turning order first, and the later tests lean on
// Quat::euler to state their own expectations.
struct AxisCase {
  Vec3 euler;
  Vec3 input;
  Vec3 expected;
};

// Left-handed, Y up, +Z forward; Z turns first, then X, then Y.
const AxisCase kAxisCases[] = {
    {{0, 90, 0}, Vec3::forward(), Vec3::right()},
    {{0, 90, 0}, Vec3::right(), Vec3::back()},
    {{0, -90, 0}, Vec3::forward(), Vec3::left()},
    {{90, 0, 0}, Vec3::forward(), Vec3::down()},
    {{90, 0, 0}, Vec3::up(), Vec3::forward()},
    {{0, 0, 90}, Vec3::right(), Vec3::up()},
    {{0, 0, 90}, Vec3::up(), Vec3::left()},
    {{0, 180, 0}, Vec3::forward(), Vec3::back()},
    // Orders that tell Z-X-Y apart from the others.
    {{90, 90, 0}, Vec3::right(), Vec3::back()},
    {{0, 90, 90}, Vec3::right(), Vec3::up()},
    {{90, 0, 90}, Vec3::right(), Vec3::forward()},
    {{90, 90, 90}, Vec3::right(), Vec3::right()},
};

TEST(Rotation, EulerAnglesFollowTheAxisConventions) {
  for (const AxisCase& c : kAxisCases) {
    SCOPED_TRACE(testing::Message() << "euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
    EXPECT_TRUE(test::vecNear(Quat::euler(c.euler) * c.input, c.expected));
  }
}

TEST(Rotation, EulerIsYThenXThenZ) {
  // The right factor acts first, so this turns 130 about Z, then -25 about X, then 70 about Y.
  // Quat::euler still takes its arguments in x, y, z order.
  const Quat composed = Quat::euler(0, 70, 0) * Quat::euler(-25, 0, 0) * Quat::euler(0, 0, 130);
  EXPECT_TRUE(test::sameRotation(Quat::euler(-25, 70, 130), composed));
  EXPECT_TRUE(test::sameRotation(Quat::euler(0, 90, 0), Quat::angleAxis(90, Vec3::up())));
}

TEST(Rotation, EulerAnglesRoundTrip) {
  struct Case {
    Vec3 in, expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{350, 200, 100}, {350, 200, 100}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{45, 0, 0}, {45, 0, 0}},
      {{0, 270, 0}, {0, 270, 0}},
      {{89.5f, 10, 20}, {89.5f, 10, 20}},
      {{271, 123, 321}, {271, 123, 321}},
      {{100, 0, 0}, {80, 180, 180}},  // past straight down: the same turn, read the canonical way
      {{90, 30, 0}, {90, 30, 0}},     // straight down
      {{270, 45, 0}, {270, 45, 0}},   // straight up
      {{90, 30, 20}, {90, 10, 0}},    // straight down, roll folds into Y
      {{-90, 30, 20}, {270, 50, 0}},  // straight up, roll folds into Y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
    const Quat q = Quat::euler(c.in);
    const Vec3 back = q.eulerAngles();
    // Compared as angles, so rounding that lands just under 360 still matches an expected 0.
    EXPECT_TRUE(test::sameAngle(back.x, c.expected.x, 2e-3f));
    EXPECT_TRUE(test::sameAngle(back.y, c.expected.y, 2e-3f));
    EXPECT_TRUE(test::sameAngle(back.z, c.expected.z, 2e-3f));
    // sameAngle would also accept -30 for 330, so the 0 to 360 range needs its own check on the
    // raw numbers.
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
    // Whatever angles were chosen, they have to rebuild the same rotation, as with 100 about X
    // coming back as (80, 180, 180).
    EXPECT_TRUE(test::sameRotation(Quat::euler(back), q, 1e-5f));
  }
}

TEST(Rotation, EulerAnglesRoundTripOverAGridOfTurns) {
  // Pitches include the near-vertical ones where Y and Z almost coincide.
  std::vector<float> pitches;
  for (float x = -180; x <= 180; x += 15) pitches.push_back(x);
  for (float offset : {-0.5f, -1e-2f, -1e-3f, -1e-4f, 1e-4f, 1e-3f, 1e-2f, 0.5f}) {
    // Steps of 15 hit 90 and -90 exactly; these offsets add pitches just to either side, down to
    // 0.0001 degrees away.
    pitches.push_back(90 + offset);
    pitches.push_back(-90 + offset);
  }
  for (float x : pitches) {
    for (float y = -180; y <= 180; y += 30) {
      for (float z = -180; z <= 180; z += 45) {
        const Quat q = Quat::euler(x, y, z);
        // Compares rotations, not angles, since near the vertical Y and Z can trade against each
        // other. ASSERT stops at the first bad turn instead of reporting thousands.
        ASSERT_TRUE(test::sameRotation(Quat::euler(q.eulerAngles()), q, 1e-5f)) << x << ", " << y << ", " << z;
      }
    }
  }
}

TEST(Rotation, LookRotationTurnsForwardOntoTheDirection) {
  struct Case {
    const char* name;
    Vec3 forward, up, expectedUp;
  };
  // The up argument is only a hint: its part along forward is removed. For forward (0,0,1) and up
  // (0,1,1) that leaves (0,1,0); for the climbing case, (0,1,0) less half of (0,1,1) points along
  // (0,1,-1).
  const Case cases[] = {
      {"right", {1, 0, 0}, Vec3::up(), Vec3::up()},
      {"back", {0, 0, -1}, Vec3::up(), Vec3::up()},
      {"unnormalised", {0, 0, 5}, Vec3::up(), Vec3::up()},
      {"rolled by up", {0, 0, 1}, Vec3::right(), Vec3::right()},
      {"up tilted towards forward", {0, 0, 1}, {0, 1, 1}, Vec3::up()},
      {"climbing", {0, 1, 1}, Vec3::up(), Vec3{0, 1, -1}.normalized()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat q = Quat::lookRotation(c.forward, c.up);
    EXPECT_TRUE(test::vecNear(q * Vec3::forward(), c.forward.normalized()));
    EXPECT_TRUE(test::vecNear(q * Vec3::up(), c.expectedUp));
  }
  // Without an up argument the result is a plain half turn about Y, so world up stays up.
  EXPECT_TRUE(test::sameRotation(Quat::lookRotation({0, 0, -1}), Quat::euler(0, 180, 0)));
}

TEST(Rotation, LookRotationEdgeCases) {
  // A zero vector has no direction to look in, so the answer is exactly the identity.
  EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
  // Forward along up: still looks along forward.
  EXPECT_TRUE(test::vecNear(Quat::lookRotation(Vec3::down()) * Vec3::forward(), Vec3::down()));
  EXPECT_TRUE(test::vecNear(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up()));
}

TEST(Rotation, FromToRotationMapsOneDirectionOntoTheOther) {
  // Opposite directions have no single turning axis, since any perpendicular one gives a valid
  // half turn. The checks therefore look only at where the first direction lands, not at the
  // quaternion itself.
  const Vec3 pairs[][2] = {
      {Vec3::forward(), Vec3::right()},  {{1, 2, 3}, {-3, 0.5f, 2}}, {Vec3::up(), Vec3::up()},
      {Vec3::up(), Vec3::down()},        {Vec3::right(), Vec3::left()}, {{0, 0, 2}, {0, 0, -7}},
  };
  for (const auto& pair : pairs) {
    const Quat q = Quat::fromToRotation(pair[0], pair[1]);
    EXPECT_TRUE(test::vecNear(q * pair[0].normalized(), pair[1].normalized()));
    // The inputs are not all unit length, but the quaternion must be, or it would scale what it
    // rotates.
    EXPECT_NEAR(dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_EQ(Quat::fromToRotation(Vec3::zero(), Vec3::up()), Quat::identity());
}

TEST(Rotation, AnglesBetweenDirectionsAndRotations) {
  EXPECT_NEAR(angle(Vec3::forward(), Vec3::right()), 90.0f, 1e-4f);
  EXPECT_NEAR(angle(Vec3{1, 1, 0}, Vec3::right()), 45.0f, 1e-4f);
  EXPECT_NEAR(angle(Vec3::up(), Vec3{0, -3, 0}), 180.0f, 1e-4f);
  EXPECT_NEAR(angle(Vec3{0, 0, 2}, Vec3{0, 0, 9}), 0.0f, 1e-3f);
  // No angle is defined for a zero vector; 0 is the agreed answer.
  EXPECT_EQ(angle(Vec3::zero(), Vec3::up()), 0.0f);
  EXPECT_NEAR(angle(Quat::identity(), Quat::euler(0, 120, 0)), 120.0f, 1e-3f);
  // The short way over 0 is 20 degrees, not 340.
  EXPECT_NEAR(angle(Quat::euler(0, 350, 0), Quat::euler(0, 10, 0)), 20.0f, 1e-3f);
}

TEST(Rotation, SlerpAndRotateTowardsTakeTheShortArc) {
  const Quat from = Quat::euler(0, 10, 0);
  const Quat to = Quat::euler(0, 110, 0);
  EXPECT_TRUE(test::sameRotation(slerp(from, to, 0.5f), Quat::euler(0, 60, 0)));
  // The fraction is held to 0 to 1, so 2 stops at the target and the -1 below stays at the start.
  EXPECT_TRUE(test::sameRotation(slerp(from, to, 2.0f), to));
  EXPECT_TRUE(test::sameRotation(slerp(from, to, -1.0f), from));
  // Halfway from 350 to 10 is 0. Averaging the angles would give 180, facing the opposite way.
  EXPECT_TRUE(test::sameRotation(slerp(Quat::euler(0, 350, 0), Quat::euler(0, 10, 0), 0.5f), Quat::identity()));
  // The step is in degrees: 10 plus 30 gives 40. A step longer than the 100 degrees left stops at
  // the target.
  EXPECT_TRUE(test::sameRotation(rotateTowards(from, to, 30), Quat::euler(0, 40, 0)));
  EXPECT_TRUE(test::sameRotation(rotateTowards(from, to, 500), to));
}

}  // namespace
}  // namespace sea
