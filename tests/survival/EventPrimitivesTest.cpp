// The hub's event primitives: change listeners only on real changes and in
// order, attempts decided by their one tryer, activities that need a start
// tryer, and the hub's members with their first values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "kits/survival/Events.h"
#include "support/CaseNames.h"
#include "kits/survival/HideSwitchAttribute.h"
#include "kits/survival/PlayerEventHandler.h"
#include "kits/survival/ScriptableSingleton.h"
#include "kits/survival/ShowOnlyAttribute.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// One small scenario with everything it should cause. The calls are compared as a whole list, so a
// missing call, an extra one and a wrong order all fail.
struct PrimitiveCase {
  const char* name;
  // Runs the case and writes what happened to `calls`; answers the last result.
  std::function<bool(std::vector<std::string>& calls)> run;
  std::vector<std::string> expectedCalls;
  bool expectedResult;
  bool warns;  // the activity warning is logged
};
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

// The text is copied into the listener but the list is held by reference, so the list must outlive
// the listener. It does, because the test owns the list and the primitives are local to the case.
std::function<void()> note(std::vector<std::string>& calls, std::string what) {
  return [&calls, what] { calls.push_back(what); };
}

// A listener of a message with a number: notes `who` and the number heard.
std::function<void(float)> noteHeard(std::vector<std::string>& calls, std::string who) {
  // The number is cut to an int so that 7 is noted as "a7"; std::to_string of a float would add
  // six decimals.
  return [&calls, who](float heard) { calls.push_back(who + std::to_string(int(heard))); };
}

// The expected values after each lambda are the calls, the result and whether the activity warning
// is logged, in that order.
const PrimitiveCase kCases[] = {
    {"value: listeners in the order they were added",
     [](auto& calls) {
       Observable<float> v{100.0f};
       v.AddChangeListener(note(calls, "first"));
       v.AddChangeListener(note(calls, "second"));
       v.Set(50);
       // The last value is the one held before the change: after going from 100 to 50, Get is 50
       // and GetLastValue is 100.
       return v.Is(50) && v.GetLastValue() == 100;
     },
     {"first", "second"}, true, false},
    {"value: setting the value it holds calls nobody",
     [](auto& calls) {
       Observable<float> v{0.0f};
       v.AddChangeListener(note(calls, "changed"));
       v.Set(0);
       return v.GetLastValue() == 0;
     },
     {}, true, false},
    {"value: a listener removed hears nothing",
     [](auto& calls) {
       Observable<int> v{0};
       // Adding a listener answers an id, and removal goes by that id, since two std::function
       // objects cannot be compared with each other.
       int id = v.AddChangeListener(note(calls, "gone"));
       v.AddChangeListener(note(calls, "kept"));
       v.RemoveChangeListener(id);
       v.Set(1);
       return true;
     },
     {"kept"}, true, false},
    {"message: sent to every listener in order; none is fine",
     [](auto& calls) {
       Message<> empty;
       empty.Send();
       Message<float> land;
       land.AddListener(noteHeard(calls, "a"));
       land.AddListener(noteHeard(calls, "b"));
       land.Send(7);
       return true;
     },
     {"a7", "b7"}, true, false},
    {"attempt: no tryer fails and calls no listener",
     [](auto& calls) {
       // An attempt that nobody decides counts as refused. Listeners hear about successes, so
       // having a listener is not enough to make Try succeed.
       Attempt<> a;
       a.AddListener(note(calls, "listener"));
       return a.Try();
     },
     {}, false, false},
    {"attempt: a refusing tryer keeps the listeners quiet",
     [](auto& calls) {
       Attempt<int> a;
       a.SetTryer([](int) { return false; });
       a.AddListener([&calls](int) { calls.push_back("listener"); });
       return a.Try(3);
     },
     {}, false, false},
    {"attempt: the tryer set last decides, listeners get the same argument",
     [](auto& calls) {
       Attempt<int> a;
       a.SetTryer([&calls](int) { calls.push_back("old tryer"); return false; });
       // There is one place for a tryer, so setting another replaces the first. The old one would
       // note its call, and its absence from the expected list shows that it is not asked.
       a.SetTryer([&calls](int n) { calls.push_back("new tryer " + std::to_string(n)); return true; });
       a.AddListener([&calls](int n) { calls.push_back("listener " + std::to_string(n)); });
       return a.Try(4);
     },
     {"new tryer 4", "listener 4"}, true, false},
    {"activity: without a start tryer it warns and stays inactive",
     [](auto& calls) {
       Activity run;
       run.AddStartListener(note(calls, "started"));
       // The result is false when the start was refused and the activity is also still inactive,
       // so one value covers both.
       return run.TryStart() || run.Active();
     },
     {}, false, true},
    {"activity: starts when every tryer approves, once",
     [](auto& calls) {
       Activity run;
       run.AddStartTryer([] { return true; });
       run.AddStartListener(note(calls, "started"));
       bool first = run.TryStart();
       // The second start is refused although the tryer would approve, because the activity is
       // already running. The listener is therefore noted once.
       bool again = run.TryStart();
       return first && !again && run.Active();
     },
     {"started"}, true, false},
    {"activity: one refusing start tryer keeps it inactive",
     [](auto& calls) {
       Activity run;
       run.AddStartTryer([] { return true; });
       // Unlike an attempt, an activity keeps all its tryers, and a single refusal outweighs the
       // approval of the other.
       run.AddStartTryer([] { return false; });
       run.AddStartListener(note(calls, "started"));
       return run.TryStart() || run.Active();
     },
     {}, false, false},
    {"activity: stops when active and stop tryers approve; a refusal holds it",
     [](auto& calls) {
       Activity crouch;
       crouch.AddStopListener(note(calls, "stopped"));
       // Stopping something inactive answers false and calls no listener. It is tried before
       // ForceStart for that reason.
       bool inactiveStop = crouch.TryStop();
       crouch.ForceStart();
       bool allowed = true;
       // The tryer reads the flag by reference, so the test can switch between refusing and
       // approving without adding a second tryer. Of the three stops tried, just the last
       // succeeds, and "stopped" is noted once.
       crouch.AddStopTryer([&allowed] { return allowed; });
       allowed = false;
       bool refused = crouch.TryStop();
       allowed = true;
       bool stopped = crouch.TryStop();
       return !inactiveStop && !refused && stopped && !crouch.Active();
     },
     {"stopped"}, true, false},
    {"activity: force start needs no tryer and does nothing when active",
     [](auto& calls) {
       Activity sleep;
       sleep.AddStartListener(note(calls, "started"));
       sleep.ForceStart();
       // The second call finds the activity running and must not tell the listeners again.
       sleep.ForceStart();
       return sleep.Active();
     },
     {"started"}, true, false},
};

class EventPrimitives : public ::testing::TestWithParam<PrimitiveCase> {
 protected:
  // Each case gets a fixture of its own, and with it a fresh log, so a warning from one case
  // cannot be counted in another.
  testing::TestEngine engine;
};

TEST_P(EventPrimitives, KeepTheirContract) {
  const PrimitiveCase& c = GetParam();
  std::vector<std::string> calls;
  // The case has to run before the list and the log are looked at, since it fills both.
  EXPECT_EQ(c.run(calls), c.expectedResult);
  EXPECT_EQ(calls, c.expectedCalls);
  bool warned = false;
  // The whole log is searched and the level has to match as well as the text. Cases that expect no
  // warning fail if one appears.
  for (auto& line : engine->log().all()) warned |= line.text == kActivityWithoutTryer && line.level == LogLevel::Warning;
  EXPECT_EQ(warned, c.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventPrimitives, ::testing::ValuesIn(kCases), testing::NamedByPrint());

TEST(PlayerHub, StartsWithTheFirstValuesOfItsMembers) {
  testing::TestEngine engine;
  auto& hub = engine->world().create("Player").addComponent<PlayerEventHandler>();
  EXPECT_EQ(hub.Health.Get(), 100);
  EXPECT_TRUE(hub.IsGrounded.Get());
  EXPECT_EQ(hub.Stamina.Get(), 100);
  EXPECT_EQ(hub.Thirst.Get(), 100);
  EXPECT_EQ(hub.Hunger.Get(), 100);
  EXPECT_EQ(hub.Defense.Get(), 0);
  EXPECT_EQ(hub.MovementSpeedFactor.Get(), 1);
  EXPECT_EQ(hub.LastSleepPosition.Get(), Vec3{});
  EXPECT_FALSE(hub.RaycastData.Get().has_value());
  EXPECT_EQ(hub.EquippedItem.Get(), nullptr);
  EXPECT_FALSE(hub.Sleep.Active());
  EXPECT_TRUE(hub.NearLadders.empty());
  // InteractOnce is an attempt without a tryer at this point, so it fails as the table above
  // describes.
  EXPECT_FALSE(hub.InteractOnce.Try()) << "nobody answers yet";
  // The type is looked up by its name, which also checks that the hub is registered under it.
  EXPECT_TRUE(findType("PlayerEventHandler")->derivesFrom(typeid(EntityEventHandler)));
}

// Four of the constructors differ just in the type of the value to compare with. The fields a
// constructor does not set keep their fixed first values: "s", -1 and a vector of ones.
TEST(InspectorAttributes, EachConstructorSetsItsOwnShowOnValueOnly) {
  HideSwitchAttribute byBool("m_SelectByScrolling", true, 16);
  EXPECT_EQ(byBool.m_BasedOnValue, "m_SelectByScrolling");
  EXPECT_EQ(byBool.m_IndentAmount, 16);
  EXPECT_TRUE(byBool.m_ShowOnBool);
  EXPECT_EQ(byBool.m_ShowOnString, "s");
  EXPECT_EQ(byBool.m_ShowOnInt, -1);
  EXPECT_EQ(byBool.m_ShowOnFloat, -1);
  EXPECT_EQ(byBool.m_ShowOnVector3, (Vec3{1, 1, 1}));
  EXPECT_EQ(HideSwitchAttribute("mode", "fast", 0).m_ShowOnString, "fast");
  // A string literal converts to bool more readily than to std::string in C++, so a wrong overload
  // could be chosen without an error. A false here shows that the text did not end up as the bool.
  EXPECT_FALSE(HideSwitchAttribute("mode", "fast", 0).m_ShowOnBool);
  EXPECT_EQ(HideSwitchAttribute("mode", 3, 0).m_ShowOnInt, 3);
  EXPECT_EQ(HideSwitchAttribute("mode", 2.5f, 0).m_ShowOnFloat, 2.5f);
  EXPECT_EQ(HideSwitchAttribute("mode", Vec3{0, 1, 0}, 0).m_ShowOnVector3, (Vec3{0, 1, 0}));
  EXPECT_EQ(HideSwitchAttribute("mode", Vec3{0, 1, 0}, 0).m_ShowOnInt, -1);
}

// Has the members that ScriptableSingleton asks of a type. fromData accepts everything, so the
// lookup can fail just because there is no such data file.
struct MissingTable {
  static constexpr const char* kDataFile = "no_such_table";
  static constexpr const char* kTypeName = "MissingTable";
  static bool fromData(const Value&, MissingTable&, std::string&) { return true; }
};

TEST(ScriptableSingletonTest, ATypeWithoutAnAssetLogsEachTimeAndAnswersNone) {
  testing::TestEngine engine(SEA_CONTENT_DIR);
  EXPECT_EQ(ScriptableSingleton<MissingTable>::Instance(), nullptr);
  EXPECT_EQ(ScriptableSingleton<MissingTable>::Instance(), nullptr);
  int errors = 0;
  // The comparison adds 0 or 1 for each line. Two calls must leave two errors, which shows that a
  // failed lookup is not remembered in silence.
  for (auto& line : engine->log().all())
    errors += line.level == LogLevel::Error &&
              line.text == "[ScriptableSingleton] - No object of type 'MissingTable' was found in the project!";
  EXPECT_EQ(errors, 2);
}

TEST(ScriptableSingletonTest, KeepsTheFirstAssetFound) {
  testing::TestEngine engine(SEA_CONTENT_DIR);
  const ItemDatabase* first = ScriptableSingleton<ItemDatabase>::Instance();
  ASSERT_NE(first, nullptr);
  // Callers may keep the pointer: a second request answers the same object and not a newly loaded
  // one.
  EXPECT_EQ(ScriptableSingleton<ItemDatabase>::Instance(), first);
  EXPECT_NE(first->FindItemByName("Wooden Bow"), nullptr);
}

}  // namespace
}  // namespace sea
