// Walking on foot: straight at a clear point, round a solid reef, round a
// hunter that stands in the way (running while it is near), away from one
// that comes too near, and still once there.
#include <gtest/gtest.h>

#include "app/bot/Stride.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class StrideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine->scenes().loadNow("reef"));
    engine->frame();
    player = &testing::findOrFail("/Boat").transform();
  }
  // The player standing at `at`, facing +Z, walking to `target`.
  StrideOrder order(Vec3 at, Vec3 target, std::vector<Vec3> threats = {}) {
    player->setPosition(at);
    Stride stride;
    return stride.walkTowards(*player, target, threats);
  }

  testing::TestEngine engine{testing::fixture("bot")};
  Transform* player = nullptr;
};

TEST_F(StrideTest, AClearPointAheadIsWalkedToStraightWithoutRunning) {
  StrideOrder o = order({-40, 0, 0}, {-40, 0, 100});
  EXPECT_EQ(o.forward, 1.0f);
  EXPECT_EQ(o.look, 0.0f);
  EXPECT_FALSE(o.run);
  EXPECT_GT(order({-40, 0, 0}, {0, 0, 10}).look, 0.0f) << "a point to the right turns the view right";
  EXPECT_LT(order({-40, 0, 0}, {-80, 0, 10}).look, 0.0f) << "and one to the left, left";
}

TEST_F(StrideTest, ASolidReefInTheWayIsWalkedRound) {
  EXPECT_NE(order({0, 0, 18}, {0, 0, 60}).look, 0.0f) << "the reef stands 2 m ahead";
  EXPECT_EQ(order({60, 0, 18}, {60, 0, 60}).look, 0.0f) << "the shark zone is a trigger";
}

TEST_F(StrideTest, AHunterInTheWayIsWalkedRoundAtARun) {
  StrideOrder o = order({-40, 0, 0}, {-40, 0, 100}, {{-40, -0.5f, 8}});
  EXPECT_NE(o.look, 0.0f);
  EXPECT_TRUE(o.run);
  StrideOrder far = order({-40, 0, 0}, {-40, 0, 100}, {{-40, -0.5f, 60}});
  EXPECT_EQ(far.look, 0.0f) << "a hunter far off does not change the way";
  EXPECT_FALSE(far.run);
}

TEST_F(StrideTest, AtThePointThePlayerStandsAndStepsAwayFromAHunterTooNear) {
  StrideOrder there = order({-40, 0, 100}, {-40, 0, 100}, {{-40, 0, 80}});
  EXPECT_EQ(there.forward, 0.0f);
  EXPECT_EQ(there.look, 0.0f);
  StrideOrder behind = order({-40, 0, 100}, {-40, 0, 100}, {{-40, 0, 97}});
  EXPECT_EQ(behind.forward, 1.0f) << "a hunter right behind: straight on, away from it";
  EXPECT_EQ(behind.look, 0.0f);
  StrideOrder ahead = order({-40, 0, 100}, {-40, 0, 100}, {{-40, 0, 103}});
  EXPECT_EQ(ahead.forward, 0.0f) << "one ahead: turn round first";
  EXPECT_NE(ahead.look, 0.0f);
}

}  // namespace
}  // namespace sea
