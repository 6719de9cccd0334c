// Rigid bodies: kinematic stop and release, forces in each mode, drag and
// frozen axes, bodies and transforms following each other both ways, and
// thin or fast bodies that do not pass through floors.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

// Gives each behaviour its own engine: objects get colliders and a body, a fixed number of physics
// steps runs, and the transform or body is read back. Expected values rest on a step of 0.02 s, so
// 50 steps are one second. Poses travel both ways, since a step writes the simulated pose to the
// transform, and a transform or child collider moved between steps is taken up by the following
// ones. Bodies feel gravity unless addBody is passed false.
TEST(Bodies, KinematicStopsAMovingBodyAndReleaseLetsItGoFromRest) {
  testing::TestEngine engine;
  SceneObject& boat = testing::objectAt("Boat", {0, 10, 0});
  testing::addBox(boat, {1, 1, 1});
  Rigidbody& body = testing::addBody(boat);
  body.setVelocity({3, 0, 0});
  testing::steps(engine, 10);
  // Ten steps at speed 3 cover 0.6 units, which proves the body was really moving before it is
  // stopped.
  ASSERT_GT(boat.transform().position().x, 0.5f);

  body.isKinematic = true;
  testing::steps(engine, 1);
  // Taken one step after the switch, so the comparison starts once the body is already kinematic.
  const Vec3 held = boat.transform().position();
  testing::steps(engine, 20);
  EXPECT_EQ(boat.transform().position(), held);
  EXPECT_EQ(body.velocity(), Vec3::zero());

  body.isKinematic = false;
  testing::steps(engine, 10);
  const Vec3 now = boat.transform().position();
  EXPECT_FLOAT_EQ(now.x, held.x);  // no speed kept from before the stop
  // Ten steps are 0.2 s, a fall of about 0.196 from rest. Stepwise integration gives about 0.216,
  // which the tolerance admits.
  EXPECT_NEAR(held.y - now.y, 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one step, for 10 units on a 2 kg body
};
// GoogleTest finds this overload by argument type and shows the case's name instead of its raw
// bytes.
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsTheirModeSays) {
  testing::TestEngine engine;
  SceneObject& crate = testing::objectAt("Crate", {0, 0, 0});
  testing::addBox(crate, {1, 1, 1});
  Rigidbody& body = testing::addBody(crate, false);
  body.mass = 2;
  body.angularDrag = 0;
  testing::steps(engine, 1);
  body.addForce({10, 0, 0}, GetParam().mode);
  testing::steps(engine, 1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4);
  // If the force stayed on, the Force case would read 0.2 here instead of 0.1.
  testing::steps(engine, 1);  // a force lasts one step, the rest is kept
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4);
}

// For 10 units on 2 kg over 0.02 s: Force gives 10 / 2 * 0.02 = 0.1 and Acceleration ignores mass,
// 10 * 0.02 = 0.2. Impulse ignores the step length, 10 / 2 = 5, and VelocityChange ignores both,
// 10.
INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 0.1f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 5.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         testing::NamedByPrint());

TEST(Bodies, GravityIsTheWorldsAndABodyMayOptOut) {
  testing::TestEngine engine;
  EXPECT_EQ(Physics::gravity(), (Vec3{0, -9.81f, 0}));
  SceneObject& falling = testing::objectAt("Falling", {0, 10, 0});
  Rigidbody& body = testing::addBody(falling);
  SceneObject& floating = testing::objectAt("Floating", {5, 10, 0});
  testing::addBody(floating, false);
  // Set after both bodies were added, so it must reach existing ones. It has no y part, so the
  // falling body keeps its height and gains 2 units of speed along x in one second.
  Physics::setGravity({2, 0, 0});
  testing::steps(engine, 50);
  EXPECT_NEAR(body.velocity().x, 2, 1e-4);
  EXPECT_NEAR(falling.transform().position().y, 10, 1e-5);
  EXPECT_EQ(floating.transform().position(), (Vec3{5, 10, 0}));
}

TEST(Bodies, DragSlowsByItsShareOfEachStep) {
  testing::TestEngine engine;
  SceneObject& crate = testing::objectAt("Crate", {0, 0, 0});
  Rigidbody& body = testing::addBody(crate, false);
  body.drag = 1;
  body.setVelocity({10, 0, 0});
  testing::steps(engine, 1);
  // One step keeps 1 - 1 * 0.02 of the speed, so 10 becomes 9.8. Exponential decay would give
  // 9.802, outside the tolerance.
  EXPECT_NEAR(body.velocity().x, 9.8f, 1e-4);
}

TEST(Bodies, FrozenAxesStayPut) {
  testing::TestEngine engine;
  SceneObject& puck = testing::objectAt("Puck", {0, 5, 0});
  testing::addSphere(puck, 0.5f);
  Rigidbody& body = testing::addBody(puck);
  // Gravity is still on and a torque is applied below, so both constraints have something to hold
  // against; x stays free and covers about 0.4 units.
  body.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  body.addForce({1, 0, 0}, ForceMode::VelocityChange);
  body.addTorque({0, 50, 0}, ForceMode::VelocityChange);
  testing::steps(engine, 20);
  EXPECT_FLOAT_EQ(puck.transform().position().y, 5);
  EXPECT_GT(puck.transform().position().x, 0.3f);
  EXPECT_EQ(puck.transform().rotation(), Quat::identity());
}

TEST(Bodies, MovingTheTransformTeleportsTheBody) {
  testing::TestEngine engine;
  testing::ground(0);
  SceneObject& crate = testing::objectAt("Crate", {0, 0.5f, 0});
  testing::addBox(crate, {1, 1, 1});
  Rigidbody& body = testing::addBody(crate);
  // Lets the crate settle first, so the move must also set a resting body falling again.
  testing::steps(engine, 30);
  crate.transform().setPosition({5, 3, 0});
  testing::steps(engine, 1);
  EXPECT_NEAR(body.position().x, 5, 1e-5);
  EXPECT_LT(crate.transform().position().y, 3);  // falling from where it was put
  // The fall of 2.5 units takes about 0.7 s; 1.2 s leaves time to come to rest with the centre
  // half a box above the ground.
  testing::steps(engine, 60);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(crate.transform().position().x, 5, 1e-3);
}

TEST(Bodies, ABodyUnderAMovedParentWritesItsWorldPoseBack) {
  testing::TestEngine engine;
  SceneObject& dock = testing::objectAt("Dock", {10, 0, 0});
  dock.transform().setEulerAngles({0, 90, 0});
  // The position is in world space even with a parent. The dock is shifted and turned, so the
  // simulated world pose has to be converted to the parent's frame when it is written back.
  SceneObject& crate = testing::objectAt("Crate", {10, 5, 0}, &dock);
  testing::addBox(crate, {1, 1, 1});
  Rigidbody& body = testing::addBody(crate);
  testing::steps(engine, 10);
  EXPECT_NEAR(crate.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(crate.transform().position().y, body.position().y, 1e-5);
  EXPECT_LT(crate.transform().position().y, 5);
}

TEST(Bodies, MovingAChildColliderReshapesItsBody) {
  testing::TestEngine engine;
  testing::ground(0);
  SceneObject& raft = testing::objectAt("Raft", {0, 0.5f, 0});
  // The raft has no collider of its own; its body takes its shape from the hull below it.
  testing::addBody(raft);
  SceneObject& hull = testing::objectAt("Hull", {0, 0.5f, 0}, &raft);
  testing::addBox(hull, {1, 1, 1});
  testing::steps(engine, 30);
  EXPECT_NEAR(raft.transform().position().y, 0.5f, 0.02f);
  hull.transform().setLocalPosition({0, 1, 0});  // the hull now sits one unit above the raft's origin
  testing::steps(engine, 60);
  // The hull still rests with its centre at 0.5, and the raft's origin is now one unit below that,
  // at -0.5.
  EXPECT_NEAR(raft.transform().position().y, -0.5f, 0.02f);
  EXPECT_NEAR(hull.transform().position().y, 0.5f, 0.02f);
}

TEST(Bodies, KinematicMovePositionPushesWhatIsInTheWay) {
  testing::TestEngine engine;
  testing::ground(0);
  SceneObject& ball = testing::objectAt("Ball", {2, 0.5f, 0});
  testing::addSphere(ball, 0.5f);
  testing::addBody(ball);
  SceneObject& paddle = testing::objectAt("Paddle", {0, 0.5f, 0});
  testing::addBox(paddle, {1, 1, 1});
  Rigidbody& body = testing::addBody(paddle);
  body.isKinematic = true;
  for (int i = 1; i <= 50; ++i) {
    // One target per step, 0.05 apart. The paddle's face is 0.5 ahead of its centre, so it meets
    // the ball's near side at x = 1.5 when i is 20.
    body.movePosition({0.05f * float(i), 0.5f, 0});
    testing::steps(engine, 1);
  }
  EXPECT_NEAR(paddle.transform().position().x, 2.5f, 1e-5);
  // The paddle's face ends at x = 3, so a ball centre beyond that has been pushed ahead, not run
  // through.
  EXPECT_GT(ball.transform().position().x, 3.0f);
}

// Thin or fast bodies meet a floor of triangles, which has no inside to
// catch them, instead of passing it between two steps: one box or one set
// off from the body's centre (Bullet holds it as a compound), dropped from
// low or high, and a small ball shot straight down.
TEST(Bodies, ThinOrFastBodiesDoNotPassThroughAFloorOfTriangles) {
  // After a fall of 30 units a blade moves at about 24 units a second, nearly 0.5 per step, and
  // the shot covers 1.6 per step. Both are far more than the 0.05 thickness, so checking for
  // overlap only at the end of each step could miss the floor.
  const struct {
    const char* what;
    float dropHeight;
    Vec3 boxCenter;
    float downSpeed;
  } cases[] = {{"a blade dropped from 2", 2, {0, 0, 0}, 0},
               {"a blade dropped from 30", 30, {0, 0, 0}, 0},
               {"a blade held at its hilt, dropped from 2", 2, {0, 0, 0.4f}, 0},
               {"a blade held at its hilt, dropped from 30", 30, {0, 0, 0.4f}, 0},
               {"a shot fired down at 80", 1, {0, 0, 0}, 80}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    testing::TestEngine engine;
    SceneObject& floor = testing::objectAt("Floor", {0, 0, 0});
    // Two triangles sharing a diagonal form a flat 40 by 40 sheet at y = 0.
    floor.addComponent<MeshCollider>().setMesh({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}},
                                               {0, 1, 2, 0, 2, 3});
    SceneObject& blade = testing::objectAt("Blade", {0, k.dropHeight, 0});
    // Both shapes are 0.05 high and the offset centre shifts only along z, so one resting height
    // of 0.025 serves every case.
    BoxCollider& box = testing::addBox(blade, k.downSpeed > 0 ? Vec3{0.05f, 0.05f, 0.05f} : Vec3{0.2f, 0.05f, 1});
    box.center = k.boxCenter;
    testing::addBody(blade).setVelocity({0, -k.downSpeed, 0});
    // Four seconds; the longest drop needs about 2.5 of them.
    testing::steps(engine, 200);
    EXPECT_NEAR(blade.transform().position().y, 0.025f, 0.06f) << "resting on the floor";
  }
}

}  // namespace
}  // namespace sea
