// Animated test objects for the animation tests: "Dummy" with the bones
// "Bone" (at the origin) and "Other" (at (0, 3, 0)), carrying an Animator
// that plays a controller of tests/fixtures/anim.
#pragma once

#include <gtest/gtest.h>

#include "platform/anim.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"

namespace sea::testing {

class AnimTest : public ::testing::Test {
 protected:
  TestEngine engine{fixture("anim")};

  static Animator& animated(const char* controller, const char* name = "Dummy") {
    SceneObject& obj = createObject(name);
    createObject("Bone", &obj);
    createObject("Other", &obj).transform().setLocalPosition({0, 3, 0});
    Animator& a = obj.addComponent<Animator>();
    EXPECT_TRUE(a.setController(controller)) << controller;
    return a;
  }
  static Vec3 bone(const Animator& a, const char* name = "Bone") {
    return a.object().findChild(name)->transform().localPosition();
  }
  // Frames of 1/60 s until `seconds` have passed.
  void run(double seconds) { engine.runFor(seconds); }
};

inline void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace sea::testing
