// State machines: transitions by condition and by exit time, triggers that
// are taken once, any-state transitions, blends between states, play and
// crossFade.
#include <functional>

#include "engine/anim/AnimTest.h"
#include "engine/core/shell/Log.h"

namespace sea {
namespace {

using StateMachine = testing::AnimTest;

// The tests bring an animator into a known state with parameters, play or crossFade, advance the
// engine by frames or seconds, and then ask layer 0 which state is current and which is next.
// During a blend the state being left still counts as current and the target shows only as next,
// so isCurrent turns true for the target when the blend is over. Parameter changes need a frame
// before a transition can be seen, while play shows its state at once.
bool isCurrent(const Animator& a, const char* state) { return a.getCurrentAnimatorStateInfo(0).isName(state); }

TEST_F(StateMachine, EachConditionModeTakesItsTransition) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> set;
    const char* expected;
  };
  // The row at the threshold shows that the comparison is strict: 0.6 leaves Idle but exactly 0.5
  // does not. The first row shows that the default values satisfy no transition, so each other row
  // moves because of its own setter.
  const Case cases[] = {
      {"nothing set", [](Animator&) {}, "Idle"},
      {"float above", [](Animator& a) { a.setFloat("f", 0.6f); }, "Greater"},
      {"float at the threshold", [](Animator& a) { a.setFloat("f", 0.5f); }, "Idle"},
      {"float below", [](Animator& a) { a.setFloat("f", -0.6f); }, "Less"},
      {"int equal", [](Animator& a) { a.setInt("i", 3); }, "Equals"},
      {"int not equal", [](Animator& a) { a.setInt("i", 1); }, "NotEqual"},
      {"bool true", [](Animator& a) { a.setBool("b", true); }, "If"},
      {"bool false", [](Animator& a) { a.setBool("calm", false); }, "IfNot"},
      {"trigger", [](Animator& a) { a.setTrigger("t"); }, "Trigger"},
      {"trigger reset",
       [](Animator& a) {
         a.setTrigger("t");
         a.resetTrigger("t");
       },
       "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh animator for each row keeps the parameters and state of one case out of the next.
    Animator& a = animated("conditions", c.what);
    c.set(a);
    engine->frame();
    EXPECT_TRUE(isCurrent(a, c.expected));
    destroy(a.object());
  }
}

TEST_F(StateMachine, AStateThatDoesNotLoopLeavesAtItsExitTime) {
  Animator& a = animated("exits");
  run(0.9);
  EXPECT_TRUE(isCurrent(a, "Once"));
  run(0.2);
  EXPECT_TRUE(isCurrent(a, "After"));
}

TEST_F(StateMachine, ALoopingStateReachesItsExitTimeOncePerLoop) {
  Animator& a = animated("exits");
  a.play("Loop");
  // An exit time passed while the condition is false is not made up for later. The next chance is
  // at 1.5, between the checks at 1.4 and 1.6.
  run(0.7);  // past 0.5 of the first loop while "go" is false
  a.setBool("go", true);
  run(0.7);  // 1.4: the condition holds, but the exit time of this loop is still ahead
  EXPECT_TRUE(isCurrent(a, "Loop"));
  run(0.2);  // 1.6
  EXPECT_TRUE(isCurrent(a, "Gated"));
}

// Counts the frames on which layer 0 starts heading for (or enters) `state`.
int entriesInto(testing::TestEngine& engine, const Animator& a, const char* state, int frames) {
  int entries = 0;
  // Only the step from false to true counts, so a blend into the state followed by the state
  // itself is one entry. Starting from false, a state already being entered on the first frame
  // counts too.
  bool was = false;
  for (int i = 0; i < frames; ++i) {
    engine->frame();
    bool now = isCurrent(a, state) || (a.isInTransition(0) && a.getNextAnimatorStateInfo(0).isName(state));
    if (now && !was) ++entries;
    was = now;
  }
  return entries;
}

TEST_F(StateMachine, ATriggerIsTakenOnce) {
  Animator& a = animated("triggers");
  a.setTrigger("Get Hit");
  // At 60 frames a second, 180 frames are three seconds: time for Hit to end and return to Idle,
  // where a trigger still set would be taken again.
  EXPECT_EQ(entriesInto(engine, a, "Hit", 180), 1);
  EXPECT_TRUE(isCurrent(a, "Idle"));
}

TEST_F(StateMachine, ATriggerStaysSetUntilATransitionTestsIt) {
  Animator& a = animated("triggers");
  a.setTrigger("Get Hit");
  engine->frame();
  ASSERT_TRUE(a.isInTransition(0));
  a.setTrigger("Get Hit");  // nothing from Hit tests it: it waits for Idle
  // The blend already under way counts as the first entry, and the trigger that waited for Idle
  // gives the second.
  EXPECT_EQ(entriesInto(engine, a, "Hit", 180), 2);
}

TEST_F(StateMachine, ATransitionBlendsIntoTheNextStateForItsDuration) {
  Animator& a = animated("triggers");
  a.setTrigger("Get Hit");
  engine->frame();
  EXPECT_TRUE(a.isInTransition(0));
  EXPECT_TRUE(isCurrent(a, "Idle"));
  EXPECT_TRUE(a.getNextAnimatorStateInfo(0).isName("Hit"));
  run(0.12);
  EXPECT_FALSE(a.isInTransition(0));
  EXPECT_TRUE(isCurrent(a, "Hit"));
  // A hash of 0 stands for no next state once the blend has ended.
  EXPECT_EQ(a.getNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST_F(StateMachine, AnAnyStateTransitionLeavesEveryStateButDoesNotRestartItsTarget) {
  Animator& a = animated("triggers");
  a.play("Hit");
  a.setBool("isDead", true);
  run(0.3);
  ASSERT_TRUE(isCurrent(a, "Dead"));
  // isDead stays true, so the any-state condition holds on every later frame. A restart would
  // throw the time back, whereas playing on adds 0.5 in half a second.
  const float before = a.getCurrentAnimatorStateInfo(0).normalizedTime;
  run(0.5);
  EXPECT_NEAR(a.getCurrentAnimatorStateInfo(0).normalizedTime, before + 0.5f, 1e-3f);
}

TEST_F(StateMachine, PlayJumpsToAStateAndCrossFadeBlendsIntoOne) {
  Animator& a = animated("sword");
  a.play("Sword Movement", 0, 0.25f);
  EXPECT_TRUE(isCurrent(a, "Stand.Sword Movement"));
  EXPECT_FLOAT_EQ(a.getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  // A state may be named by its last part or by part of its path: Combat.Block finds
  // Stand.Combat.Block, and isName accepts plain Block as well.
  a.crossFade("Combat.Block", 0.5f);
  engine->frame();
  EXPECT_TRUE(a.isInTransition(0));
  EXPECT_TRUE(a.getNextAnimatorStateInfo(0).isName("Stand.Combat.Block"));
  run(0.5);
  EXPECT_TRUE(isCurrent(a, "Block"));
  // Block played on through the blend: 31 frames in.
  EXPECT_NEAR(a.getCurrentAnimatorStateInfo(0).normalizedTime, 31.0f / 60, 1e-3f);
}

TEST_F(StateMachine, AnUnknownStateIsLoggedOnceAndChangesNothing) {
  Animator& a = animated("sword");
  a.play("Sword Movement");
  a.play("Sword Movment");
  // The same wrong name through a second method must not add a second line, and the state set by
  // the valid play stays current.
  a.crossFade("Sword Movment", 0.2f);
  EXPECT_TRUE(isCurrent(a, "Sword Movement"));
  int lines = 0;
  for (const LogLine& l : engine->log().all()) lines += l.text.find("'Sword Movment'") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace sea
