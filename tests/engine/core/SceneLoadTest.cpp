// Scene files: loading by name and index, refusing broken files whole,
// background loads held at 0.9, objects kept across loads, and cloning.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/shell/Log.h"
#include "engine/core/data/SceneLoader.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "support/CaseNames.h"
#include "support/DemoScripts.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class SceneLoads : public ::testing::Test {
 protected:
  // Each test gets an engine of its own on the demo content, so loads and kept objects don't carry
  // over from one test to the next.
  testing::TestEngine engine{testing::fixture("demo")};
  SceneManager& scenes() { return engine->scenes(); }
};

TEST_F(SceneLoads, NamesMatchWithoutRegardToCase) {
  for (const char* name : {"demo", "DEMO", "Demo", "dEmO"}) {
    ASSERT_TRUE(scenes().loadNow(name)) << name;
    // The name reported is the listed one, not the spelling that was asked for. The index counts
    // from 0 in the same list, so 1 below is "second".
    EXPECT_EQ(activeScene().name, "demo");
    EXPECT_EQ(activeScene().buildIndex, 0);
  }
  ASSERT_TRUE(scenes().loadNow(1));
  EXPECT_EQ(activeScene().name, "second");
}

TEST_F(SceneLoads, AnUnknownSceneLeavesTheCurrentOne) {
  ASSERT_TRUE(scenes().loadNow("second"));
  std::string error;
  EXPECT_FALSE(scenes().loadNow("nowhere", &error));
  // An index outside the list is refused in the same way as an unknown name, by returning false.
  EXPECT_FALSE(scenes().loadNow(7, &error));
  EXPECT_EQ(activeScene().name, "second");
  // The name alone could be right while the contents were already cleared, so an object of the
  // scene is looked up too.
  EXPECT_NE(findPath("/Second"), nullptr);
}

TEST_F(SceneLoads, ADemoRunShowsTimedCallsRoutinesClonesAndDestroys) {
  ASSERT_TRUE(scenes().loadNow("demo"));
  EXPECT_EQ(testing::findOrFail<Text>("/Canvas/Title").text, "鲨鱼海演示");
  // A little past 7 seconds, when the timer is due, so it has rung once by now.
  engine.runFor(7.1);
  auto* timer = &testing::findOrFail<DemoTimer>("/Timer");
  EXPECT_EQ(timer->rings, 1);
  // The allowance of 0.02 s covers a call that comes on the first frame after its time rather than
  // at the exact moment.
  EXPECT_NEAR(timer->rungAtRealTime, 7.0, 0.02);
  EXPECT_GT(testing::findOrFail<DemoRoutine>("/Ticker").ticks, 10);
  EXPECT_EQ(findPath("/Doomed"), nullptr);

  SceneObject* clone = findPath("/Template(Clone)");
  ASSERT_NE(clone, nullptr);
  auto* link = &testing::componentOrFail<DemoLink>(*clone);
  // References are treated by where they lead: one into the copied tree now points to the copy's
  // own part, while one to an object outside it still points to that same object.
  EXPECT_EQ(link->inside.get(), clone->findChild("Part"));
  EXPECT_EQ(link->outside.get(), findPath("/Ticker"));
  EXPECT_EQ(clone->transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(testing::findOrFail(clone->path() + "/Part").tag(), "Player");
}

TEST_F(SceneLoads, KeptObjectsOutliveLoadsAndButtonsRunTheirBindings) {
  ASSERT_TRUE(scenes().loadNow("demo"));
  engine->frame();
  // Makes sure the button is there, so that the false below is the button refusing the press.
  ASSERT_TRUE(testing::findOrFail("/Canvas/Locked").getComponent<Button>());
  EXPECT_FALSE(testing::findOrFail<Button>("/Canvas/Locked").press());
  // True means that the press was accepted, not that its effect has already happened.
  EXPECT_TRUE(testing::findOrFail<Button>("/Canvas/Next").press());
  EXPECT_EQ(activeScene().name, "demo");  // the load happens at the end of the frame
  engine->frame();
  EXPECT_EQ(activeScene().name, "second");
  SceneObject* keeper = findPath("/Keeper");
  ASSERT_NE(keeper, nullptr);
  // It saw the load of its own scene (it listens from onCreate on) and this one.
  EXPECT_EQ(testing::componentOrFail<DemoKeeper>(*keeper).loads, 2);
  // An ordinary object goes with its scene; Keeper is the one carried over.
  EXPECT_EQ(findPath("/Timer"), nullptr);
  std::vector<std::string> roots;
  for (auto* r : sceneRoots()) roots.push_back(r->name());
  // Kept objects come after the roots of the newly loaded scene.
  EXPECT_EQ(roots, (std::vector<std::string>{"Second", "Keeper"}));
}

TEST_F(SceneLoads, ABackgroundLoadIsHeldAtNineTenthsUntilAllowed) {
  ASSERT_TRUE(scenes().loadNow("demo"));
  auto load = loadSceneAsync("SECOND");
  // Set before the first frame runs. Otherwise the load could finish and switch scenes before the
  // test got to hold it.
  load->setAllowActivation(false);
  float last = 0;
  for (int i = 0; i < 10; ++i) {
    engine->frame();
    // Progress may stand still but must not go back, and while the load is held it may not pass
    // 0.9, however many frames go by.
    EXPECT_GE(load->progress(), last);
    last = load->progress();
    EXPECT_LE(load->progress(), 0.9f);
  }
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(activeScene().name, "demo");
  // Takes effect during the next frame, not inside this call. Then the load is done, progress
  // jumps to 1 and the new scene is active.
  load->setAllowActivation(true);
  engine->frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(activeScene().name, "second");
}

TEST_F(SceneLoads, AHeldLoadThatNobodyHoldsNoLongerBlocksTheNext) {
  ASSERT_TRUE(scenes().loadNow("demo"));
  // The handle is a temporary that dies at the end of this statement, so nobody is left who could
  // allow the load. If it stayed in line, the next one would wait for good.
  loadSceneAsync("second")->setAllowActivation(false);  // the handle is dropped at once
  auto next = loadSceneAsync("second");
  engine->frames(5);
  EXPECT_TRUE(next->isDone());
  EXPECT_EQ(activeScene().name, "second");
  EXPECT_TRUE(engine->log().contains("dropped a held scene load of second"));
}

TEST_F(SceneLoads, ABackgroundLoadOfABrokenSceneFailsAndChangesNothing) {
  auto load = loadSceneAsync("missing");
  // The failure is known as soon as the call returns, without running a frame. A failed load is
  // not done either, so code that waits for isDone() alone would go on waiting; it has to ask
  // failed() too.
  EXPECT_TRUE(load->failed());
  EXPECT_FALSE(load->isDone());
}

// ---- refused files ----

struct BrokenCase {
  const char* what;
  // A std::string, because one of the cases holds a NUL byte in the middle.
  std::string json;
  // Where the fault lies, as member names and list indexes counted from 0: /objects/2 is the third
  // object. For text that isn't JSON there is no such place, and this holds "not valid JSON"
  // instead.
  const char* pointer;
  const char* reason;
};
// GoogleTest finds this by the argument's type and prints the short label instead of the whole
// JSON text.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class RefusedFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RefusedFiles, NameThePointerAndTheReason) {
  testing::TestEngine engine;
  SceneBlueprint bp;
  std::string error;
  EXPECT_FALSE(parseScene(GetParam().json, "broken.json", bp, error));
  // The place must follow directly on the file name, while the reason may be anywhere in the
  // message. This keeps a right reason with a wrong place from passing.
  EXPECT_NE(error.find(std::string("broken.json: ") + GetParam().pointer), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The cases go from the text itself to unknown members, wrong types, references, number ranges and
// input that isn't one whole value. In the first, 14 characters are read and the end is met at
// column 15. The layer 4294967301 is 2^32 + 5 and would turn into a harmless-looking 5 if cut to
// 32 bits. 1e39 fits a double but not a float, whose largest value is about 3.4e38. In the case of
// the path "/t" the object exists, but it has no DemoKeeper, which is an error of its own.
INSTANTIATE_TEST_SUITE_P(
    SceneFiles, RefusedFiles,
    ::testing::Values(
        BrokenCase{"bad json", R"({"objects": [ )", "not valid JSON", "line 1, column 15"},
        BrokenCase{"no objects", R"({"things": []})", "/things", "unknown member"},
        BrokenCase{"generator not named in text", R"({"generatedBy": 3, "objects": []})", "/generatedBy",
                   "expected text, got integer"},
        BrokenCase{"nameless", R"({"objects": [{"tag": "Player"}]})", "/objects/0/name", "needs a name"},
        BrokenCase{"unknown type", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
                   "/objects/0/components/0/type", "unknown component type 'Nope'"},
        BrokenCase{"unknown field",
                   R"({"objects": [{"name": "a", "components": [{"type": "Text", "fields": {"txt": "x"}}]}]})",
                   "/objects/0/components/0/fields/txt", "Text has no field 'txt'"},
        BrokenCase{"wrong type",
                   R"({"objects": [{"name": "a", "components": [{"type": "DemoTimer", "fields": {"delay": "soon"}}]}]})",
                   "/objects/0/components/0/fields/delay", "expected number, got text"},
        BrokenCase{"wrong position", R"({"objects": [{"name": "a", "position": [1, 2]}]})", "/objects/0/position",
                   "Vec3"},
        BrokenCase{"dangling path",
                   R"({"objects": [{"name": "a", "components": [{"type": "DemoSpawner", "fields": {"original": "/b"}}]}]})",
                   "/objects/0/components/0/fields/original", "leads nowhere"},
        BrokenCase{"ambiguous root",
                   R"({"objects": [{"name": "b"}, {"name": "b"},
                       {"name": "a", "components": [{"type": "DemoSpawner", "fields": {"original": "/b"}}]}]})",
                   "/objects/2/components/0/fields/original", "ambiguous"},
        BrokenCase{"wrong component at path",
                   R"({"objects": [{"name": "t"}, {"name": "a", "children": [{"name": "b",
                       "components": [{"type": "Button", "fields": {"onClick": [{"target": "/t", "script": "DemoKeeper", "op": "nextScene"}]}}]}]}]})",
                   "/objects/1/children/0/components/0/fields/onClick", "no component of the wanted type"},
        BrokenCase{"bad member deep down",
                   R"({"objects": [{"name": "a"}, {"name": "b", "children": [{"name": "c"}, {"name": "d",
                       "children": [{"name": "e", "components": [{"type": "Text"}, {"type": "Text", "enabled": 1}]}]}]}]})",
                   "/objects/1/children/1/children/0/components/1/enabled", "expected"},
        BrokenCase{"dangling path deep down",
                   R"({"objects": [{"name": "t"}, {"name": "a", "children": [{"name": "x"}, {"name": "y",
                       "components": [{"type": "Text"}, {"type": "DemoSpawner", "fields": {"original": "../z"}}]}]}]})",
                   "/objects/1/children/1/components/1/fields/original", "leads nowhere"},
        BrokenCase{"unknown click op",
                   R"({"objects": [{"name": "k", "components": [{"type": "DemoKeeper"}, {"type": "Button",
                       "fields": {"onClick": [{"target": ".", "script": "DemoKeeper", "op": "fly"}]}}]}]})",
                   "/objects/0/components/1/fields/onClick", "no operation 'fly'"},
        // Numbers past their field's type: refused with the range, never wrapped.
        BrokenCase{"font size past int",
                   R"({"objects": [{"name": "a", "components": [{"type": "Text", "fields": {"fontSize": 2147483648}}]}]})",
                   "/objects/0/components/0/fields/fontSize", "2147483648 is out of range (-2147483648 to 2147483647)"},
        BrokenCase{"font size past int64",
                   R"({"objects": [{"name": "a", "components": [{"type": "Text", "fields": {"fontSize": 1e124}}]}]})",
                   "/objects/0/components/0/fields/fontSize", "1e+124 is out of range"},
        BrokenCase{"layer past int", R"({"objects": [{"name": "a", "layer": 4294967301}]})", "/objects/0/layer",
                   "out of range"},
        BrokenCase{"delay past float",
                   R"({"objects": [{"name": "a", "components": [{"type": "DemoTimer", "fields": {"delay": 1e300}}]}]})",
                   "/objects/0/components/0/fields/delay", "out of range for a single-precision number"},
        BrokenCase{"position past float", R"({"objects": [{"name": "a", "position": [0, 1e39, 0]}]})",
                   "/objects/0/position", "out of range for a single-precision number"},
        // Whole input only.
        BrokenCase{"a NUL and more", std::string("{\"objects\":[]}\0 garbage ]]]", 27), "not valid JSON",
                   "NUL byte"},
        BrokenCase{"text after the scene", R"({"objects": []} {"objects": []})", "not valid JSON", "column 17"},
        BrokenCase{"a field nested past the limit",
                   R"({"objects": [{"name": "a", "components": [{"type": "Text", "fields": {"text": )" +
                       std::string(20000, '[') + std::string(20000, ']') + "}}]}]}",
                   "not valid JSON", "nest deeper than 256"}),
    testing::NamedByPrint());

TEST(RefusedFiles, LeaveTheCurrentSceneWhole) {
  // Declared before the engine, so it is destroyed after it: the files stay in place for as long
  // as the engine may read them.
  testing::TempDir content;
  std::filesystem::create_directories(content.path() / "scenes");
  // The list of scenes the engine knows; both files below are named in it. Each stream is a
  // temporary, so its file is written and closed by the end of its statement, before the engine is
  // created.
  std::ofstream(content.path() / "scenes" / "build.json") << R"({"scenes": ["good", "bad"]})";
  std::ofstream(content.path() / "scenes" / "good.json") << R"({"objects": [{"name": "Kept"}]})";
  // The first object is sound and the second is not. A loader that created objects as it read
  // would leave New behind before it reached the fault.
  std::ofstream(content.path() / "scenes" / "bad.json")
      << R"({"objects": [{"name": "New"}, {"name": "x", "components": [{"type": "Nope"}]}]})";
  testing::TestEngine engine(content.path());
  ASSERT_TRUE(engine->scenes().loadNow("good"));
  std::string error;
  EXPECT_FALSE(engine->scenes().loadNow("bad", &error));
  // The message gives the file, the place in it and the reason, in the form that parseScene uses.
  EXPECT_NE(error.find("bad.json: /objects/1/components/0/type: unknown component type 'Nope'"), std::string::npos);
  EXPECT_EQ(activeScene().name, "good");
  EXPECT_NE(findPath("/Kept"), nullptr);
  EXPECT_EQ(findPath("/New"), nullptr);
  // Counts the objects in the world, so leftovers that no path leads to would show up as well.
  // Kept is the one that remains.
  EXPECT_EQ(engine->world().objectCount(), 1u);
}

}  // namespace
}  // namespace sea
