// Steering: straight at a clear goal, the rudder towards a goal off the
// bow, and round a solid reef, but not round a trigger volume.
#include <gtest/gtest.h>

#include "app/bot/Helm.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class HelmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine->scenes().loadNow("reef"));
    engine->frame();
    boat = &testing::findOrFail("/Boat").transform();
  }
  // The boat at `at`, bow to +Z, steered towards `target`.
  HelmOrder order(Vec3 at, Vec3 target) {
    boat->setPosition(at);
    Helm helm;
    return helm.steerTowards(*boat, target, 0);
  }

  testing::TestEngine engine{testing::fixture("bot")};
  Transform* boat = nullptr;
};

TEST_F(HelmTest, AClearGoalAheadIsSteeredStraightAtFullThrottle) {
  HelmOrder o = order({-40, 0.5f, 0}, {-40, 0, 100});
  EXPECT_EQ(o.throttle, 1.0f);
  EXPECT_EQ(o.steer, 0.0f);
}

TEST_F(HelmTest, TheRudderGoesTowardsAGoalOffTheBow) {
  EXPECT_EQ(order({-40, 0.5f, 0}, {60, 0, 0}).steer, 1.0f);     // abeam to starboard: full right
  EXPECT_EQ(order({-40, 0.5f, 0}, {-140, 0, 0}).steer, -1.0f);  // to port: full left
  float slight = order({-40, 0.5f, 0}, {-35, 0, 100}).steer;     // a few degrees right
  EXPECT_GT(slight, 0.0f);
  EXPECT_LT(slight, 1.0f);
}

TEST_F(HelmTest, ASolidReefInTheWayIsSteeredRoundATriggerIsNot) {
  EXPECT_NE(order({0, 0.5f, 0}, {0, 0, 100}).steer, 0.0f) << "the reef lies 20 m ahead";
  EXPECT_EQ(order({60, 0.5f, 0}, {60, 0, 100}).steer, 0.0f) << "the shark zone is a trigger";
  EXPECT_EQ(order({0, 0.5f, 0}, {0, 0, 15}).steer, 0.0f) << "a goal short of the reef";
}

TEST(Headings, AreDegreesFromNorthWrappedTheShortWayRound) {
  EXPECT_FLOAT_EQ(headingOf({0, 0, 1}), 0);
  EXPECT_FLOAT_EQ(headingOf({1, 0, 0}), 90);
  EXPECT_FLOAT_EQ(headingDifference(170, -170), 20);
  EXPECT_FLOAT_EQ(headingDifference(-170, 170), -20);
  EXPECT_FLOAT_EQ(headingDifference(10, 350), -20);
}

}  // namespace
}  // namespace sea
