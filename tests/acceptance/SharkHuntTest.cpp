// Level 3 through the real program: the boat runs north dropping burning
// barrels from its fire button (the key and the on-screen button in turn),
// the sharks chasing it die in the fire, the fifth kill opens the safe zone
// and removes the hunting ground, and a kill after that completes the level.
// Level 7: barrels dropped onto the visitors' loop kill the visitors passing
// by, each barrel only one; at the target the zone goes, the dock opens and
// reaching it completes the level.
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

class SharkHunt : public ::testing::Test {
 protected:
  testing::TempDir profile;
  testing::DriverProcess drive{SEA_GAME_BINARY,
                               {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()}};

  // Opens the gameplay scene on the level with this index and runs its first frame.
  bool play(int levelIndex) {
    drive.send("setglobal PlayerPositionManager.currentLevel " + std::to_string(levelIndex));
    if (!drive.send("load gameplay")["ok"]) return false;
    drive.send("step 1");
    return true;
  }
  // One frame with the fire key held.
  void pressFireKey() {
    drive.send("input DropFire 1");
    drive.send("step 1");
    drive.send("input DropFire 0");
  }
};

TEST_F(SharkHunt, BurningBarrelsKillTheSharksAndTheLevelCompletes) {
  ASSERT_TRUE(play(2));
  EXPECT_EQ(drive.send("children /Levels")["paths"], json::array({"/Levels/Level3"}));
  EXPECT_EQ(drive.send("get /Canvas/SharkCounter")["text"], "鲨鱼: 0/5");
  EXPECT_EQ(drive.send("get /Canvas/FireButton/Label")["text"], "投放火桶");
  EXPECT_FALSE(drive.send("get /Levels/Level3/Destination")["activeInHierarchy"]) << "the safe zone waits for the target";
  drive.send("run 7.5");  // the objective panel, at a tenth of the speed
  ASSERT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 1.0f);
  EXPECT_EQ(drive.send("find SharkDeath")["paths"].size(), 7u) << "four placed, two spawned, one template";

  drive.send("input Vertical 1");
  int drops = 0;
  bool targetMet = false, completed = false;
  for (int drop = 0; drop < 30 && !completed; ++drop) {
    if (drop % 2 == 0) {
      pressFireKey();
    } else {
      json click = drive.send("click /Canvas/FireButton");
      ASSERT_TRUE(click["ok"]) << click;
    }
    ++drops;
    EXPECT_EQ(drive.send("get /Canvas/FireButton")["interactable"], false);
    EXPECT_EQ(drive.send("get /Canvas/FireButton/Label")["text"], "冷却 2");
    drive.send("run 2.1");
    EXPECT_FALSE(drive.send("get /Canvas/LevelFailedPanel")["activeInHierarchy"]) << "a shark reached the boat";
    if (!targetMet && drive.send("get /Canvas/SharkCounter")["text"] == "鲨鱼: 5/5") {
      targetMet = true;
      EXPECT_TRUE(drive.send("get /Levels/Level3/Destination")["activeInHierarchy"]) << "the safe zone opens";
      EXPECT_FLOAT_EQ(drive.send("time")["timeScale"].get<float>(), 1.0f) << "no second objective panel";
      drive.send("run 2.1");
      EXPECT_FALSE(drive.send("get /Levels/Level3/HuntArea")["ok"]) << "the hunting ground is removed";
    }
    completed = drive.send("get /Canvas/LevelCompletePanel")["activeInHierarchy"];
  }
  EXPECT_GT(drops, 5);
  ASSERT_TRUE(targetMet) << drive.send("get /Canvas/SharkCounter");
  ASSERT_TRUE(completed) << drive.send("get /PlayerHolder/Boat1");
  EXPECT_EQ(drive.send("get /Canvas/SharkCounter")["text"], "鲨鱼: 5/5");
  EXPECT_TRUE(drive.send("get /Levels/Level3/HuntCounter/LevelComplete")["activeInHierarchy"])
      << "completed by a kill after the target";
  EXPECT_EQ(drive.send("prefs get levelThreeStars")["value"], 3);
  EXPECT_EQ(drive.send("prefs get levelFour")["value"], 1);
  // The safe zone reached after that completes nothing more: one level, one
  // reward (the arrival's 7 s of game time run at the end's fifth of the speed).
  drive.send("move /PlayerHolder/Boat1 800 0.5 160");
  drive.send("run 40");
  EXPECT_EQ(drive.send("prefs get playerCash")["value"], 3000);
  int interstitials = 0;
  const json calls = drive.send("host calls")["calls"];
  for (const json& call : calls) interstitials += call["method"] == "ChaPing";
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(drive.finish(), 0);
}

TEST_F(SharkHunt, VisitorsDieOnTheLoopAndTheDockOpensAtTheTarget) {
  ASSERT_TRUE(play(6));
  drive.send("run 7.5");
  EXPECT_EQ(drive.send("get /Canvas/SharkCounter")["text"], "鲨鱼: 0/6");
  EXPECT_FALSE(drive.send("get /Levels/Level7/Destination")["activeInHierarchy"]);
  EXPECT_EQ(drive.send("find VisitorChasingShark")["paths"].size(), 8u) << "six on the loop, one spawned, one template";

  // Just north of the loop, so that each barrel lands on the visitors' way.
  for (int drop = 0; drop < 12 && drive.send("get /Canvas/SharkCounter")["text"] != "鲨鱼: 6/6"; ++drop) {
    drive.send("move /PlayerHolder/Boat1 2400 0.5 181");
    pressFireKey();
    drive.send("run 2.5");
    ASSERT_FALSE(drive.send("get /Canvas/LevelFailedPanel")["activeInHierarchy"]);
  }
  ASSERT_EQ(drive.send("get /Canvas/SharkCounter")["text"], "鲨鱼: 6/6");
  EXPECT_FALSE(drive.send("findtag Fire")["paths"].empty()) << "spent barrels burn on";
  EXPECT_TRUE(drive.send("get /Levels/Level7/Destination")["activeInHierarchy"]);
  drive.send("run 2");
  EXPECT_FALSE(drive.send("get /Levels/Level7/VisitorZone")["ok"]);

  drive.send("move /PlayerHolder/Boat1 2400 0.5 40");
  drive.send("run 8");
  EXPECT_TRUE(drive.send("get /Canvas/LevelCompletePanel")["activeInHierarchy"]);
  EXPECT_EQ(drive.send("prefs get levelSevenStars")["value"], 3);
  EXPECT_EQ(drive.finish(), 0);
}

}  // namespace
}  // namespace sea
