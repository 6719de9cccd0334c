// The boat follower: it rides with the hull the vehicle set-up kept, takes
// only the boat's heading, and waits where the boat was while it is off.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/scenes.h"
#include "platform/script.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class Follower : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine->scenes().loadNow("follower"));
    engine->frame();
  }
  void TearDown() override {
    for (auto& line : engine->log().all()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  Transform& at(const char* path) { return testing::findOrFail(path).transform(); }
  void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  }
  testing::TestEngine engine{testing::fixture("setup")};
};

TEST_F(Follower, RidesWithTheFirstHullAndTheOneLeftWhenItIsRemoved) {
  expectNear(at("/Follower").position(), {5, 1, 0});
  EXPECT_NEAR(at("/Follower").eulerAngles().y, 30, 1e-2f);
  at("/Holder/Hull1").translate({0, 0, 10}, Space::World);
  engine->frame();
  expectNear(at("/Follower").position(), at("/Holder/Hull1").position());

  // The hull not chosen is removed: from that frame on the follower takes the other one.
  destroy(testing::findOrFail("/Holder/Hull1"));
  engine->frame();
  expectNear(at("/Follower").position(), {50, 0.4f, 20});
  engine->frame();
  expectNear(at("/Follower").position(), {50, 0.4f, 20});
}

TEST_F(Follower, TakesOnlyTheHeadingSoTheCameraDoesNotRollWithTheBoat) {
  destroy(testing::findOrFail("/Holder/Hull1"));
  engine->frame();
  Vec3 angles = at("/Follower").eulerAngles();
  EXPECT_NEAR(angles.x, 0, 1e-2f);
  EXPECT_NEAR(angles.z, 0, 1e-2f);
  // The heading is the direction the hull's nose points, seen from above.
  Vec3 nose = at("/Holder/Hull2").forward();
  Vec3 ahead = at("/Follower").forward();
  EXPECT_NEAR(ahead.y, 0, 1e-4f);
  EXPECT_GT(dot(ahead, Vec3(nose.x, 0, nose.z).normalized()), 0.9999f);
  // What rides on it keeps its place behind and above the boat.
  expectNear(at("/Follower/Camera").position(), at("/Follower").position() + ahead * -9.0f + Vec3(0, 4, 0));
}

TEST_F(Follower, StaysWhereTheBoatWasWhileTheBoatIsOff) {
  testing::findOrFail("/Holder/Hull1").setActive(false);
  at("/Holder/Hull1").setPosition({-30, 0, 70});
  engine->frame();
  expectNear(at("/Follower").position(), {5, 1, 0});
  testing::findOrFail("/Holder/Hull1").setActive(true);
  engine->frame();
  expectNear(at("/Follower").position(), {-30, 0, 70});
}

}  // namespace
}  // namespace sea
