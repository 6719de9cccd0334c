// The layer collision matrix: what it keeps apart, that it reads back the
// same both ways, that a change ends pairs already touching, and bad layers.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/shell/Log.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

using testing::ContactProbe;

// One run of the falling ball: ignore goes straight to the matrix, landsOnFloor picks which final
// height is checked.
struct FallCase {
  const char* name;
  bool ignore;
  bool landsOnFloor;
};
void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class BallOnLayer8FloorOnLayer9 : public ::testing::TestWithParam<FallCase> {};

TEST_P(BallOnLayer8FloorOnLayer9, LandsUnlessTheLayersIgnoreEachOther) {
  testing::TestEngine engine;
  // Set before floor and ball exist, so the filter holds from their first step. The Colliding case
  // passes false, which must leave the pair solid.
  Physics::ignoreLayerCollision(8, 9, GetParam().ignore);
  testing::ground(0).setLayer(9);
  SceneObject& ball = testing::objectAt("Ball", {0, 1, 0});
  ball.setLayer(8);
  testing::addSphere(ball, 0.5f);
  testing::addBody(ball);
  testing::steps(engine, 100);
  if (GetParam().landsOnFloor) {
    // Floor top at 0 plus the ball's radius of 0.5. A ball that is let through has no floor to
    // stop it and is far below -3 by now.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  } else {
    EXPECT_LT(ball.transform().position().y, -3);
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, BallOnLayer8FloorOnLayer9,
                         ::testing::Values(FallCase{"Colliding", false, true}, FallCase{"Ignored", true, false}),
                         testing::NamedByPrint());

TEST(LayerMatrix, ReadsBackTheSameBothWays) {
  testing::TestEngine engine;
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 7));
  Physics::ignoreLayerCollision(3, 7);
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(3, 7));
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(7, 3));
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 8));
  // The pair was set as (3, 7) and is cleared as (7, 3): one state serves both orders, so either
  // order must undo the other.
  Physics::ignoreLayerCollision(7, 3, false);
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 7));
}

TEST(LayerMatrix, LayersOutsideTheRangeAreRefusedAndLogged) {
  testing::TestEngine engine;
  Physics::ignoreLayerCollision(3, 40);
  EXPECT_TRUE(engine->log().contains("layer 40 is outside 0 … 31"));
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 40));
  // 40 is 32 + 8, so a layer number wrapped to 32 bits would have marked the pair 3 and 8 instead.
  // This checks that the refused call changed no valid pair.
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(3, 8));
}

TEST(LayerMatrix, IgnoringLayersEndsWhatAlreadyTouches) {
  testing::TestEngine engine;
  SceneObject& zone = testing::objectAt("Zone", {0, 0, 0});
  zone.setLayer(10);
  testing::addBox(zone, {2, 2, 2}, true);
  auto& zoneProbe = zone.addComponent<ContactProbe>();
  SceneObject& floor = testing::ground(-1);
  floor.setLayer(9);
  // The ball's lowest point is at -0.5 - 0.5 = -1, the floor's top, and the zone spans -1 to 1. It
  // therefore touches both from the start, one as a collision and one as a trigger.
  SceneObject& ball = testing::objectAt("Ball", {0, -0.5f, 0});
  ball.setLayer(8);
  testing::addSphere(ball, 0.5f);
  testing::addBody(ball);
  auto& ballProbe = ball.addComponent<ContactProbe>();
  testing::steps(engine, 30);
  ASSERT_EQ(zoneProbe.triggerEnter, 1);
  ASSERT_EQ(ballProbe.collisionEnter, 1);

  // Changed between steps, while both pairs are live. The exits are looked for after the next
  // steps, not straight after these calls.
  Physics::ignoreLayerCollision(8, 9);
  Physics::ignoreLayerCollision(8, 10);
  testing::steps(engine, 2);
  EXPECT_EQ(ballProbe.collisionExit, 1);
  EXPECT_EQ(zoneProbe.triggerExit, 1);
  testing::steps(engine, 30);
  EXPECT_LT(ball.transform().position().y, -1.5f);  // through the floor
  // The ball stays inside the zone's box until its centre is below -1.5, so it went on overlapping
  // after the exit. The count still at 1 shows that an ignored pair does not begin again.
  EXPECT_EQ(zoneProbe.triggerEnter, 1);
}

TEST(LayerMatrix, ChangingAnObjectsLayerRefiltersIt) {
  testing::TestEngine engine;
  Physics::ignoreLayerCollision(8, 9);
  testing::ground(0).setLayer(9);
  SceneObject& ball = testing::objectAt("Ball", {0, 0.5f, 0});
  testing::addSphere(ball, 0.5f);
  testing::addBody(ball);
  testing::steps(engine, 20);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  // Only the ball's layer changes here; the matrix has ignored 8 against 9 since the start. The
  // resting contact must be filtered anew for the ball to drop.
  ball.setLayer(8);
  testing::steps(engine, 30);
  EXPECT_LT(ball.transform().position().y, -0.5f);
}

}  // namespace
}  // namespace sea
