// Root motion: with applyRootMotion the curves on the object itself move
// and turn it by their change each frame, along its facing and scale, on
// across loop ends, blended by weight with clips that stand still; without
// it they pose the object like any bone.
#include <cmath>

#include "engine/anim/AnimTest.h"

namespace sea {
namespace {

using RootMotion = testing::AnimTest;

TEST_F(RootMotion, MovesTheObjectAlongItsFacingAndScale) {
  struct Case {
    const char* what;
    float yaw, scale;
    double seconds;
    Vec3 expected;
  };
  // "Stride" moves 2 units forward per 1 s loop.
  const Case cases[] = {
      {"straight on, across a loop end", 0, 1, 1.5, {0, 0, 3}},
      {"facing +x", 90, 1, 1.0, {2, 0, 0}},
      {"twice the size", 0, 2, 0.5, {0, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animator& a = animated("walker", c.what);
    a.applyRootMotion = true;
    a.transform().setPositionAndRotation({0, 0, 0}, Quat::euler(0, c.yaw, 0));
    a.transform().setLocalScale(Vec3::one() * c.scale);
    run(c.seconds);
    testing::expectNear(a.transform().position(), c.expected, 2e-3f);
    destroy(a.object());
  }
}

TEST_F(RootMotion, TurnsTheObject) {
  Animator& a = animated("walker");
  a.applyRootMotion = true;
  a.play("Turn");  // 90 degrees a loop
  run(1.5);
  EXPECT_NEAR(a.transform().eulerAngles().y, 135, 0.1f);
}

TEST_F(RootMotion, ATurnBlendedWithAStillClipTurnsByItsWeight) {
  Animator& a = animated("walker");
  a.applyRootMotion = true;
  a.play("Turning");  // "hold" (no root curves) at 0, "turn" (90 degrees a loop) at 1
  a.setFloat("Speed Input", 0.25f);
  run(1.0);
  EXPECT_NEAR(a.transform().eulerAngles().y, 22.5f, 0.5f);
}

TEST_F(RootMotion, AClipThatTurnsWhileItMovesFollowsItsOwnPath) {
  Animator& a = animated("walker");
  a.applyRootMotion = true;
  a.play("Arc");  // 1 forward while turning 90 degrees right, each loop
  engine->frame(0.5);
  engine->frame(0.5);
  testing::expectNear(a.transform().position(), {0, 0, 1});
  engine->frame(1.0);  // the second loop starts facing +x
  testing::expectNear(a.transform().position(), {1, 0, 1});
  EXPECT_NEAR(a.transform().eulerAngles().y, 180, 0.1f);
}

TEST_F(RootMotion, AGeneratedWalkCarriesTheObjectForward) {
  Animator& a = animated("walker");
  a.applyRootMotion = true;
  a.play("Walk");
  run(2.0);
  testing::expectNear(a.transform().position(), {0, 0, 2.8f}, 2e-3f);
}

TEST_F(RootMotion, WithoutItTheRootCurvesPoseTheObject) {
  Animator& a = animated("walker");
  a.transform().setPosition({5, 0, 0});
  run(1.5);  // half way through the second loop: the curve says z 1
  testing::expectNear(a.transform().localPosition(), {0, 0, 1}, 2e-3f);
}

TEST_F(RootMotion, ScriptsMayStillMoveAnObjectThatUsesIt) {
  Animator& a = animated("walker");
  a.applyRootMotion = true;
  run(0.5);
  a.transform().setPosition({10, 0, 0});
  run(0.5);
  testing::expectNear(a.transform().position(), {10, 0, 1}, 2e-3f);
}

}  // namespace
}  // namespace sea
