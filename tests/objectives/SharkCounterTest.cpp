// The shark counter: its display, the kill that meets the target, the kill
// after it that starts the delayed completion, the zero target, and the
// chasing-shark switches.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "objectives/SharkCounter.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class SharkCounterTest : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("hunting")};

  void load(int total) {
    ASSERT_TRUE(engine->scenes().loadNow("counter"));
    counter().totalSharks = total;
    engine->frame();
  }
  SharkCounter& counter() { return testing::findOrFail<SharkCounter>("/Counter"); }
  // A shark's death as the sharks report it.
  void kill() {
    SharkCounter::Counter += 1;
    counter().CountSharks();
    engine->frame();
  }
  std::string shown() { return testing::findOrFail<Text>("/Canvas/Count").text; }
  bool active(const char* path) { return findPath(path) && findPath(path)->activeSelf(); }
};

TEST_F(SharkCounterTest, WhenCreatedItCountsFromZeroWithTheCurrentDestinationOpenAndTheNextClosed) {
  SharkCounter::Counter = 4;  // what an earlier level left behind
  load(3);
  EXPECT_EQ(SharkCounter::Counter, 0);
  EXPECT_TRUE(active("/Current"));
  EXPECT_FALSE(active("/Next"));
  EXPECT_EQ(shown(), "鲨鱼: 0/3");
  kill();
  EXPECT_EQ(shown(), "鲨鱼: 1/3");
}

TEST_F(SharkCounterTest, TheDisplayFollowsTheCountAndNeverShowsMoreThanTheTarget) {
  struct Case {
    int total, kills;
    const char* text;
    bool nextOpen;
  };
  const Case cases[] = {
      {3, 2, "鲨鱼: 2/3", false},
      {3, 3, "鲨鱼: 3/3", true},
      {3, 5, "鲨鱼: 3/3", true},  // held at the target after it is met
      {0, 1, "鲨鱼: 0/0", true},  // the first kill is already above a zero target
      {12, 10, "鲨鱼: 10/12", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    load(c.total);
    for (int i = 0; i < c.kills; ++i) kill();
    EXPECT_EQ(shown(), c.text);
    EXPECT_EQ(active("/Next"), c.nextOpen);
    EXPECT_EQ(SharkCounter::Counter, std::min(c.kills, c.total));
  }
}

TEST_F(SharkCounterTest, MeetingTheTargetOpensTheNextDestinationAndRemovesTheCurrentTwoSecondsLater) {
  load(3);
  for (int i = 0; i < 3; ++i) kill();
  EXPECT_TRUE(active("/Next"));
  EXPECT_TRUE(counter().SharksKilled);
  EXPECT_FALSE(active("/Complete"));
  engine.runFor(1.9);
  EXPECT_NE(findPath("/Current"), nullptr);
  engine.runFor(0.2);
  EXPECT_EQ(findPath("/Current"), nullptr);
  EXPECT_FALSE(active("/Complete"));
}

TEST_F(SharkCounterTest, AKillAfterTheTargetActivatesTheLevelCompletion) {
  load(3);
  for (int i = 0; i < 3; ++i) kill();
  engine.runFor(3);  // the current destination is gone
  kill();
  EXPECT_TRUE(active("/Complete"));
  EXPECT_TRUE(counter().SharksKilled) << "cleared by the repeat, then set again";
  EXPECT_EQ(shown(), "鲨鱼: 3/3");
  engine.runFor(3);  // the removal runs again and finds nothing to remove
  EXPECT_TRUE(active("/Next"));
  EXPECT_FALSE(engine->log().contains("missing reference"));
}

TEST_F(SharkCounterTest, AZeroTargetCompletesOnTheSecondKill) {
  load(0);
  kill();
  EXPECT_FALSE(active("/Complete"));
  kill();
  EXPECT_TRUE(active("/Complete"));
  EXPECT_EQ(shown(), "鲨鱼: 0/0");
}

TEST_F(SharkCounterTest, TheSwitchesTurnEveryChasingSharkOnAndOff) {
  load(3);
  counter().ChasingSharks();
  EXPECT_TRUE(active("/Chaser1"));
  EXPECT_TRUE(active("/Chaser2"));
  counter().ChasingSharksDeActivate();
  EXPECT_FALSE(active("/Chaser1"));
  EXPECT_FALSE(active("/Chaser2"));
  counter().ChaseShark.clear();
  counter().ChasingSharks();
  EXPECT_FALSE(active("/Chaser1"));
}

}  // namespace
}  // namespace sea
