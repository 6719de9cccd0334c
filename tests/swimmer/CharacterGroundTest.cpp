// The swimmer on land: smoothing against the worked smooth-damp table, the
// order of the frame's steps, the ground ray, turning toward the camera,
// the crouch toggle, the held-jump crouch charge, the jump lock and the
// hard-landing crouch.
#include <gtest/gtest.h>

#include "SwimmerWorld.h"
#include "support/SmoothDampTable.h"

namespace sea {
namespace {

// The tests set button values, step single frames and then read the character's public fields, its
// body and its animator. The world is a member of the fixture, and gtest builds a new fixture for
// each test, so nothing carries over from one test to the next. Tests that need other surroundings
// for a case, or a pool instead of a floor, build a local world of their own.
class OnLand : public ::testing::Test {
 protected:
  testing::SwimmerWorld w;
  // A floor whose top is at y = 0.
  void floor() { w.block("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
  // Returns with the button already back at 0, but no frame has run with that value yet. The
  // character notices the release only in the next frame the test runs.
  void press(const char* button) {
    w.hold(button, 1);
    w.frame();
    w.hold(button, 0);
  }
};

TEST_F(OnLand, InputsAreSmoothedAsTheWorkedTableSaysAndWrittenToTheController) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  c.speedSmoothTime = 0.3f;
  w.hold("Vertical", 1);
  // The table's runs go from 0 toward 10; toward 1 every value is a tenth.
  for (const testing::DampRun& run : testing::kRuns) {
    // Only runs that start from rest at 0 and share this scene's target ratio, smooth time and
    // frame step can be compared with it.
    if (run.current != 0 || run.target != 10 || run.velocity != 0 || run.smoothTime != 0.3f ||
        run.deltaTime != 1.0f / 60)
      continue;
    // The world is not restarted between table runs; the loop below only adds the frames still
    // lacking. The matching runs must therefore stand in the table in rising order of steps, or a
    // shorter one would be compared at too late a frame.
    SCOPED_TRACE(run.name);
    while (Time::frameCount() < run.steps) w.frame();
    EXPECT_NEAR(c.currentSpeedInput, run.expectedValue / 10, 1e-5f);
    EXPECT_NEAR(c.velocitySpeedInput, run.expectedVelocity / 10, 1e-4f);
    EXPECT_FLOAT_EQ(w.animator().getFloat("Speed Input"), c.currentSpeedInput);
  }
}

TEST_F(OnLand, SprintDoublesSpeedAndStrafeTargets) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.hold("Vertical", 0.5f);
  w.hold("Horizontal", -1);
  w.frame();
  EXPECT_FLOAT_EQ(c.targetSpeedInput, 0.5f);
  EXPECT_FLOAT_EQ(c.targetStrafeInput, -1);
  w.hold("Fire2", 1);
  w.frame();
  // Both targets are multiplied by 2, so they may leave the range of the sticks: 0.5 becomes 1 and
  // -1 becomes -2.
  EXPECT_FLOAT_EQ(c.targetSpeedInput, 1);
  EXPECT_FLOAT_EQ(c.targetStrafeInput, -2);
}

TEST_F(OnLand, TheRotationTargetIsTheTurnToTheCameraOver45Degrees) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  const struct {
    float cameraYaw, target;
  } cases[] = {{0, 0}, {90, 2}, {-90, -2}, {45, 1}, {180, 4}, {-135, -3}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.cameraYaw);
    // The pitch of 20 must not count; only the yaw enters the target, for example -135 / 45 = -3.
    w.camera->transform().setEulerAngles({20, k.cameraYaw, 0});
    // The body may have begun to turn in the previous case. Putting it back to yaw 0 makes the
    // camera's yaw the whole turn that is left.
    w.self().setRotation(Quat::identity());
    w.frame();
    EXPECT_NEAR(c.targetRotationInput, k.target, 1e-4f);
  }
}

TEST_F(OnLand, TheGroundRayFindsTheHighestSolidSurfaceAndTheAirLayerFollowsIt) {
  struct Case {
    float height;  // of the origin above the floor; NAN: no floor at all
    float airTarget;
  };
  // 0.39 and 0.41 lie on either side of the height at which the air layer switches on. NAN has to
  // be tested with std::isnan because it compares unequal even to itself.
  const Case cases[] = {{0.39f, 0}, {0.41f, 1}, {2, 1}, {NAN, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.height);
    testing::SwimmerWorld world;
    if (!std::isnan(k.height)) world.block("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // The trigger fills y from 0.9 to 1.1. For the case at height 2 it lies between the feet and
    // the floor, so counting it would give 0.9 instead of 2.
    world.block("Trigger", {0, 1, 0}, {4, 0.2f, 4}).getComponent<BoxCollider>()->isTrigger = true;
    Character3rdPerson& c = world.swimmer({0, std::isnan(k.height) ? 0 : k.height, 0});
    // A kinematic body does not fall, so the measured distance is still the height the case asked
    // for.
    world.body().isKinematic = true;
    world.frame();
    if (std::isnan(k.height)) {
      EXPECT_EQ(c.groundDistance, kInfinity);
    } else {
      EXPECT_NEAR(c.groundDistance, k.height, 1e-3f) << "the trigger above and the own capsule are ignored";
    }
    EXPECT_EQ(c.targetAirWeight, k.airTarget);
  }
}

TEST_F(OnLand, ALowCeilingBetweenTheRayOriginAndTheFeetCountsAsGround) {
  floor();
  w.block("Ceiling", {0, 2.6f, 0}, {4, 0.2f, 4});
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.body().isKinematic = true;
  w.frame();
  // The slab's top is at 2.6 + 0.1 = 2.7, above the feet at 0, so the distance is negative: 0 -
  // 2.7. That is still below the limit for being in the air.
  EXPECT_NEAR(c.groundDistance, -2.7f, 1e-3f);
  EXPECT_EQ(c.targetAirWeight, 0);
}

TEST_F(OnLand, TheCrouchButtonTogglesToZeroOnlyFromExactlyOne) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frame();
  const struct {
    // 0.999 goes to 1, not 0: a weight that is merely close to full counts as not crouched.
    float before, after;
  } cases[] = {{0, 1}, {1, 0}, {0.999f, 1}, {0.5f, 1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.before);
    c.targetCrouchWeight = k.before;
    press("Fire3");
    EXPECT_EQ(c.targetCrouchWeight, k.after);
    // The button is at 0 in this frame, so the target must stay where the press put it.
    w.frame();
    EXPECT_EQ(c.targetCrouchWeight, k.after) << "only the press toggles";
  }
  c.swordMode = true;
  // Sword mode ends some time after the last sword action, so that time is set to now to keep the
  // mode on through the press.
  c.lastSwordActionTime = Time::time();
  press("Fire3");
  EXPECT_EQ(c.targetCrouchWeight, 0) << "sword mode keeps the character upright";
}

TEST_F(OnLand, HoldingJumpCrouchesFirstAndJumpsOnceTheCrouchPassesTheMinimum) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frames(30);  // settle on the floor
  w.hold("Jump", 1);
  int frames = 0;
  // A vertical speed of 1 marks the jump. The limit of 30 frames ends the loop if the jump never
  // fires, and the frame count checked below then fails.
  while (w.body().velocity().y < 1 && frames < 30) {
    // Read before the frame, because the jump is decided on the crouch the previous frame left;
    // the smoothing changes the weight again within the same frame.
    const float crouchBefore = c.currentCrouchWeight;
    w.frame();
    ++frames;
    if (w.body().velocity().y < 1) {
      EXPECT_EQ(c.jumpImpulseCrouch, 1) << "charging at frame " << frames;
      EXPECT_LE(crouchBefore, c.minCrouchWeight);
    } else {
      EXPECT_GT(crouchBefore, c.minCrouchWeight) << "fires once the crouch is deep enough";
      EXPECT_EQ(c.jumpImpulseCrouch, 0);
    }
  }
  EXPECT_GT(frames, 1) << "the first frame only crouches";
  EXPECT_LT(frames, 6);
  EXPECT_NEAR(w.body().velocity().y, c.jumpVelocity, 0.25f);
  EXPECT_TRUE(c.lockJump);
  EXPECT_FLOAT_EQ(c.lastJumpTime, Time::time());
}

TEST_F(OnLand, ReleasingJumpBeforeTheCrouchIsDeepFiresAtOnce) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frames(30);
  press("Jump");
  // The press frame only charges the jump, so the body is still at rest on the floor.
  EXPECT_LT(w.body().velocity().y, 0.1f);
  w.frame();  // released this frame
  EXPECT_FLOAT_EQ(w.body().velocity().y, c.jumpVelocity);
}

TEST_F(OnLand, NoSecondJumpWithinATenthOfASecond) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frames(30);
  // With current and target weight both at 1 the crouch is already deep enough, so the first frame
  // with the button jumps without charging.
  c.currentCrouchWeight = 1;
  c.targetCrouchWeight = 1;
  w.hold("Jump", 1);
  w.frame();
  const float firstJump = c.lastJumpTime;
  ASSERT_FLOAT_EQ(w.body().velocity().y, c.jumpVelocity);
  // Put it back on the floor, ready again, every frame.
  float secondJump = firstJump;
  // Twelve frames are 0.2 s at 60 frames a second. If no second jump comes by then, both times
  // stay equal and the first check below fails.
  for (int i = 0; i < 12 && secondJump == firstJump; ++i) {
    w.self().setPosition({0, 0, 0});
    w.body().setVelocity(Vec3::zero());
    // The position was set on the transform; physics has to take it over before the next frame
    // casts its ground ray.
    Physics::syncTransforms();
    w.frame();
    secondJump = c.lastJumpTime;
  }
  EXPECT_GT(secondJump - firstJump, Character3rdPerson::lockJumpTime);
  // Time moves in whole frames, so the jump can come a little after the lock ends; 2.5 frames are
  // allowed for that.
  EXPECT_LT(secondJump - firstJump, Character3rdPerson::lockJumpTime + 2.5f / 60);
}

TEST_F(OnLand, RisingOrHangingNeitherChargesNorJumps) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frames(30);
  // The feet are still at the floor when the frame begins, so the upward speed alone has to
  // prevent the charge.
  w.body().setVelocity({0, 2, 0});
  w.hold("Jump", 1);
  w.frame();
  EXPECT_EQ(c.jumpImpulseCrouch, 0);
  EXPECT_FALSE(c.lockJump);
}

TEST_F(OnLand, AHardLandingCrouchesFullyInThatFrameAndThenEasesOff) {
  floor();
  Character3rdPerson& c = w.swimmer({0, 0.45f, 0});
  w.frame();
  // The first frame saw the body in the air, as 0.45 is above the ground limit between 0.39 and
  // 0.41. It is put back there because it has fallen a little. At speed 4 a frame of 1/60 s covers
  // about 0.07, which leads to about 0.38, within the limit.
  w.self().setPosition({0, 0.45f, 0});
  w.body().setVelocity({0, -4, 0});
  Physics::syncTransforms();
  w.frame();
  EXPECT_EQ(c.currentLandingCrouch, 1);
  EXPECT_EQ(c.currentCrouchWeight, 1) << "set at once, not smoothed";
  EXPECT_EQ(w.animator().getLayerWeight(1), 1);
  w.frames(90);
  EXPECT_LT(c.currentLandingCrouch, 0.1f);
  EXPECT_LT(c.currentCrouchWeight, 0.1f);
}

TEST_F(OnLand, LaterStepsOfAFrameSeeWhatEarlierStepsSet) {
  // The smoothing of the same frame already pulls toward the swim target the
  // water step set, and the output writes the smoothed weight.
  testing::SwimmerWorld pool;
  pool.water({0, -5, 0}, {20, 10, 20});
  Character3rdPerson& c = pool.swimmer({0, -3, 0});
  c.lastWaterJumpOutTime = -10;  // no jump out lately
  pool.frame();
  EXPECT_TRUE(c.underwater);
  EXPECT_GT(c.currentSwimWeight, 0);
  EXPECT_FLOAT_EQ(pool.animator().getLayerWeight(3), c.currentSwimWeight);

  // While hanging, the ledge step overrides the movement targets that the
  // movement step set from the sticks in the same frame.
  c.dangle = true;
  // With the grip at the body's own position and the jump button held, neither distance nor
  // release ends the hang before the movement targets are checked.
  c.dangleHandPosition = pool.self().position();
  pool.hold("Jump", 1);
  pool.hold("Horizontal", 1);
  pool.frame();
  EXPECT_TRUE(c.dangle);
  EXPECT_EQ(c.targetStrafeInput, 0);
  EXPECT_EQ(c.targetAirWeight, 1);
}

}  // namespace
}  // namespace sea
