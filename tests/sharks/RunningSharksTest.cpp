// The running shark in a small sea: two advance steps a frame while closing
// in, holding within MinDist, facing the boat, and the failure cue when it
// touches the player or crosses the finish line.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/anim.h"
#include "platform/scenes.h"
#include "sharks/RunningSharks.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class RunningShark : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("sharks")};

  void load() { ASSERT_TRUE(engine->scenes().loadNow("running")); }
  SceneObject& shark() { return testing::findOrFail("/Shark"); }
  SceneObject& boat() { return testing::findOrFail("/Boat"); }
  RunningSharks& script() { return *shark().getComponent<RunningSharks>(); }
  Animator& animator() { return *shark().getComponent<Animator>(); }
  float toBoat() { return distance(shark().transform().position(), boat().transform().position()); }
  // How far one frame brings the shark towards the boat.
  float advanceInAFrame() {
    float before = toBoat();
    engine->frame();
    return before - toBoat();
  }
};

TEST_F(RunningShark, ClosesInWithTwoStepsAFrameAndHoldsWithinMinDist) {
  // MinDist is 5; one advance step is MoveSpeed 6 × 1/60 s = 0.1.
  struct Case {
    Vec3 start;
    float firstFrame, secondFrame;
    bool holding;          // after the second frame
    float firstAfterLeaving;  // once the boat has pulled away
  };
  const Case cases[] = {
      {{0, 0, 20}, 0.2f, 0.2f, false, 0.2f},  // far out: twice MoveSpeed
      {{0, 0, 5.15f}, 0.2f, 0, true, 0.1f},   // two steps, then within
      {{0, 0, 5.05f}, 0.1f, 0, true, 0.1f},   // the second step would start within MinDist
      {{0, -3, 4}, 0.1f, 0, true, 0.1f},      // exactly MinDist: one step, then it holds
      {{4, 0, 0}, 0, 0, true, 0.1f},          // within: swims in place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.start.x << " " << c.start.y << " " << c.start.z);
    load();
    shark().transform().setPosition(c.start);
    EXPECT_FALSE(animator().getBool("isSwiming"));

    EXPECT_NEAR(advanceInAFrame(), c.firstFrame, 1e-4f);
    Vec3 toward = boat().transform().position() - shark().transform().position();
    EXPECT_LT(angle(shark().transform().forward(), toward), 0.5f) << "faces the boat, pitching as needed";
    EXPECT_NEAR(advanceInAFrame(), c.secondFrame, 1e-4f);
    EXPECT_EQ(script().isRunning, c.holding);
    EXPECT_TRUE(animator().getBool("isSwiming"));
    EXPECT_FALSE(animator().getBool("isAttacking"));
    EXPECT_FALSE(script().isAttack);

    boat().transform().setPosition({0, 0, -40});
    EXPECT_NEAR(advanceInAFrame(), c.firstAfterLeaving, 1e-4f);
    EXPECT_NEAR(advanceInAFrame(), 0.2f, 1e-4f);
  }
}

TEST_F(RunningShark, DeathOnlyChangesTheAnimation) {
  load();
  script().Death();
  EXPECT_TRUE(animator().getBool("isDead"));
  EXPECT_NEAR(advanceInAFrame(), 0.2f, 1e-4f);
}

TEST_F(RunningShark, TouchingThePlayerOrCrossingTheFinishLineRunsTheFailureCue) {
  struct Case {
    const char* tag;
    bool fails;
  };
  for (Case c : {Case{"SharkFinishLine", true}, Case{"Player", true}, Case{"Boat", false}, Case{"Untagged", false}}) {
    SCOPED_TRACE(c.tag);
    load();
    SceneObject& line = testing::findOrFail("/Line");
    line.setTag(c.tag);
    line.transform().setPosition({0, 0, 15});  // across the shark's way to the boat
    engine.runFor(1);
    EXPECT_EQ(testing::findOrFail("/FailVideo/Sequence").activeSelf(), c.fails);
    if (c.fails) {
      EXPECT_EQ(findPath("/Shark"), nullptr);
    } else {
      ASSERT_NE(findPath("/Shark"), nullptr);
      EXPECT_LT(shark().transform().position().z, 14) << "swam on through";
    }
  }
}

}  // namespace
}  // namespace sea
