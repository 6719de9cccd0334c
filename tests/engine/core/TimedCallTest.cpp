// Timed calls in scaled game time, and routines: what stretches them, what
// keeps them and what ends them.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/time/Routines.h"
#include "engine/core/time/TimerQueue.h"
#include "platform/script.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Drives scripts through a headless engine to pin down two ways of acting later: calls scheduled
// by operation name, and coroutines. Alarm's ring() is found by the string that describe()
// registers and notes the real time it ran; Counter's coroutines raise ticks after their waits.
// Each test builds its own engine first, starts something, runs frames, then checks the counters,
// the log or the engine's timer and routine lists. The two part on deactivation: a timed call
// still fires, while a routine is stopped for good.
class Alarm : public Script {
 public:
  int rings = 0;
  double rungAtReal = -1;
  void ring() {
    ++rings;
    rungAtReal = Time::unscaledTime();
  }
  static void describe(TypeInfo<Alarm>& t) { t.op("ring", &Alarm::ring); }
};
SEA_REGISTER(Alarm);

class Counter : public Script {
 public:
  int ticks = 0;
  bool finished = false;
  Routine everyHalfSecond() {
    for (int i = 0; i < 4; ++i) {
      co_await waitSeconds(0.5f);
      ++ticks;
    }
    finished = true;
  }
  Routine realSecond() {
    co_await waitRealSeconds(1.0f);
    ++ticks;
  }
  Routine whenReady(const bool* flag) {
    // The lambda copies the pointer, not the bool, so the caller's flag must stay alive while the
    // routine waits and can be flipped from outside.
    co_await until([flag] { return *flag; });
    ++ticks;
  }
  Routine failing() {
    co_await nextFrame();
    // Thrown only after a wait, so the fault surfaces while a frame resumes the routine and not
    // inside startRoutine().
    throw std::runtime_error("routine broke");
  }
  static void describe(TypeInfo<Counter>&) {}
};
SEA_REGISTER(Counter);

TEST(TimedCalls, ADelayStretchesWithTheTimeScale) {
  testing::TestEngine engine;
  auto& alarm = createObject("alarm").addComponent<Alarm>();
  Time::setTimeScale(0.1f);
  // 0.7 game seconds at scale 0.1 take 0.7 / 0.1 = 7 real seconds, so nothing rings by 6.9 and one
  // ring has come by 7.1.
  alarm.callLater("ring", 0.7f);
  engine.runFor(6.9);
  EXPECT_EQ(alarm.rings, 0);
  engine.runFor(0.2);
  EXPECT_EQ(alarm.rings, 1);
  EXPECT_NEAR(alarm.rungAtReal, 7.0, 1.0 / 60 + 1e-6);
}

TEST(TimedCalls, RepeatingCallsFireOncePerPeriodUntilCancelled) {
  testing::TestEngine engine;
  auto& alarm = createObject("alarm").addComponent<Alarm>();
  alarm.callRepeating("ring", 1.0f, 0.5f);
  engine.runFor(2.01);  // at 1.0, 1.5 and 2.0
  EXPECT_EQ(alarm.rings, 3);
  EXPECT_TRUE(alarm.isCallPending("ring"));
  alarm.cancelCalls("ring");
  EXPECT_FALSE(alarm.isCallPending());
  // A call left alive would ring four more times here, at 2.5, 3.0, 3.5 and 4.0.
  engine.runFor(2);
  EXPECT_EQ(alarm.rings, 3);
}

TEST(TimedCalls, CallsKeepRunningWhileTheObjectIsInactive) {
  testing::TestEngine engine;
  SceneObject& obj = createObject("alarm");
  auto& alarm = obj.addComponent<Alarm>();
  alarm.callLater("ring", 0.5f);
  obj.setActive(false);
  engine.runFor(1);
  EXPECT_EQ(alarm.rings, 1);
}

TEST(TimedCalls, CallsDieWithTheirScript) {
  testing::TestEngine engine;
  SceneObject& obj = createObject("alarm");
  obj.addComponent<Alarm>().callLater("ring", 0.5f);
  destroy(obj);
  engine.runFor(1);
  // Checks the engine's queue itself: the entry must be gone, not merely skipped when it falls
  // due.
  EXPECT_EQ(engine->timers().size(), 0u);
}

TEST(TimedCalls, AnUnknownOperationIsLoggedAndNotScheduled) {
  testing::TestEngine engine;
  auto& alarm = createObject("alarm").addComponent<Alarm>();
  alarm.callLater("snooze", 0.1f);
  // No frame has run yet, so the name is checked when the call is made, not when the delay ends.
  EXPECT_FALSE(alarm.isCallPending());
  EXPECT_TRUE(engine->log().contains("no operation 'snooze'"));
}

TEST(Routines, WaitInGameTimeAndEnd) {
  testing::TestEngine engine;
  auto& c = createObject("c").addComponent<Counter>();
  Time::setTimeScale(0.5f);
  // At scale 0.5 each half-second wait takes one real second: one tick by 1.99, four by 4.09. The
  // spare 0.09 leaves room for waits that end up to a frame late.
  c.startRoutine(c.everyHalfSecond());
  engine.runFor(1.99);
  EXPECT_EQ(c.ticks, 1);
  engine.runFor(2.1);
  EXPECT_EQ(c.ticks, 4);
  EXPECT_TRUE(c.finished);
  EXPECT_EQ(engine->routines().running(), 0u);
}

TEST(Routines, RealTimeWaitsIgnoreTheTimeScale) {
  testing::TestEngine engine;
  auto& c = createObject("c").addComponent<Counter>();
  Time::setTimeScale(0.1f);
  c.startRoutine(c.realSecond());
  engine.runFor(1.02);
  EXPECT_EQ(c.ticks, 1);
}

TEST(Routines, StopWhenTheirObjectIsDeactivated) {
  testing::TestEngine engine;
  SceneObject& parent = createObject("parent");
  auto& c = createObject("c", &parent).addComponent<Counter>();
  c.startRoutine(c.everyHalfSecond());
  engine.runFor(0.6);
  EXPECT_EQ(c.ticks, 1);
  // Switching off the parent reaches the child's routine, and switching it back on before a frame
  // runs does not revive it. The three remaining ticks would fit in the 3 seconds that follow.
  parent.setActive(false);
  parent.setActive(true);
  engine.runFor(3);
  EXPECT_EQ(c.ticks, 1);
  EXPECT_EQ(engine->routines().running(), 0u);
}

TEST(Routines, WaitForAConditionAndReportFaults) {
  testing::TestEngine engine;
  auto& c = createObject("c").addComponent<Counter>();
  bool ready = false;
  c.startRoutine(c.whenReady(&ready));
  c.startRoutine(c.failing());
  engine->frames(5);
  EXPECT_EQ(c.ticks, 0);
  ready = true;
  // One frame is enough, since the condition is tested again as frames run.
  engine->frame();
  EXPECT_EQ(c.ticks, 1);
  EXPECT_TRUE(engine->log().contains("/c (Counter) routine: routine broke"));
  EXPECT_EQ(engine->routines().running(), 0u);
}

TEST(Routines, CannotStartOnAnInactiveObject) {
  testing::TestEngine engine;
  SceneObject& obj = createObject("c");
  auto& c = obj.addComponent<Counter>();
  obj.setActive(false);
  // 0 is the id that stands for no routine started.
  EXPECT_EQ(c.startRoutine(c.everyHalfSecond()), 0u);
}

}  // namespace
}  // namespace sea
