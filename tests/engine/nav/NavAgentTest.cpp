// Agents on the arena fixture (see NavQueryTest.cpp): the walker starts at
// (0, 0, −5), south of the wall, with a stopping distance of 1.5.
#include <gtest/gtest.h>

#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/nav.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Sends agents across the arena and checks where they end up, stepping the engine a frame at a
// time. The fixture loads the scene and finds the walker; tests give it a destination and call
// walk(), which holds each frame to the agent's speed and reports where the wall's line was
// crossed. Paths and movement advance only while frames run, so orders are followed by enough
// simulated seconds to finish them. The last test builds two separate engines and compares their
// results exactly.
constexpr Vec3 kNorth{0, 0, 5};

class NavAgents : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal check here keeps the test body from running with a null walker.
    ASSERT_TRUE(engine->scenes().loadNow("arena"));
    walker = &testing::findOrFail<NavMeshAgent>("/Walker");
    ASSERT_NE(walker, nullptr);
  }
  Vec3 position() const { return walker->transform().position(); }
  // Runs frames for `seconds`; answers the x where the walker crossed z = 0 northwards, if it did.
  float walk(double seconds) {
    // Stands for "never crossed" and lies far outside the x values used here, so callers can test
    // for it with a plain comparison.
    float crossedAt = -100;
    for (int i = 0; i < int(seconds * 60); ++i) {
      Vec3 before = position();
      engine->frame();
      Vec3 after = position();
      // Measured on the ground plane only, so a change of height does not count as speed; the
      // small allowance covers rounding.
      EXPECT_LE(Vec3(after.x - before.x, 0, after.z - before.z).length(), walker->speed / 60 + 1e-3f)
          << "faster than its speed";
      // Only south to north counts, and a later crossing replaces an earlier one.
      if (before.z < 0 && after.z >= 0) crossedAt = after.x;
    }
    return crossedAt;
  }

  testing::TestEngine engine{testing::fixture("nav")};
  NavMeshAgent* walker = nullptr;
};

TEST_F(NavAgents, AnAgentWalksThroughTheGapAndStopsWithinItsStoppingDistance) {
  for (float stopping : {0.0f, 1.5f}) {
    SCOPED_TRACE(stopping);
    // The second round begins from the same spot, not from where the first one ended.
    ASSERT_TRUE(walker->warp({0, 0, -5}));
    walker->stoppingDistance = stopping;
    ASSERT_TRUE(walker->setDestination(kNorth));
    EXPECT_TRUE(walker->pathPending() || walker->hasPath());
    // Checks two things at once: a walker that never crossed answers -100 and fails as well as one
    // that crossed away from the gap at the +x end.
    EXPECT_GT(walk(12), 6.0f);
    EXPECT_FALSE(walker->pathPending());
    EXPECT_TRUE(walker->hasPath());
    EXPECT_EQ(walker->pathStatus(), NavMeshPathStatus::Complete);
    // With a stopping distance of 0 this asks for exactly 0, while the measured position below is
    // given a centimetre.
    EXPECT_LE(walker->remainingDistance(), stopping);
    EXPECT_LE(distance(position(), walker->destination()), stopping + 0.01f);
    EXPECT_LT(walker->velocity().lengthSquared(), 0.01f) << "it stands still";
  }
  // With a stopping distance it comes to rest at about that distance, not on the goal.
  EXPECT_GT(distance(position(), walker->destination()), 1.5f - 0.2f);
}

TEST_F(NavAgents, AStoppedAgentHoldsStillKeepingItsPathAndGoesOnWhenReleased) {
  ASSERT_TRUE(walker->setDestination(kNorth));
  walk(1);
  walker->isStopped = true;
  // Gives the walker time to come to rest before its position is taken as the reference.
  walk(2);
  Vec3 held = position();
  walk(1);
  EXPECT_LT(distance(position(), held), 1e-3f);
  EXPECT_LT(walker->velocity().lengthSquared(), 1e-6f);
  EXPECT_TRUE(walker->hasPath());
  // No new destination is given: the path kept through the stop has to carry it the rest of the
  // way.
  walker->isStopped = false;
  walk(10);
  EXPECT_LE(distance(position(), walker->destination()), walker->stoppingDistance + 0.01f);
}

TEST_F(NavAgents, AnAgentSentOutOfReachStopsAsNearAsItGets) {
  EXPECT_FALSE(walker->setDestination({40, 0, 40})) << "no mesh there";
  EXPECT_FALSE(walker->hasPath());
  // Accepted, unlike the point above, because there is mesh at the target; that it can't be
  // reached shows only in the path status.
  ASSERT_TRUE(walker->setDestination({-7, 5, -7}));  // the platform, which nothing leads to
  walk(8);
  EXPECT_EQ(walker->pathStatus(), NavMeshPathStatus::Partial);
  // Still at ground height, so it was not lifted to the platform at y = 5.
  EXPECT_NEAR(position().y, 0, 0.2);
  EXPECT_LT(walker->velocity().lengthSquared(), 0.01f);
  EXPECT_LT(Vec3(position().x + 7, 0, position().z + 7).length(), 3.0f) << "it waits under the platform";
}

TEST_F(NavAgents, MovingTheObjectMovesTheAgentAndOffTheMeshItStandsStill) {
  ASSERT_TRUE(walker->setDestination(kNorth));
  walk(0.5);
  walker->transform().setPosition({8, 0, 6});  // past the wall: no detour needed
  // The -100 of walk() means no crossing, and -50 separates it from any real one.
  EXPECT_LT(walk(3), -50.0f) << "it did not cross the wall's line again";
  EXPECT_LE(distance(position(), walker->destination()), walker->stoppingDistance + 0.01f);

  walker->transform().setPosition({30, 0, 30});
  walk(1);
  // Compared exactly: off the mesh the agent must not nudge its object at all.
  EXPECT_EQ(position(), Vec3(30, 0, 30));
  EXPECT_FALSE(walker->isOnNavMesh());
  // Sixty frames were spent off the mesh, yet the warning may appear only once.
  int warnings = 0;
  for (const LogLine& line : engine->log().all())
    warnings += line.text.find("no navigation mesh near") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(NavAgents, AnAgentTurnsTowardsWhereItWalksUnlessToldNotTo) {
  for (bool turns : {true, false}) {
    SCOPED_TRACE(turns);
    ASSERT_TRUE(walker->warp({0, 0, -5}));
    // Facing +z, a quarter turn away from the eastward goal, so both outcomes are distinct: under
    // 5 degrees off east, or not turned at all.
    walker->transform().setRotation(Quat::identity());
    walker->updateRotation = turns;
    ASSERT_TRUE(walker->setDestination({8, 0, -5}));  // due east, in the open
    walk(1.5);
    float eastward = angle(walker->transform().forward(), Vec3::right());
    if (turns)
      EXPECT_LT(eastward, 5.0f);
    else
      EXPECT_EQ(walker->transform().rotation(), Quat::identity());
  }
}

TEST_F(NavAgents, TwoAgentsMeetingInTheGapStepRoundEachOtherAndBothGetThrough) {
  // The copy is made north of the wall and the original then goes south, so their routes meet head
  // on in the only gap.
  SceneObject& other = instantiate(walker->object(), Vec3{0, 0, 6}, Quat::identity());
  NavMeshAgent& oncoming = *other.getComponent<NavMeshAgent>();
  ASSERT_TRUE(walker->warp({0, 0, -6}));
  // Below the 0.2 tolerance used at the end, so neither can count as arrived by stopping early.
  walker->stoppingDistance = oncoming.stoppingDistance = 0.1f;
  ASSERT_TRUE(walker->setDestination({0, 0, 6}));
  ASSERT_TRUE(oncoming.setDestination({0, 0, -6}));
  float nearest = 100;
  for (int i = 0; i < 15 * 60; ++i) {
    engine->frame();
    nearest = std::min(nearest, distance(position(), other.transform().position()));
  }
  // Two equal agents touch at 2 radii; 1.5 lets them brush past closely but not walk through each
  // other.
  EXPECT_GT(nearest, 1.5f * walker->radius) << "they walked into each other";
  EXPECT_LE(distance(position(), walker->destination()), 0.2f);
  EXPECT_LE(distance(other.transform().position(), oncoming.destination()), 0.2f);
}

// Same scene, same orders: the same positions, to the bit.
TEST(NavAgentRuns, AreRepeatable) {
  // Each call builds its own engine, so nothing carries over from the first run to the second.
  auto run = [] {
    testing::TestEngine engine{testing::fixture("nav")};
    // Not an ASSERT, which returns without a value and so can't be used in a lambda that returns
    // one.
    EXPECT_TRUE(engine->scenes().loadNow("arena"));
    SceneObject& second = instantiate(testing::findOrFail("/Walker"), Vec3{1, 0, -6}, Quat::identity());
    testing::findOrFail<NavMeshAgent>("/Walker").setDestination(kNorth);
    second.getComponent<NavMeshAgent>()->setDestination({1, 0, 6});
    engine.runFor(6);
    // The pair holds copies of the positions, which stay valid after the engine is destroyed on
    // return.
    return std::pair{testing::findOrFail("/Walker").transform().position(), second.transform().position()};
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace sea
