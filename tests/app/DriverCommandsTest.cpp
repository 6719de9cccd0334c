// The driver's commands against a small scene (fixtures/driver): what each
// answers, and how each refuses what it cannot do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "DriverProbe.h"
#include "app/Driver.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/log.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

// Each test gets its own engine, scene and driver. Commands go straight to answer(), so the two
// streams are there only because the driver's constructor wants them.
class DriverCommands : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
  // probeRoom.
  void SetUp() override { ASSERT_EQ(ask("load probeRoom")["ok"], true); }

  // An answer that is no valid JSON makes the parse throw, which fails the test.
  json ask(const std::string& line) { return json::parse(driver_.answer(line)); }
  // The error of a command expected to fail.
  std::string refusal(const std::string& line) {
    // Checks "ok" with EXPECT, so a command that wrongly succeeds is reported by its line and the
    // test still goes on. The empty default then stands in for the missing error text.
    json a = ask(line);
    EXPECT_EQ(a["ok"], false) << line;
    return a.value("error", "");
  }

  testing::TestEngine engine_{testing::fixture("driver")};
  std::istringstream in_;
  std::ostringstream out_;
  // Declared last because members are built in order: the engine and both streams must exist
  // before the driver is made from them, and they are destroyed after it.
  Driver driver_{*engine_, in_, out_};
};

using ::testing::HasSubstr;

TEST_F(DriverCommands, LoadAnswersTheSceneAndAFailedLoadKeepsTheCurrentOne) {
  // The name matches whatever its case, and the answer gives the scene's own spelling.
  EXPECT_EQ(ask("load OTHERroom"), (json{{"ok", true}, {"scene", "otherRoom"}, {"buildIndex", 1}}));
  EXPECT_THAT(refusal("load brokenRoom"), HasSubstr("noSuchField"));
  // The load of brokenRoom failed just before, so this still has to show otherRoom with its own
  // roots.
  EXPECT_EQ(ask("scene"), (json{{"ok", true}, {"name", "otherRoom"}, {"buildIndex", 1}, {"roots", {"/Hall"}}}));
  ask("load probeRoom");
  EXPECT_EQ(ask("scene")["roots"], (json{"/Room", "/Door"}));
}

TEST_F(DriverCommands, StepAndRunAdvanceFramesAndTime) {
  EXPECT_EQ(ask("step 3")["frames"], 3);
  json run = ask("run 1");
  // One second at 60 frames a second; with the 3 frames stepped before, the frame counter reaches
  // 63.
  EXPECT_EQ(run["frames"], 60);
  EXPECT_EQ(run["frame"], 63);
  // A thousandth of a second is 0.06 of a frame, yet one whole frame runs.
  EXPECT_EQ(ask("run 0.001")["frames"], 1);
  EXPECT_EQ(ask("step 0")["frames"], 0);
  EXPECT_EQ(refusal("step -1"), "N must be from 0 to 1000000000, got -1");
  EXPECT_EQ(refusal("run soon"), "SECONDS must be a number, got 'soon'");

  json time = ask("time");
  // 3 + 60 + 1 + 0 frames. The two refused commands added none.
  EXPECT_EQ(time["frame"], 64);
  EXPECT_EQ(time["timeScale"], 1.0);
  EXPECT_NEAR(time["time"].get<double>(), 64 / 60.0, 1e-9);
  EXPECT_NEAR(time["unscaledTime"].get<double>(), 64 / 60.0, 1e-9);
  // Frames reach active scripts only.
  EXPECT_EQ(ask("field /Room DriverProbe framesSeen")["value"], 64);
  EXPECT_EQ(ask("field /Room/Spare DriverProbe framesSeen")["value"], 0);
}

// Numbers past what their field, argument or frame count holds are refused
// with the range; values nested past the limit read as text, not a crash.
TEST_F(DriverCommands, ArgumentsBeyondTheirRangeAreRefusedAndTheSessionGoesOn) {
  // Well-formed JSON, 30000 arrays deep, so it is the depth and not a syntax error that makes it
  // read as text.
  const std::string deep = std::string(30000, '[') + std::string(30000, ']');
  // Kept so that the end of the test can show that the refused writes to count left it alone.
  const json count = ask("field /Room DriverProbe count")["value"];
  // The numbers sit just past a limit or far beyond it: 9223372036854775808 is 2^63, one more than
  // a signed 64-bit number holds, and 2147483648 is 2^31, one more than a signed 32-bit one. A
  // single-precision number ends near 3.4028e38, so 1e39 is already too large. The line with the
  // NUL byte gives its length, 31, because a string built from the bare literal would stop at that
  // byte and leave a plain, valid 4.
  const std::pair<std::string, std::string> refused[] = {
      {"step 1000000001", "N must be from 0 to 1000000000"},
      {"step 9223372036854775808", "N must be a whole number"},
      {"run 1e300", "SECONDS makes more than 1000000000 frames"},
      {"run inf", "SECONDS must be a number, got 'inf'"},
      {"move /Room/Lamp 1e300 0 0", "X is beyond a single-precision number's range"},
      {"input Horizontal 1e39", "VALUE is beyond a single-precision number's range"},
      {"setfield /Room DriverProbe count 3000000000.0", "3000000000 is out of range (-2147483648 to 2147483647)"},
      {"setfield /Room DriverProbe count 2147483648", "2147483648 is out of range (-2147483648 to 2147483647)"},
      {"setfield /Room DriverProbe count 1e124", "is out of range (-2147483648 to 2147483647)"},
      {"setfield /Room DriverProbe count 18446744073709551615", "is out of range"},
      {"setfield /Room DriverProbe offset [1e300,0,0]", "out of range for a single-precision number"},
      {"call /Room DriverProbe add 1e300", "out of range"},
      {"setglobal DriverProbe.LEVEL " + deep, "expected integer, got text"},
      // A NUL byte does not end the value: "4" and what follows is no JSON.
      {std::string("setglobal DriverProbe.LEVEL 4\0x", 31), "expected integer, got text"},
      {"screenshot /no/such/folder/shot.png", "there is no folder /no/such/folder"},
  };
  for (const auto& [line, said] : refused) {
    // Cut to 60 characters, as the line with the nested arrays is over 60000 long.
    SCOPED_TRACE(line.substr(0, 60));
    EXPECT_THAT(refusal(line), HasSubstr(said));
  }
  EXPECT_EQ(ask("field /Room DriverProbe count")["value"], count);
  // Just under the single-precision limit, so a large number is still taken where it fits.
  EXPECT_EQ(ask("move /Room/Lamp 3.4e38 0 0")["ok"], true);
  EXPECT_EQ(ask("step 1")["frames"], 1);
}

TEST_F(DriverCommands, GetReportsTheObjectsState) {
  json lamp = ask("get /Room/Lamp");
  EXPECT_EQ(lamp["name"], "Lamp");
  EXPECT_EQ(lamp["active"], true);
  EXPECT_EQ(lamp["activeInHierarchy"], true);
  EXPECT_EQ(lamp["tag"], "Light");
  EXPECT_EQ(lamp["layer"], 5);
  EXPECT_EQ(lamp["position"], (json{0.1, 2.0, -3.5}));  // floats read as written
  // Compared with a tolerance, unlike the position above, which has to match exactly.
  EXPECT_NEAR(lamp["rotation"][1].get<double>(), 90.0, 1e-3);
  // An object without scripts answers an empty list, not null or a missing member.
  EXPECT_EQ(lamp["scripts"], json::array());

  EXPECT_EQ(ask("get /Room")["scripts"], (json{"DriverProbe"}));
  json spare = ask("get /Room/Spare");
  EXPECT_EQ(spare["active"], false);
  EXPECT_EQ(spare["activeInHierarchy"], false);
  EXPECT_EQ(refusal("get Room"), "'Room' is not an absolute path (/Root/Child)");
}

TEST_F(DriverCommands, ListsOfPaths) {
  EXPECT_EQ(ask("children /Room")["paths"], (json{"/Room/Lamp", "/Room/Spare"}));
  // No children is a good answer with an empty list, not a refusal.
  EXPECT_EQ(ask("children /Door")["paths"], json::array());
  // findtag sees active objects only, find every carrier of the script.
  EXPECT_EQ(ask("findtag Light")["paths"], (json{"/Room/Lamp"}));
  EXPECT_EQ(ask("find DriverProbe")["paths"], (json{"/Room", "/Room/Spare"}));
  EXPECT_EQ(refusal("find NoSuchScript"), "unknown script type 'NoSuchScript'");
}

TEST_F(DriverCommands, CallRunsRegisteredOperationsAndReportsWhatGoesWrong) {
  // The scene starts count at 2, so adding 5 answers 7.
  EXPECT_EQ(ask("call /Room DriverProbe add 5"), (json{{"ok", true}, {"result", 7}}));
  // reset() returns nothing, so the answer has no "result" member at all; comparing the whole
  // object checks that.
  EXPECT_EQ(ask("call /Room DriverProbe reset"), (json{{"ok", true}}));
  EXPECT_EQ(ask("call /Room DriverProbe pathOf /Door")["result"], "/Door");
  // The word null becomes an empty reference, which sends pathOf down its "nothing" branch.
  EXPECT_EQ(ask("call /Room DriverProbe pathOf null")["result"], "nothing");

  EXPECT_THAT(refusal("call /Room DriverProbe pathOf /Nowhere"), HasSubstr("no object at /Nowhere"));
  // The outer quotes group the argument and the escaped inner ones stay in its value, so add is
  // handed a text where it wants an integer.
  EXPECT_THAT(refusal(R"(call /Room DriverProbe add "\"five\"")"), HasSubstr("argument 1: expected integer"));
  EXPECT_EQ(refusal("call /Room DriverProbe add"), "DriverProbe.add takes 1 argument(s), got 0");
  EXPECT_EQ(refusal("call /Room DriverProbe fly"), "DriverProbe has no operation 'fly'");
  EXPECT_EQ(refusal("call /Door DriverProbe add 1"), "/Door has no DriverProbe");
  EXPECT_EQ(refusal("call /Room DriverProbe explode"), "DriverProbe.explode: the probe exploded");
  // The game goes on after a throwing operation.
  EXPECT_EQ(ask("call /Room DriverProbe add 1")["result"], 1);
}

TEST_F(DriverCommands, FieldsAndGlobalsReadAndWrite) {
  EXPECT_EQ(ask("field /Room DriverProbe target")["value"], "/Room/Lamp");
  EXPECT_EQ(ask("setfield /Room DriverProbe target null")["value"], nullptr);
  EXPECT_EQ(ask("setfield /Room DriverProbe target /Door")["value"], "/Door");
  EXPECT_THAT(refusal("setfield /Room DriverProbe target /Nowhere"), HasSubstr("no object at /Nowhere"));
  // The refused path leaves the earlier target in place instead of clearing it.
  EXPECT_EQ(ask("field /Room DriverProbe target")["value"], "/Door");

  EXPECT_EQ(ask(R"(setfield /Room DriverProbe label "back room")")["value"], "back room");
  EXPECT_EQ(ask("setfield /Room DriverProbe offset [1,2.5,3]")["value"], (json{1.0, 2.5, 3.0}));
  EXPECT_THAT(refusal(R"(setfield /Room DriverProbe count "\"x\"")"), HasSubstr("expected integer, got text"));
  // Still the scene's own 2, as the refused text wrote nothing.
  EXPECT_EQ(ask("field /Room DriverProbe count")["value"], 2);
  EXPECT_EQ(refusal("field /Room DriverProbe colour"), "DriverProbe has no field 'colour'");

  // LEVEL is static and outlives the engine and the fixture, so it is set to 0 before use and
  // again at the end to keep this test's 4 from reaching others.
  testing::DriverProbe::LEVEL = 0;
  EXPECT_EQ(ask("setglobal DriverProbe.LEVEL 4")["value"], 4);
  // Reads the C++ variable itself, so a driver that only echoed the value back would fail here.
  EXPECT_EQ(testing::DriverProbe::LEVEL, 4);
  EXPECT_EQ(ask("global DriverProbe.LEVEL")["value"], 4);
  EXPECT_THAT(refusal("setglobal DriverProbe.LEVEL true"), HasSubstr("expected integer"));
  EXPECT_THAT(refusal("global Nobody.LEVEL"), HasSubstr("no global 'Nobody.LEVEL'"));
  testing::DriverProbe::LEVEL = 0;
}

TEST_F(DriverCommands, MovePlacesAndClickNeedsAButton) {
  EXPECT_EQ(ask("move /Room/Lamp 1 2 3")["position"], (json{1.0, 2.0, 3.0}));
  // Asks again with another command, to show that the object moved and that the answer to move was
  // no mere echo.
  EXPECT_EQ(ask("get /Room/Lamp")["position"], (json{1.0, 2.0, 3.0}));
  EXPECT_EQ(refusal("move /Room/Lamp 1 up 3"), "Y must be a number, got 'up'");
  EXPECT_EQ(refusal("click /Room/Lamp"), "no button at /Room/Lamp");
  EXPECT_EQ(refusal("click /Nowhere"), "no object at /Nowhere");
}

// `click` presses only what a click at the button's centre reaches and
// names what covers it; `press` presses by path, covered or not.
TEST_F(DriverCommands, ClickReachesWhatAPlayersClickWouldAndPressGoesByPath) {
  // Replaces the probeRoom that SetUp loaded. It is an ASSERT because the paths below belong to
  // this scene.
  ASSERT_EQ(ask("load buttonsRoom")["ok"], true);
  EXPECT_EQ(ask("click /Canvas/Open"), (json{{"ok", true}}));
  // The probe in /Room counts the presses that get through, which shows that the button's action
  // ran and not just that the command answered ok.
  EXPECT_EQ(ask("field /Room DriverProbe count")["value"], 1);
  EXPECT_EQ(refusal("click /Canvas/Covered"),
            "the button at /Canvas/Covered is covered by /Canvas/Lock at its centre (700, 150)");
  EXPECT_EQ(ask("press /Canvas/Covered"), (json{{"ok", true}}));
  // One from the click on Open and one from this press. Had the refused click on Covered pressed
  // it as well, the count would be 3.
  EXPECT_EQ(ask("field /Room DriverProbe count")["value"], 2);
  EXPECT_EQ(refusal("click /Canvas/Locked"), "the button at /Canvas/Locked is not interactable");
  // Going by path gets past a cover but not past a button that is not interactable.
  EXPECT_EQ(refusal("press /Canvas/Locked"), "the button at /Canvas/Locked is not interactable");
  EXPECT_EQ(refusal("click /Room/Loose"), "the button at /Room/Loose is on no canvas, so no click reaches it");
}

TEST_F(DriverCommands, ThePreferenceStore) {
  EXPECT_EQ(ask("prefs has cash")["value"], false);
  // A key that was never set reads as 0, so only `prefs has` tells it from a stored 0.
  EXPECT_EQ(ask("prefs get cash")["value"], 0);
  ask("prefs set cash 100");
  ask(R"(prefs setstr name "获取 钞票")");
  EXPECT_EQ(ask("prefs get cash")["value"], 100);
  EXPECT_EQ(ask("prefs has cash")["value"], true);
  EXPECT_EQ(ask("prefs getstr name")["value"], "获取 钞票");
  // The dump keeps each value's kind: the cash is a number and the name a text.
  EXPECT_EQ(ask("prefs dump")["prefs"], (json{{"cash", 100}, {"name", "获取 钞票"}}));
  EXPECT_EQ(refusal("prefs set cash 1.5"), "INT must be a whole number, got '1.5'");
  // 4294967296 is 2^32, whose low 32 bits are all zero; cutting it down instead of refusing it
  // would store 0. The last line of the test checks that the 100 is still there.
  EXPECT_EQ(refusal("prefs set cash 4294967296"), "INT must fit in 32 bits, got 4294967296");
  EXPECT_EQ(ask("prefs get cash")["value"], 100);
}

TEST_F(DriverCommands, HostInputLogAndScreenshot) {
  EXPECT_EQ(ask("host calls")["calls"], json::array());
  // Made from the game's side and not through the driver, so the list shows what the game itself
  // asked of the host.
  HostBridge::call("showBanner", {"top"});
  EXPECT_EQ(ask("host calls")["calls"], (json{{{"method", "showBanner"}, {"args", {"top"}}}}));
  ask("host clear");
  EXPECT_EQ(ask("host calls")["calls"], json::array());
  EXPECT_EQ(refusal("host send onReward 2000"), "no object named AndroidObj");

  ask("input Horizontal -0.5");
  ask("input Fire true");
  ask("step 1");  // scripts see held input from the next frame on
  // Exact equality holds because -0.5 has an exact binary form.
  EXPECT_EQ(engine_->input().value("Horizontal"), -0.5f);
  EXPECT_TRUE(engine_->input().held("Fire"));
  EXPECT_EQ(refusal("input Fire loud"), "VALUE must be a number, got 'loud'");

  // Reading the log also empties it. This first read throws away what loading the scene may have
  // logged, so that the next one returns exactly the two lines written below.
  ask("log");
  sea::log("hello");
  logWarning("careful");
  EXPECT_EQ(ask("log")["lines"],
            (json{{{"level", "info"}, {"text", "hello"}}, {{"level", "warning"}, {"text", "careful"}}}));
  // Nothing was logged since the last read, so no line is told twice.
  EXPECT_EQ(ask("log")["lines"], json::array());

}

TEST_F(DriverCommands, TheWindowOfAHeadlessSessionIsTheStandInAndHasNoPad) {
  EXPECT_EQ(ask("window"), (json{{"ok", true}, {"cursorLocked", false}, {"cursorVisible", true}, {"size", {1280, 720}}}));
  // Set through the game's own input interface, so the window answer has to follow what the game
  // does and not a fixed reply.
  Input::setCursorLocked(true);
  EXPECT_EQ(ask("window")["cursorLocked"], true);
  EXPECT_THAT(refusal("pad attach"), HasSubstr("--window"));
  EXPECT_EQ(refusal("pad axis leftx 1"), "no pad attached (pad attach)");
  // No pad is attached here either, yet the missing arguments are what gets reported: the form of
  // the command is checked first.
  EXPECT_EQ(refusal("pad button"), "usage: pad button NAME 0|1");
}

}  // namespace
}  // namespace sea
