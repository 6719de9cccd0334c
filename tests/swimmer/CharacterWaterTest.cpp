// The swimmer in the water: judging under water by the footprint and the
// surface above the judging point, drag and gravity, swimming up and down,
// floating up when left alone, jumping out near the surface, and grabbing,
// hanging from and climbing a ledge.
#include <gtest/gtest.h>

#include "SwimmerWorld.h"
#include "engine/core/shell/Log.h"

namespace sea {
namespace {

// Water from y = -10 up to a surface at y = 0, over x and z in -10 … 10.
struct Pool {
  // Each Pool owns a complete world, so a test can build one per case next to the one its fixture
  // brings. The constructor adds only the water; the helpers place the swimmer, and a ledge goes
  // in before it.
  testing::SwimmerWorld w;
  Pool() { w.water({0, -5, 0}, {20, 10, 20}); }
  Character3rdPerson& swimmerAt(Vec3 at) {
    Character3rdPerson& c = w.swimmer(at);
    // The swim layer is not forced on within a second of a jump out. Ten seconds before time 0
    // keeps that rule out of the first frames.
    c.lastWaterJumpOutTime = -10;
    return c;
  }
  // Holds the swimmer where it is (the body neither falls nor drifts).
  void still(Vec3 at) {
    w.self().setPosition(at);
    w.body().setVelocity(Vec3::zero());
    Physics::syncTransforms();
  }
  // A ledge whose top lies `above` over the swimmer's origin at (0, -1.5, 0),
  // its wall 0.5 ahead; `depth` deep.
  Character3rdPerson& atLedge(float above, float depth = 5) {
    // The block is 5 high and `depth` deep, so its centre lies 2.5 under the top and half the
    // depth behind the front face at z = 0.5. For `above` 1.2 the top is at -0.3 and the centre at
    // y = -2.8, z = 3.
    const float top = -1.5f + above;
    w.block("Ledge", {0, top - 2.5f, 0.5f + depth / 2}, {6, 5, depth});
    return swimmerAt({0, -1.5f, 0});
  }
  // The same, grabbed with the jump button, which stays held.
  Character3rdPerson& hangingAt(float above, float depth = 5) {
    Character3rdPerson& c = atLedge(above, depth);
    w.hold("Jump", 1);
    w.frame();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed grab is reported
    // but the test goes on.
    EXPECT_TRUE(c.dangle);
    return c;
  }
};

// Inheriting from Pool makes its world and helpers direct members of every test. Both suite names
// stand for this one type, and gtest constructs it anew for each test.
class InWater : public ::testing::Test, protected Pool {};
using AtALedge = InWater;

TEST_F(InWater, UnderTheSurfaceInsideTheFootprintTheBodySwims) {
  Character3rdPerson& c = swimmerAt({0, -3, 0});
  w.frame();
  // The depth is judged at a point above the origin, not at the origin. As the surface is at y =
  // 0, the distance up to it is minus the height of that point.
  const float judge = -3 + c.characterWaterLevelHeight;
  EXPECT_TRUE(c.underwater);
  EXPECT_NEAR(c.waterSurfaceDistance, -judge, 1e-3f);
  EXPECT_EQ(c.targetSwimWeight, 1);
  EXPECT_EQ(w.body().drag, c.waterDrag);
  EXPECT_FALSE(w.body().useGravity);

  // Out of the water again: dry land rules.
  w.self().setPosition({0, 1, 0});
  Physics::syncTransforms();
  w.frame();
  EXPECT_FALSE(c.underwater);
  EXPECT_EQ(c.targetSwimWeight, 0);
  EXPECT_EQ(w.body().drag, 0);
  EXPECT_TRUE(w.body().useGravity);
}

TEST_F(InWater, OutsideTheFootprintIsDryLandEvenBelowTheSurfaceLevel) {
  const struct {
    Vec3 at;
    bool underwater;
  } cases[] = {{{9.9f, -3, 0}, true}, {{10.1f, -3, 0}, false}, {{0, -3, -10.1f}, false}, {{0, 0.5f, 0}, false}};
  // 9.9 and 10.1 lie on either side of the pool's edge at 10. The last case is inside the
  // footprint but above the surface, so each condition fails on its own once.
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.at.x << " " << k.at.y << " " << k.at.z);
    testing::SwimmerWorld world;
    world.water({0, -5, 0}, {20, 10, 20});
    Character3rdPerson& c = world.swimmer(k.at);
    world.frame();
    EXPECT_EQ(c.underwater, k.underwater);
  }
}

TEST(DryWater, AWaterObjectWithoutAColliderIsSkipped) {
  testing::SwimmerWorld w;
  createObject("Puddle").setTag("Water");
  Character3rdPerson& c = w.swimmer({0, -3, 0});
  w.frame();
  EXPECT_EQ(c.waterObjects.size(), 1u);
  EXPECT_FALSE(c.underwater);
  // The object is still listed among the waters, so its absent collider has to be checked for
  // before use; otherwise the log would show the message.
  EXPECT_FALSE(w.engine->log().contains("missing reference"));
}

TEST_F(InWater, JumpAndCrouchSwimUpAndDownAndTogetherCancel) {
  Character3rdPerson& c = swimmerAt({0, -5, 0});
  const struct {
    float jump, crouch, input;
  } cases[] = {{1, 0, 1}, {0, 1, -1}, {1, 1, 0}, {0, 0, 0}};
  for (const auto& k : cases) {
    w.hold("Jump", k.jump);
    w.hold("Fire3", k.crouch);
    // Takes away the speed and the drift of the previous case, so the velocity checked below comes
    // from this case alone.
    still({0, -5, 0});
    w.frame();
    EXPECT_EQ(c.targetSwimVerticalInput, k.input);
    EXPECT_LT(w.body().velocity().y, 0.5f) << "deep down, jump swims rather than jumps out";
  }
}

// Left alone deep down the body floats up, gently, until its judging point
// rests just under the surface, and stays there under water without
// bobbing out; swimming down holds it down.
TEST_F(InWater, LeftAloneDeepDownTheBodyFloatsUpToRestJustUnderTheSurface) {
  Character3rdPerson& c = swimmerAt({0, -6, 0});
  w.frame();
  float fastest = 0;
  int outOfWater = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    w.frame();
    fastest = std::max(fastest, w.body().velocity().y);
    outOfWater += !c.underwater;
  }
  EXPECT_NEAR(c.waterSurfaceDistance, Character3rdPerson::floatDepth, 0.02f);
  EXPECT_LE(fastest, Character3rdPerson::maxFloatSpeed + 1e-4f);
  EXPECT_EQ(outOfWater, 0) << "frames out of the water";

  w.hold("Fire3", 1);
  w.frames(120);
  w.hold("Fire3", 0);
  EXPECT_GT(c.waterSurfaceDistance, Character3rdPerson::floatDepth + 0.3f) << "swimming down";
  w.frame();
  EXPECT_GT(w.body().velocity().y, 0) << "and up again once let go";
}

TEST_F(InWater, NearTheSurfaceHoldingJumpJumpsOutEveryFrameUntilOut) {
  Character3rdPerson& c = swimmerAt({0, -1, 0});
  w.frame();
  // The judging point 0.9 below the surface.
  const float y = -0.9f - c.characterWaterLevelHeight;
  still({0, y, 0});
  w.hold("Jump", 1);
  w.frame();
  EXPECT_NEAR(c.waterSurfaceDistance, 0.9f, 0.01f);
  EXPECT_FLOAT_EQ(w.body().velocity().y, c.waterJumpOutVelocity);
  // Without drag the water does not slow the jump that was just set.
  EXPECT_EQ(w.body().drag, 0);
  EXPECT_FLOAT_EQ(c.lastWaterJumpOutTime, Time::time());
  int frames = 0;
  // The count is only raised while the body is still under water, and it ends the loop if the jump
  // never carries it out.
  while (c.underwater && frames++ < 60) {
    w.frame();
    if (c.underwater) {
      // The velocity is set anew in each frame under water, so it stays exactly equal instead of
      // falling off with gravity.
      EXPECT_FLOAT_EQ(w.body().velocity().y, c.waterJumpOutVelocity);
    }
  }
  EXPECT_FALSE(c.underwater) << "the jump carries the judging point out";
  // Within a second of the jump the swim layer is not forced back on.
  still({0, y, 0});
  w.hold("Jump", 0);
  w.frame();
  EXPECT_TRUE(c.underwater);
  EXPECT_EQ(c.targetSwimWeight, 0);
}

TEST_F(AtALedge, ALedgeAtLeastOneAboveTheOriginIsGrabbedWithJump) {
  const struct {
    float above;
    bool grabs;
  } cases[] = {{1.01f, true}, {0.99f, false}, {1.6f, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.above);
    Pool world;
    Character3rdPerson& c = world.atLedge(k.above);
    world.w.frame();
    EXPECT_FALSE(c.dangle) << "not without the jump button";
    world.w.hold("Jump", 1);
    // The body could move during the frame without the button. The first two cases are only 0.01
    // from the limit of 1, so it has to be put back exactly before the press.
    world.still({0, -1.5f, 0});
    world.w.frame();
    EXPECT_EQ(c.dangle, k.grabs);
    // Without a grab there is no grip on the wall to compare.
    if (!k.grabs) continue;
    EXPECT_NEAR(c.dangleHandPosition.z, 0.5f, 1e-3f) << "the grip moves onto the wall";
    EXPECT_NEAR(c.dangleHandPosition.y, -1.5f + k.above, 1e-3f);
    EXPECT_LT(c.currentSwimWeight, 0.01f) << "switched off at once (the smoothing then only carries its old speed)";
  }
}

TEST_F(AtALedge, HangingHoldsTheBodyTurnsItToTheWallAndLettingGoSwimsAgain) {
  Character3rdPerson& c = atLedge(1.2f);
  // Body and camera share the same yaw, so there is no turn toward the camera to make; the turn to
  // the wall has to come from hanging.
  w.self().setRotation(Quat::euler(0, 30, 0));
  w.camera->transform().setRotation(Quat::euler(0, 30, 0));
  w.hold("Jump", 1);
  w.frame();
  ASSERT_TRUE(c.dangle);
  w.hold("Horizontal", 1);
  w.frames(60);
  EXPECT_TRUE(c.dangle);
  EXPECT_EQ(w.body().velocity(), Vec3::zero());
  EXPECT_EQ(c.targetStrafeInput, 0);
  EXPECT_EQ(c.targetSwimWeight, 0);
  EXPECT_EQ(c.targetAirWeight, 1);
  EXPECT_EQ(c.targetHoldSwordWeight, 0);
  EXPECT_LT(angle(w.self().forward(), Vec3::forward()), 2) << "faces the wall";
  // The offset is given in the body's own axes and has to be turned by its rotation before it is
  // added to the grip in the world.
  const Vec3 hand = c.dangleHandPosition + w.self().rotation() * c.danglePositionOffset;
  EXPECT_LT(distance(c.rightHand->position(), hand), 0.1f) << "the right hand holds the grip";

  w.hold("Jump", 0);
  w.frame();
  EXPECT_FALSE(c.dangle) << "letting go drops back into the water in the same frame";
  EXPECT_EQ(c.targetSwimWeight, 1);
  EXPECT_EQ(c.targetAirWeight, 0);
}

TEST_F(AtALedge, DriftingFarFromTheGripLetsGo) {
  Character3rdPerson& c = hangingAt(1.2f);
  // The grip is moved instead of the body. Jump is still held, so only the distance can end the
  // hang.
  c.dangleHandPosition = w.self().position() + Vec3{0, 0, 3.1f};
  w.frame();
  EXPECT_FALSE(c.dangle);
  EXPECT_GT(c.currentSwimWeight, 0.99f) << "back to swimming at once";
}

TEST_F(AtALedge, PushingForwardClimbsOntoTheLedgeInOnePointEightSeconds) {
  Character3rdPerson& c = hangingAt(1.2f);
  w.frames(30);
  ASSERT_TRUE(c.dangle);
  w.hold("Vertical", 1);
  w.frame();
  ASSERT_TRUE(c.climb);
  EXPECT_FALSE(c.dangle);
  EXPECT_TRUE(w.animator().getBool("Climb"));
  // The ledge's top is at -1.5 + 1.2 = -0.3, and the character is to stand on it.
  EXPECT_NEAR(c.standPositionAfterClimb.y, -0.3f, 1e-3f);
  EXPECT_LE(distance(c.standPositionAfterClimb, c.dangleHandPosition), 1.5f);
  // Once begun, the climb no longer needs either button.
  w.hold("Jump", 0);
  w.hold("Vertical", 0);
  const Vec3 start = w.self().position();
  // 0.4 of 1.8 s is 0.72 s. The small 1e-4 keeps rounding at that limit from checking one frame
  // too many, when the body may already move.
  while (Time::time() - c.climbStartTime <= 0.4f * Character3rdPerson::totalClimbTime - 1e-4f) {
    EXPECT_LT(distance(w.self().position(), start), 0.05f) << "the first 0.72 s only play the animation";
    w.frame();
  }
  while (c.climb && Time::time() - c.climbStartTime < 2) w.frame();
  EXPECT_FALSE(c.climb);
  EXPECT_GT(Time::time() - c.climbStartTime, Character3rdPerson::totalClimbTime);
  // The climb ends in the first frame past its full time, so at most one frame, plus half a frame
  // of tolerance, is allowed on top.
  EXPECT_LT(Time::time() - c.climbStartTime, Character3rdPerson::totalClimbTime + 1.5f / 60);
  EXPECT_FALSE(w.animator().getBool("Climb"));
  EXPECT_LT(distance(w.self().position(), c.standPositionAfterClimb), 0.1f);
}

TEST_F(AtALedge, WithNowhereToStandPushingForwardKeepsHanging) {
  Character3rdPerson& c = hangingAt(1.2f, 0.3f);  // a plank too narrow to stand on
  // Jump stays held from hangingAt(), so the hang goes on when the climb finds no place to stand.
  w.hold("Vertical", 1);
  w.frames(20);
  EXPECT_TRUE(c.dangle);
  EXPECT_FALSE(c.climb);
}

}  // namespace
}  // namespace sea
