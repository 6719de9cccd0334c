// Collision phases: both sides hear a ball landing, with contact points,
// normals facing each side, the impulse and the speed of the impact; Stay
// while it rests, one Exit when it is lifted away; no collisions without a
// dynamic body.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"

namespace sea {
namespace {

using testing::ContactProbe;

// Drops a ball onto a static floor, with a ContactProbe on each side, and checks what both
// recorded at landing, at rest, on separation and after sleep. SetUp builds the pair once the
// engine member exists; the tests advance it in steps of 0.02 s and then read the probes. Two
// standalone tests build their own scenes for a kinematic crate and for two dynamic balls. The
// step counts are chosen from fall and travel times, so changing a height or speed means working
// them out again.
class LandingBall : public ::testing::Test {
 protected:
  void SetUp() override {
    floor = &testing::ground(0);
    floorProbe = &floor->addComponent<ContactProbe>();
    ball = &testing::objectAt("Ball", {0, 2, 0});
    testing::addSphere(*ball, 0.5f);
    testing::addBody(*ball);
    ballProbe = &ball->addComponent<ContactProbe>();
  }
  testing::TestEngine engine;
  SceneObject* floor = nullptr;
  SceneObject* ball = nullptr;
  ContactProbe* floorProbe = nullptr;
  ContactProbe* ballProbe = nullptr;
};

TEST_F(LandingBall, BothSidesHearTheLandingWithNormalsFacingThemselves) {
  // 60 steps are 1.2 s. The fall of 1.5 units takes about 0.55 s, or 28 steps, which leaves just
  // over 30 resting steps for the Stay count below.
  testing::steps(engine, 60);
  ASSERT_EQ(ballProbe->collisionEnter, 1);
  ASSERT_EQ(floorProbe->collisionEnter, 1);
  EXPECT_EQ(ballProbe->calls.front(), "CollisionEnter Ground");
  EXPECT_EQ(floorProbe->calls.front(), "CollisionEnter Ball");
  EXPECT_GT(ballProbe->collisionStay, 30);

  // The probe appends collision data in call order, so the front entry belongs to the Enter call
  // and holds the impact, not a later resting contact.
  const Collision& onBall = ballProbe->collisions.front();
  const Collision& onFloor = floorProbe->collisions.front();
  EXPECT_EQ(onBall.collider, floor->getComponent<BoxCollider>());
  // The floor has a collider but no Rigidbody, so the ball's side gets null here.
  EXPECT_EQ(onBall.rigidbody, nullptr);
  EXPECT_EQ(onFloor.rigidbody, ball->getComponent<Rigidbody>());
  ASSERT_FALSE(onBall.contacts.empty());
  for (const ContactPoint& p : onBall.contacts) {
    EXPECT_NEAR(p.normal.y, 1, 1e-3);  // from the floor towards the ball
    EXPECT_NEAR(p.point.y, 0, 0.05);
    EXPECT_EQ(p.thisCollider, ball->getComponent<SphereCollider>());
  }
  ASSERT_FALSE(onFloor.contacts.empty());
  EXPECT_NEAR(onFloor.contacts.front().normal.y, -1, 1e-3);
  // The ball fell 1.5 units: about 5.4 units/s down when it struck.
  EXPECT_NEAR(onBall.relativeVelocity.y, -5.4f, 0.3f);
  // Relative velocity is the receiver's own velocity minus the other's, so the two sides see
  // opposite signs.
  EXPECT_NEAR(onFloor.relativeVelocity.y, 5.4f, 0.3f);
  EXPECT_GT(onBall.impulse.y, 0);
  EXPECT_NEAR(onBall.impulse.y, -onFloor.impulse.y, 1e-4);
}

TEST_F(LandingBall, LiftingTheBallOffEndsThePairOnce) {
  testing::steps(engine, 60);
  ball->transform().setPosition({0, 10, 0});
  // Two steps are enough to report the Exit, while the ball drops only about a centimetre from y =
  // 10 and cannot land again.
  testing::steps(engine, 2);
  EXPECT_EQ(ballProbe->collisionExit, 1);
  EXPECT_EQ(floorProbe->collisionExit, 1);
  EXPECT_EQ(ballProbe->calls.back(), "CollisionExit Ground");
  EXPECT_TRUE(ballProbe->collisions.back().contacts.empty());
}

TEST_F(LandingBall, RestingBallFallsAsleepAndWakesWhenItsFloorGoes) {
  testing::steps(engine, 250);
  EXPECT_TRUE(ball->getComponent<Rigidbody>()->isSleeping());
  const float restingY = ball->transform().position().y;
  EXPECT_NEAR(restingY, 0.5f, 0.02f);
  // Nothing touches the ball itself: losing its support has to wake it. In the 20 steps (0.4 s)
  // that follow, free fall covers about 0.8 units, past the 0.5 checked.
  floor->setActive(false);
  testing::steps(engine, 20);
  EXPECT_FALSE(ball->getComponent<Rigidbody>()->isSleeping());
  EXPECT_LT(ball->transform().position().y, restingY - 0.5f);
}

// Who hears a pair is worked out again when scripts come and go: a script
// added to a resting ball hears the contact go on (with its points), not
// begin; switched off it hears nothing, switched on again it hears again.
TEST(CollisionPhases, AScriptAddedMidContactHearsItGoOn) {
  testing::TestEngine engine;
  testing::ground(0);
  SceneObject& ball = testing::objectAt("Ball", {0, 0.6f, 0});
  testing::addSphere(ball, 0.5f);
  testing::addBody(ball);
  testing::steps(engine, 60);
  auto& late = ball.addComponent<ContactProbe>();
  testing::steps(engine, 2);
  EXPECT_EQ(late.collisionEnter, 0);
  ASSERT_GE(late.collisionStay, 1);
  EXPECT_FALSE(late.collisions.back().contacts.empty());
  late.setEnabled(false);
  const int stays = late.collisionStay;
  testing::steps(engine, 2);
  EXPECT_EQ(late.collisionStay, stays);
  late.setEnabled(true);
  testing::steps(engine, 1);
  EXPECT_EQ(late.collisionStay, stays + 1);
}

TEST(CollisionPhases, KinematicAgainstStaticIsNoCollision) {
  testing::TestEngine engine;
  auto& floorProbe = testing::ground(0).addComponent<ContactProbe>();
  // The crate's underside is at 0.4 - 0.5 = -0.1, inside the floor, so an empty call list cannot
  // come from the two being apart.
  SceneObject& crate = testing::objectAt("Crate", {0, 0.4f, 0});
  testing::addBox(crate, {1, 1, 1});
  testing::addBody(crate).isKinematic = true;
  testing::steps(engine, 10);
  EXPECT_TRUE(floorProbe.calls.empty());
}

// A kinematic crate resting on the floor is let go: from then on the floor
// holds it up and both hear it land, although the pair began while nothing
// was told of it.
TEST(CollisionPhases, AKinematicCrateMadeDynamicOnTheFloorLandsOnIt) {
  testing::TestEngine engine;
  auto& floorProbe = testing::ground(0).addComponent<ContactProbe>();
  SceneObject& crate = testing::objectAt("Crate", {0, 0.52f, 0});
  testing::addBox(crate, {1, 1, 1});
  Rigidbody& body = testing::addBody(crate);
  body.isKinematic = true;
  auto& crateProbe = crate.addComponent<ContactProbe>();
  testing::steps(engine, 10);
  ASSERT_TRUE(floorProbe.calls.empty());

  body.isKinematic = false;
  testing::steps(engine, 60);
  EXPECT_EQ(floorProbe.collisionEnter, 1);
  EXPECT_EQ(crateProbe.collisionEnter, 1);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f) << "it stands on the floor, not in it";
}

TEST(CollisionPhases, TwoDynamicBodiesHearEachOther) {
  testing::TestEngine engine;
  SceneObject& a = testing::objectAt("A", {-2, 0, 0});
  testing::addSphere(a, 0.5f);
  // Without gravity both stay on the x axis. The gap of 4 - 0.5 - 0.5 = 3 units closes at 8
  // units/s in about 0.38 s, well within the 40 steps (0.8 s). Had they passed through, A would
  // end near x = 1.2 and B near -1.2.
  testing::addBody(a, false).setVelocity({4, 0, 0});
  auto& aProbe = a.addComponent<ContactProbe>();
  SceneObject& b = testing::objectAt("B", {2, 0, 0});
  testing::addSphere(b, 0.5f);
  testing::addBody(b, false).setVelocity({-4, 0, 0});
  auto& bProbe = b.addComponent<ContactProbe>();
  testing::steps(engine, 40);
  EXPECT_EQ(aProbe.collisionEnter, 1);
  EXPECT_EQ(bProbe.collisionEnter, 1);
  EXPECT_NEAR(aProbe.collisions.front().relativeVelocity.x, 8, 0.1);
  // They stopped each other instead of passing through.
  EXPECT_LT(a.transform().position().x, b.transform().position().x);
  EXPECT_LT(std::fabs(a.getComponent<Rigidbody>()->velocity().x), 1);
}

}  // namespace
}  // namespace sea
