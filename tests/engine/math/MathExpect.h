// Comparisons for vectors and rotations shared by the math tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math.h"

namespace sea::test {

// Compares vectors, rotations and angles within a tolerance and returns a gtest AssertionResult,
// so a failing EXPECT_TRUE or ASSERT_TRUE prints both values. Vectors are compared component by
// component, while rotations and angles first allow for the different numbers that can describe
// the same turn. The functions are inline because several test files include them.
inline ::testing::AssertionResult vecNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                       << ") is not near (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << ")";
}

// Two quaternions are the same rotation when they are equal up to sign.
inline ::testing::AssertionResult sameRotation(Quat actual, Quat expected, float tolerance = 1e-4f) {
  const float same = std::fmax(std::fmax(std::fabs(actual.x - expected.x), std::fabs(actual.y - expected.y)),
                               std::fmax(std::fabs(actual.z - expected.z), std::fabs(actual.w - expected.w)));
  // Adding instead of subtracting measures the distance to the negated quaternion. For (0,0,0,1)
  // against (0,0,0,-1), same is 2 but flipped is 0, so they match.
  const float flipped = std::fmax(std::fmax(std::fabs(actual.x + expected.x), std::fabs(actual.y + expected.y)),
                                  std::fmax(std::fabs(actual.z + expected.z), std::fabs(actual.w + expected.w)));
  if (std::fmin(same, flipped) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotation (" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                       << actual.w << ") differs from (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << ", " << expected.w << ")";
}

// Angles in degrees that name the same direction.
inline ::testing::AssertionResult sameAngle(float actual, float expected, float tolerance = 1e-3f) {
  // deltaAngle drops whole turns, so 360 matches 0. A test that cares about the range has to check
  // it separately.
  if (std::fabs(deltaAngle(actual, expected)) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << "° is not " << expected << "°";
}

}  // namespace sea::test
