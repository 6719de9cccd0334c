// A level's controller end to end through the driver and the real program:
// objective panel, the clock, pause and resume, completion, and what was
// stored and asked of the host.
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

TEST(LevelSession, PlaysALevelControllerFromObjectiveToCompletion) {
  testing::TempDir profile;
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()});
  ASSERT_TRUE(drive.send("prefs set playerCash 250")["ok"]);
  // Level 5 opens at sea with no shark about: nothing ends it while the clock is read.
  ASSERT_EQ(drive.send("setglobal PlayerPositionManager.currentLevel 4")["value"], 4);
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("step 1");

  // The objective panel is up, the world at a tenth of its speed, the timer paused.
  EXPECT_TRUE(drive.send("get /Canvas/ObjectivePanel")["activeInHierarchy"]);
  EXPECT_EQ(drive.send("get /Canvas/ObjectivePanel/ObjectiveText")["text"],
            "登上小岛，用商店里买到的武器击退猎人，找到求救信号。");
  EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 0.1f);
  EXPECT_EQ(drive.send("global TimeManager.isTimerPaused")["value"], true);
  EXPECT_FLOAT_EQ(drive.send("global TimeManager.maxTime")["value"].get<float>(), 180.0f);

  // Closing it, once the loading screen's cover has lifted, starts the clock.
  for (int i = 0; i < 600 && drive.send("get /Canvas/BlockOut")["activeInHierarchy"] == true; ++i) drive.send("step 1");
  ASSERT_TRUE(drive.send("click /Canvas/ObjectivePanel/StartButton")["ok"]);
  EXPECT_FALSE(drive.send("get /Canvas/ObjectivePanel")["activeInHierarchy"]);
  EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 1.0f);
  drive.send("run 10");
  EXPECT_EQ(drive.send("get /Canvas/Clock")["text"], "00:02:50");

  // Pause stands the clock still and asks for an interstitial; resume runs it again.
  ASSERT_TRUE(drive.send("host clear")["ok"]);
  ASSERT_TRUE(drive.send("click /Canvas/PauseButton")["ok"]);
  EXPECT_TRUE(drive.send("get /Canvas/PausePanel")["activeInHierarchy"]);
  drive.send("run 5");
  EXPECT_EQ(drive.send("get /Canvas/Clock")["text"], "00:02:50");
  ASSERT_TRUE(drive.send("click /Canvas/PausePanel/ResumeButton")["ok"]);
  drive.send("run 5");
  EXPECT_EQ(drive.send("get /Canvas/Clock")["text"], "00:02:45");

  // Completion with more than half the time left: three stars, the reward, the next level open.
  ASSERT_TRUE(drive.send("call /GameManager GameManager levelComplete")["ok"]);
  EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 0.2f);
  EXPECT_EQ(drive.send("get /Canvas/LevelCompletePanel/Reward")["text"], "获取钞票5000");
  EXPECT_EQ(drive.send("prefs get playerCash")["value"], 5250);
  EXPECT_EQ(drive.send("prefs get levelFiveStars")["value"], 3);
  EXPECT_EQ(drive.send("prefs get levelSix")["value"], 1);
  EXPECT_EQ(drive.send("field /GameManager GameManager starsRecieved")["value"], 3);
  json calls = drive.send("host calls")["calls"];
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]["method"], "ChaPing");
  EXPECT_EQ(calls[1]["method"], "ChaPing");
  EXPECT_EQ(drive.send("scene")["roots"].back(), "/AndroidObj");

  // Next level: back to the level selection with the level index raised.
  ASSERT_TRUE(drive.send("click /Canvas/LevelCompletePanel/NextButton")["ok"]);
  drive.send("step 1");
  EXPECT_EQ(drive.send("scene")["name"], "levelSelection");
  EXPECT_EQ(drive.send("global PlayerPositionManager.currentLevel")["value"], 5);
  EXPECT_EQ(drive.finish(), 0);
}

}  // namespace
}  // namespace sea
