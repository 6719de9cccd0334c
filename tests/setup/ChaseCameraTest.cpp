// The driving camera, as a player sees it: behind and above the boat at
// rest, lagging on its spring and leading the way when the boat runs, never
// inside an island or below the sea, and straight behind the boat again
// when it comes back on after another camera's shot.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestSupport.h"
#include "platform/script.h"
#include "setup/ChaseCamera.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class Chase : public ::testing::Test {
 protected:
  void SetUp() override {
    boat.transform().setPosition({0, 0.3f, 0});
    chase.target = &boat.transform();
    engine->frame();
  }
  // The angle between where the camera looks and where the boat is, in degrees.
  float offAxis() {
    Vec3 toBoat = (boat.transform().position() - view.transform().position()).normalized();
    return std::acos(std::clamp(dot(toBoat, view.transform().forward()), -1.0f, 1.0f)) * kRad2Deg;
  }
  // Drives the boat straight on at `speed` m/s, turning `turn` degrees a second, for `seconds`.
  void drive(float speed, float turn, float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      Transform& t = boat.transform();
      t.rotate({0, turn / 60, 0});
      t.setPosition(t.position() + t.forward() * (speed / 60));
      engine->frame();
      worstOffAxis = std::max(worstOffAxis, offAxis());
    }
  }

  testing::TestEngine engine;
  SceneObject& boat = createObject("Boat");
  SceneObject& view = createObject("Camera");
  ChaseCamera& chase = view.addComponent<ChaseCamera>();
  float worstOffAxis = 0;
};

TEST_F(Chase, AtRestItSitsBehindAndAboveTheBoatLookingAtIt) {
  Vec3 at = view.transform().position();
  EXPECT_NEAR(at.z, -chase.distance, 1e-3f);
  EXPECT_NEAR(at.y, 0.3f + chase.height, 1e-3f);
  EXPECT_LT(offAxis(), 15);
}

TEST_F(Chase, AtSpeedItLagsOnItsSpringPullsBackAndKeepsTheBoatInViewThroughATurn) {
  drive(12, 0, 0.5f);
  float behind = boat.transform().position().z - view.transform().position().z;
  EXPECT_GT(behind, chase.distance + 12 * chase.speedPullBack * 0.5f) << "further back, the spring trailing";
  // Looking ahead: the point looked at lies beyond the boat.
  Vec3 look = view.transform().position() + view.transform().forward() * 30;
  EXPECT_GT(look.z, boat.transform().position().z);
  drive(12, 60, 4);  // a hard turn, two thirds of a circle
  EXPECT_LT(worstOffAxis, 25) << "the boat never leaves the middle of the view";
  Vec3 fromBoat = view.transform().position() - boat.transform().position();
  EXPECT_LT(dot(Vec3{fromBoat.x, 0, fromBoat.z}.normalized(), boat.transform().forward()), -0.7f)
      << "it comes round behind the boat";
}

TEST_F(Chase, AnIslandBehindTheBoatPushesItInNeverInside) {
  SceneObject& island = testing::objectAt("Island", {0, 0, -7});
  testing::addBox(island, {30, 20, 2});
  Physics::syncTransforms();
  chase.onEnable();  // placed again, as after a cut
  engine->frame();
  float z = view.transform().position().z;
  EXPECT_GT(z, -6 + chase.clearance * 0.4f) << "in front of the island's face, between it and the boat";
  EXPECT_LT(offAxis(), 30);
  // A moving body (a shark) does not push it.
  SceneObject& shark = testing::objectAt("Shark", {0, 2, -4});
  testing::addSphere(shark, 1);
  testing::addBody(shark, false);
  island.setActive(false);
  chase.onEnable();
  engine->frame();
  EXPECT_NEAR(view.transform().position().z, -chase.distance, 1e-2f);
}

TEST_F(Chase, ItNeverGoesBelowTheSeaAndComesBackBehindTheBoatWhenSwitchedOn) {
  chase.height = -5;
  engine->frame();
  EXPECT_GE(view.transform().position().y, chase.lowest);
  chase.height = 3.6f;
  drive(12, 90, 1);
  view.setActive(false);
  boat.transform().setPositionAndRotation({100, 0.3f, 100}, Quat::euler(0, 90, 0));
  view.setActive(true);
  engine->frame();
  EXPECT_NEAR((view.transform().position() - Vec3{100 - chase.distance, 0.3f + chase.height, 100}).length(), 0, 1e-2f);
}

}  // namespace
}  // namespace sea
