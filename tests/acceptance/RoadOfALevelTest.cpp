// The road of one level through the real program: the level index is set,
// the loading screen brings in the gameplay scene, the boat is driven on the
// "Vertical" axis to the level's destination, and the level completes with
// its reward and stars stored and the next level open.
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

struct RoadCase {
  int level;
  int reward;
  const char* starKey;
  const char* unlockKey;
};

class RoadOfALevel : public ::testing::TestWithParam<RoadCase> {};

TEST_P(RoadOfALevel, DrivingToTheDestinationCompletesTheLevel) {
  const RoadCase& c = GetParam();
  testing::TempDir profile;
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()});
  ASSERT_EQ(drive.send("setglobal PlayerPositionManager.currentLevel " + std::to_string(c.level))["value"], c.level);
  ASSERT_TRUE(drive.send("load loading")["ok"]);
  for (int i = 0; i < 30 && drive.send("scene")["name"] != "gameplay"; ++i) drive.send("step 1");
  ASSERT_EQ(drive.send("scene")["name"], "gameplay");
  drive.send("step 1");  // before its first frame the set-up keeps only this level's group
  EXPECT_EQ(drive.send("children /Levels")["paths"], json::array({"/Levels/Level" + std::to_string(c.level + 1)}));

  // The objective panel closes itself 0.7 s of game time later: 7 s of real time.
  drive.send("run 7.5");
  EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 1.0f);
  EXPECT_FALSE(drive.send("get /Canvas/ObjectivePanel")["activeInHierarchy"]);

  drive.send("input Vertical 1");
  bool reached = false;
  for (int second = 0; second < 60 && !reached; ++second) {
    drive.send("run 1");
    reached = drive.send("get /Canvas/LevelCompletePanel")["activeInHierarchy"];
  }
  ASSERT_TRUE(reached) << drive.send("get /PlayerHolder/PlayerBoat");
  EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 0.2f);
  EXPECT_EQ(drive.send("get /Canvas/LevelCompletePanel/Reward")["text"], "获取钞票" + std::to_string(c.reward));
  EXPECT_EQ(drive.send("prefs get playerCash")["value"], c.reward);
  EXPECT_EQ(drive.send("prefs get " + std::string(c.starKey))["value"], 3);
  EXPECT_EQ(drive.send("prefs get " + std::string(c.unlockKey))["value"], 1);
  EXPECT_EQ(drive.finish(), 0);
}

TEST(RoadOfALevel, ASharkThatReachesTheBoatFailsTheLevelAfterThreeShots) {
  testing::TempDir profile;
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()});
  drive.send("setglobal PlayerPositionManager.currentLevel 1");
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("run 7.5");
  drive.send("input Vertical 1");
  drive.send("run 2");
  json boat = drive.send("get /PlayerHolder/PlayerBoat")["position"];
  ASSERT_TRUE(drive.send("move /Levels/Level2/RunningShark1 " + std::to_string(boat[0].get<float>()) + " 0 " +
                         std::to_string(boat[2].get<float>() + 2))["ok"]);
  drive.send("step 2");  // the shark's trigger meets the boat: the failure cue
  EXPECT_FALSE(drive.send("get /Levels/Level2/RunningShark1")["ok"]);  // the shark removed itself
  EXPECT_TRUE(drive.send("get /FailureHolder/FailureSequence")["activeInHierarchy"]);
  drive.send("step 1");  // the sequence starts before its first frame
  EXPECT_FALSE(drive.send("get /PlayerHolder/PlayerBoat")["activeInHierarchy"]);  // the dummy stands in
  EXPECT_TRUE(drive.send("get /DummyPlayer")["activeInHierarchy"]);
  drive.send("run 8.5");
  EXPECT_FALSE(drive.send("get /Canvas/LevelFailedPanel")["activeInHierarchy"]);
  drive.send("run 0.4");
  EXPECT_TRUE(drive.send("get /Canvas/LevelFailedPanel")["activeInHierarchy"]);
  EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 0.1f);
  EXPECT_FALSE(drive.send("prefs has levelTwoStars")["value"]);
  EXPECT_EQ(drive.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, RoadOfALevel,
                         ::testing::Values(RoadCase{0, 1000, "levelOneStars", "levelTwo"},
                                           RoadCase{1, 2000, "levelTwoStars", "levelThere"}));

}  // namespace
}  // namespace sea
