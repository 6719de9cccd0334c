// A driver session against the real program: load the demonstration scene,
// run it and read back what its scripts did; then a second session on the
// same profile finds the store as the first left it.
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

class DemoSession : public ::testing::Test {
 protected:
  testing::TempDir profile;
  std::vector<std::string> args() const {
    return {"--content", testing::fixture("demo").string(), "--profile", profile.path().string(), "--seed", "7"};
  }
};

TEST_F(DemoSession, LoadsStepsAndReadsWhatTheScriptsDid) {
  testing::DriverProcess drive(SEA_TEST_BINARY, args());
  json loaded = drive.send("load DEMO");
  ASSERT_TRUE(loaded["ok"]) << loaded;
  EXPECT_EQ(loaded["scene"], "demo");
  EXPECT_EQ(drive.send("get /Canvas/Title")["text"], "鲨鱼海演示");
  EXPECT_EQ(drive.send("find DemoKeeper")["paths"], json::array({"/Keeper"}));

  // The timer sets the time scale to 0.1 and rings after 0.7 s of game time.
  EXPECT_TRUE(drive.send("step 1")["ok"]);
  EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 0.1f);
  EXPECT_EQ(drive.send("field /Timer DemoTimer rings")["value"], 0);
  drive.send("run 7.05");
  EXPECT_EQ(drive.send("field /Timer DemoTimer rings")["value"], 1);
  EXPECT_NEAR(drive.send("field /Timer DemoTimer rungAtRealTime")["value"].get<double>(), 7.0, 0.02);
  EXPECT_EQ(drive.send("global DemoTimer.TOTAL_RINGS")["value"], 1);
  EXPECT_EQ(drive.send("setglobal DemoTimer.TOTAL_RINGS 5")["value"], 5);
  EXPECT_EQ(drive.send("global DemoTimer.TOTAL_RINGS")["value"], 5);

  // The routine ticked, the clone points into itself, the doomed object is gone.
  EXPECT_GT(drive.send("field /Ticker DemoRoutine ticks")["value"].get<int>(), 10);
  EXPECT_EQ(drive.send("field /Template(Clone) DemoLink inside")["value"], "/Template(Clone)/Part");
  EXPECT_EQ(drive.send("field /Template(Clone) DemoLink outside")["value"], "/Ticker");
  EXPECT_FALSE(drive.send("get /Doomed")["ok"]);

  // Buttons: a locked one refuses, the other loads the second scene at the end of the frame.
  EXPECT_FALSE(drive.send("click /Canvas/Locked")["ok"]);
  EXPECT_TRUE(drive.send("press /Canvas/Next")["ok"]);  // Locked, drawn later, covers it
  drive.send("step 1");
  json scene = drive.send("scene");
  EXPECT_EQ(scene["name"], "second");
  EXPECT_EQ(scene["roots"], json::array({"/Second", "/Keeper"}));
  EXPECT_EQ(drive.send("field /Keeper DemoKeeper loads")["value"], 2);

  // Bad commands answer and the session goes on.
  EXPECT_FALSE(drive.send("call /Keeper DemoKeeper fly")["ok"]);
  EXPECT_FALSE(drive.send("get /Nowhere")["ok"]);
  EXPECT_FALSE(drive.send("teleport now")["ok"]);
  EXPECT_FALSE(drive.send("load nowhere")["ok"]);
  EXPECT_EQ(drive.send("scene")["name"], "second");

  EXPECT_TRUE(drive.send("prefs set playerCash 1500")["ok"]);
  EXPECT_TRUE(drive.send("quit")["ok"]);
  EXPECT_EQ(drive.finish(), 0);

  testing::DriverProcess again(SEA_TEST_BINARY, args());
  EXPECT_EQ(again.send("prefs get playerCash")["value"], 1500);
  EXPECT_EQ(again.finish(), 0);  // end of input ends the session cleanly
}

TEST_F(DemoSession, TheSameSeedAndCommandsGiveTheSameRun) {
  auto play = [&] {
    testing::DriverProcess drive(SEA_TEST_BINARY, args());
    drive.send("load demo");
    drive.send("run 3");
    json out = {drive.send("field /Ticker DemoRoutine ticks")["value"], drive.send("time")};
    drive.finish();
    return out;
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace sea
