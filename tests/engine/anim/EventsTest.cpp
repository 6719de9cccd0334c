// Animation events: a named operation of the object's scripts, once per
// loop of a looping clip and once in all for one that does not loop, with
// its argument; none from layers without weight; a missing receiver is
// logged once.
#include "engine/anim/AnimTest.h"
#include "engine/core/shell/Log.h"
#include "platform/script.h"

namespace sea {
namespace {

class StrokeCounter : public Script {
 public:
  int strokes = 0, done = 0;
  std::vector<int> ticks;
  void Stroke() { ++strokes; }
  void Tick(int value) { ticks.push_back(value); }
  void Done() { ++done; }
  static void describe(TypeInfo<StrokeCounter>& t) {
    t.op("Stroke", &StrokeCounter::Stroke);
    t.op("Tick", &StrokeCounter::Tick);
    t.op("Done", &StrokeCounter::Done);
  }
};
SEA_REGISTER(StrokeCounter);

// Switches its animator to another controller from inside an event.
class ControllerSwitcher : public Script {
 public:
  void Tick(int) { getComponent<Animator>()->setController("loops"); }
  static void describe(TypeInfo<ControllerSwitcher>& t) { t.op("Tick", &ControllerSwitcher::Tick); }
};
SEA_REGISTER(ControllerSwitcher);

class Events : public testing::AnimTest {
 protected:
  Animator& a = animated("events");
  StrokeCounter& counter = a.object().addComponent<StrokeCounter>();
};

TEST_F(Events, ALoopingClipSendsEachEventOncePerLoop) {
  run(3.2);  // strokes at 0.5, 1.5, 2.5; ticks at 0, 1, 2, 3
  EXPECT_EQ(counter.strokes, 3);
  EXPECT_EQ(counter.ticks, (std::vector<int>{7, 7, 7, 7}));
}

TEST_F(Events, AFrameSpanningTwoLoopsSendsTheEventTwice) {
  run(0.1);
  const int before = counter.strokes;
  a.speed = 120;  // one frame of 1/60 s is two loops
  engine->frame();
  EXPECT_EQ(counter.strokes, before + 2);
}

TEST_F(Events, AnEventOnAFrameBoundaryIsSentOnce) {
  for (int i = 0; i < 4; ++i) engine->frame(0.25);  // one frame ends, the next starts, exactly at 0.5
  EXPECT_EQ(counter.strokes, 1);
  EXPECT_EQ(counter.ticks.size(), 1u);
}

TEST_F(Events, AClipThatDoesNotLoopSendsItsEventsOnce) {
  a.play("Once");
  run(3);
  EXPECT_EQ(counter.done, 1);
  EXPECT_EQ(counter.strokes, 0);
}

TEST_F(Events, ALayerWithoutWeightSendsNothing) {
  a.play("Once", 0);
  run(0.2);
  EXPECT_EQ(counter.strokes + int(counter.ticks.size()), 0);  // the "Quiet" layer plays strokes at weight 0
  a.setLayerWeight(1, 0.1f);
  run(1.0);
  EXPECT_EQ(counter.strokes, 1);
}

TEST_F(Events, AnEventNoScriptTakesIsLoggedOnce) {
  a.play("Once");
  run(1.2);
  a.play("Once");
  run(1.2);
  int lines = 0;
  for (const LogLine& l : engine->log().all()) lines += l.text.find("'Nobody' has no receiver") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(counter.done, 2);
}

TEST_F(Events, AnEventMaySwitchTheController) {
  a.object().addComponent<ControllerSwitcher>();
  run(0.6);  // the first frame's Tick switches; the frame's other events still arrive
  EXPECT_EQ(a.controller.name, "loops");
  EXPECT_EQ(counter.ticks.size(), 1u);
  EXPECT_EQ(counter.strokes, 0);
  EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Base.Spin"));
}

}  // namespace
}  // namespace sea
