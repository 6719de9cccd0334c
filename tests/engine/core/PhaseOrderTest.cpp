// The order in which the engine calls script phases, timed calls and
// routines, and which scripts get calls at all.
#include <gtest/gtest.h>

#include "engine/core/shell/Log.h"
#include "platform/script.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// The shared record of calls: the probes append to it in the order in which the engine calls them,
// and the tests compare or filter it. It outlives a single test, so it must be emptied before each
// one.
std::vector<std::string> g_calls;

class PhaseProbe : public Script {
 public:
  // Set by a test after addComponent has returned. On an active object create and enable have been
  // noted by then, under the default "p"; later calls use the new label.
  std::string label = "p";
  void note(const std::string& what) { g_calls.push_back(label + "." + what); }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override {
    note("start");
    // The method is named by text, which works through the operation registered under the same
    // name in describe. A delay of 0 still doesn't run it on the spot: it comes later in the same
    // frame, after onFrame.
    callLater("timed", 0);
    // Runs the routine at once up to its first co_await, so its first note follows directly on
    // "start". The rest waits for the next frame and comes between onFrame and onLateFrame.
    startRoutine(routine());
  }
  void onPhysicsStep() override { note("physics"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onGui() override { note("gui"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void timed() { note("timed"); }
  Routine routine() {
    note("routine-start");
    co_await nextFrame();
    note("routine-resumed");
  }
  static void describe(TypeInfo<PhaseProbe>& t) {
    t.field("label", &PhaseProbe::label);
    t.op("timed", &PhaseProbe::timed);
  }
};
SEA_REGISTER(PhaseProbe);

class Faulty : public Script {
 public:
  int frames = 0;
  void onFrame() override {
    // Counted before the throw, so the number tells how often the engine called, including calls
    // that failed.
    ++frames;
    throw std::runtime_error("boom");
  }
  static void describe(TypeInfo<Faulty>& t) { t.field("frames", &Faulty::frames); }
};
SEA_REGISTER(Faulty);

// A script whose only phase is one it inherits, and one with a single phase.
class CountsFrames : public Script {
 public:
  void onFrame() override { g_calls.push_back("inherited.frame"); }
};
// Overrides nothing itself. If phases were looked for in the class alone and not in its bases, it
// would get no frame calls.
class InheritsFrames : public CountsFrames {
 public:
  static void describe(TypeInfo<InheritsFrames>&) {}
};
SEA_REGISTER(InheritsFrames);
class OnlyGui : public Script {
 public:
  void onGui() override { g_calls.push_back("only.gui"); }
  static void describe(TypeInfo<OnlyGui>&) {}
};
SEA_REGISTER(OnlyGui);

class PhaseOrder : public ::testing::Test {
 protected:
  // The engine member is constructed before this runs, so anything noted while it starts up is
  // dropped as well.
  void SetUp() override { g_calls.clear(); }
  testing::TestEngine engine;
};

TEST_F(PhaseOrder, FirstFramesRunEveryPhaseInTheDocumentedOrder) {
  SceneObject& obj = createObject("probe");
  obj.addComponent<PhaseProbe>();
  // Both calls come from within addComponent, before any frame has run; onStart waits for the
  // first frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.create", "p.enable"}));

  g_calls.clear();
  engine->frame(0.02);  // exactly one physics step
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.start", "p.routine-start", "p.physics", "p.frame", "p.timed",
                                               "p.late", "p.gui"}));
  g_calls.clear();
  engine->frame(0.02);
  // The second frame has no start and no timed call, since each of them happens once, and the
  // routine goes on from where it waited.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.physics", "p.frame", "p.routine-resumed", "p.late", "p.gui"}));
}

TEST_F(PhaseOrder, PhysicsStepsFollowScaledTime) {
  SceneObject& obj = createObject("probe");
  obj.addComponent<PhaseProbe>();
  Time::setTimeScale(0.5f);
  auto physicsSteps = [] { return std::count(g_calls.begin(), g_calls.end(), "p.physics"); };
  engine->frames(60);  // one real second = half a second of game time = 25 steps
  EXPECT_EQ(physicsSteps(), 25);
  g_calls.clear();
  Time::setTimeScale(0.0f);
  engine->frames(60);
  // At scale 0 game time stands still and no steps are due, but frames go on: the 60 real frames
  // below still reach onFrame.
  EXPECT_EQ(physicsSteps(), 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "p.frame"), 60);
}

TEST_F(PhaseOrder, InactiveObjectsWaitForTheirFirstActivation) {
  SceneObject& parent = createObject("parent");
  parent.setActive(false);
  SceneObject& child = createObject("child", &parent);
  child.addComponent<PhaseProbe>();
  engine->frames(3);
  // Even onCreate is held back while an ancestor is off, although the child's own switch is on.
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  parent.setActive(true);
  // Activation makes these calls at once, inside setActive, without waiting for a frame. Switching
  // off does the same with onDisable.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.create", "p.enable"}));
  parent.setActive(false);
  EXPECT_EQ(g_calls.back(), "p.disable");
}

// Scripts that wait through quiet frames to start (their object off, or
// they themselves) start on the first frame after they are switched on.
TEST_F(PhaseOrder, WaitingScriptsStartOnTheFrameAfterTheyAreSwitchedOn) {
  SceneObject& parent = createObject("parent");
  parent.setActive(false);
  // Its onCreate has not run yet, so all its calls carry the label set here.
  createObject("child", &parent).addComponent<PhaseProbe>().label = "inactive";
  auto& disabled = createObject("off").addComponent<PhaseProbe>();
  disabled.label = "disabled";
  // This one has been created and enabled, but it is switched off before the first frame and so
  // has not started.
  disabled.setEnabled(false);
  engine->frames(5);
  auto started = [] {
    std::vector<std::string> out;
    for (const std::string& c : g_calls)
      if (c.ends_with(".start")) out.push_back(c);
    return out;
  };
  // Clears the notes from the quiet frames, so the list below shows just what switching on brought
  // about.
  g_calls.clear();
  disabled.setEnabled(true);
  engine->frame();
  EXPECT_EQ(started(), std::vector<std::string>{"disabled.start"});
  engine->frames(5);
  g_calls.clear();
  parent.setActive(true);
  engine->frame();
  EXPECT_EQ(started(), std::vector<std::string>{"inactive.start"});
  engine->frames(2);
  EXPECT_EQ(started().size(), 1u) << "once";
}

TEST_F(PhaseOrder, ScriptsGetThePhasesTheyOrTheirBasesHave) {
  createObject("a").addComponent<InheritsFrames>();
  createObject("b").addComponent<OnlyGui>();
  engine->frame(0.02);
  // Comparing the whole record shows both that an inherited phase is called and that no other
  // phase adds a note.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"inherited.frame", "only.gui"}));
}

TEST_F(PhaseOrder, DisabledScriptsGetNoFrameCalls) {
  SceneObject& obj = createObject("probe");
  auto& probe = obj.addComponent<PhaseProbe>();
  // One frame while enabled, so the script has started before it is switched off.
  engine->frame();
  probe.setEnabled(false);
  g_calls.clear();
  engine->frames(2);
  EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "p.frame") == g_calls.end());
  probe.setEnabled(true);
  engine->frame();
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "p.frame"), g_calls.end());
}

TEST_F(PhaseOrder, ScriptsAreCalledInCreationOrder) {
  for (const char* label : {"a", "b", "c"}) createObject(label).addComponent<PhaseProbe>().label = label;
  // Drops the create and enable notes, which were made before the labels were set.
  g_calls.clear();
  engine->frame();
  std::vector<std::string> frames;
  for (auto& c : g_calls)
    if (c.ends_with(".frame")) frames.push_back(c);
  EXPECT_EQ(frames, (std::vector<std::string>{"a.frame", "b.frame", "c.frame"}));
}

TEST_F(PhaseOrder, AFaultIsLoggedWithPathAndScriptAndTheFrameGoesOn) {
  SceneObject& root = createObject("Root");
  SceneObject& obj = createObject("Bad", &root);
  auto& faulty = obj.addComponent<Faulty>();
  createObject("good").addComponent<PhaseProbe>();
  engine->frames(3);
  // A throw doesn't switch the script off: it is called again in each of the three frames. It was
  // created before the probe, so the probe's three frames also show that the scripts after it
  // still get their turn.
  EXPECT_EQ(faulty.frames, 3);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "p.frame"), 3);
  EXPECT_TRUE(engine->log().contains("/Root/Bad (Faulty) onFrame: boom"));
}

TEST_F(PhaseOrder, AnEmptyReferenceThrowsAndIsCaughtAtTheScriptEdge) {
  struct Holder {
    Ref<SceneObject> target;
  } holder;
  SceneObject& obj = createObject("target");
  holder.target = &obj;
  EXPECT_EQ(holder.target.get(), &obj);
  destroy(obj);
  EXPECT_TRUE(holder.target);  // destroy waits for the end of the frame
  engine->frame();
  // The reference notices by itself that its object is gone and becomes empty; nobody resets it.
  EXPECT_FALSE(holder.target);
  holder.target.setLabel("target");
  // Going through an empty reference throws an exception that can be caught, where a raw pointer
  // would be undefined behaviour.
  EXPECT_THROW(holder.target->name(), MissingReference);
}

}  // namespace
}  // namespace sea
