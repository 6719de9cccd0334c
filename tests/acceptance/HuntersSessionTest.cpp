// Level 8 through the real program: go ashore, gather wood and stone, craft
// arrows at the crafting window, fight off the cannibals that come at
// nightfall with the bow, and fail the level when a hunter from the water
// reaches the player.
#include <gtest/gtest.h>

#include <string>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

const std::string kPlayer = "/FirstPersonPlayer";
const std::string kCraft = "/FPSCanvas/HUD/Crafting";
const std::string kGroup = "/Levels/Level8/Enemies/CannibalGroup";

class HuntersSession : public ::testing::Test {
 protected:
  json send(const std::string& line) { return drive.send(line); }
  int count(const std::string& item) {
    return send("call " + kPlayer + "/Inventory InventoryController GetItemCount \"" + item + "\"")["result"];
  }
  // Lifts a pick-up to eye height a step ahead of the player and takes it
  // with the interact button.
  void pickUp(const std::string& name, float x, float z) {
    send("move " + kPlayer + " " + std::to_string(x) + " 0.4 " + std::to_string(z - 1));
    send("step 2");
    json eye = send("get " + kPlayer + "/Head/Bob/Camera");
    send("move /Levels/Level8/Ashore/" + name + " " + std::to_string(x) + " " +
         std::to_string(eye["position"][1].get<float>()) + " " + std::to_string(z));
    send("step 2");
    send("input Interact 1");
    send("step 1");
    send("input Interact 0");
    send("step 2");
  }
  void shoot() {
    send("input Fire1 1");
    send("step 1");
    send("input Fire1 0");
    send("run 1.2");
  }

  testing::TempDir profile;
  testing::DriverProcess drive{SEA_GAME_BINARY,
                               {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()}};
};

TEST_F(HuntersSession, CraftArrowsFightTheNightsCannibalsAndFallToAHunter) {
  send("setglobal PlayerPositionManager.currentLevel 7");
  send("prefs set BowLocked 1");
  ASSERT_TRUE(send("load gameplay")["ok"]);
  send("run 7.5");
  send("move /PlayerHolder/Boat1 2800 0 76");
  send("step 2");
  ASSERT_TRUE(send("click /Canvas/BoatToManButton")["ok"]);
  send("run 1");
  ASSERT_TRUE(send("get " + kPlayer)["activeInHierarchy"]);
  EXPECT_EQ(count("Arrow"), 0);

  // Gather.
  pickUp("Wood", 2795, 100);
  pickUp("Stone", 2806, 104);
  ASSERT_EQ(count("Wood"), 6);
  ASSERT_EQ(count("Stone"), 4);

  // Craft four arrows, one after another, two seconds each.
  EXPECT_FALSE(send("get " + kCraft + "/Window")["active"]);
  ASSERT_TRUE(send("click " + kCraft + "/CraftButton")["ok"]);
  send("step 1");
  EXPECT_TRUE(send("get " + kCraft + "/Window")["active"]);
  EXPECT_EQ(send("get " + kCraft + "/Window/CategoryName")["text"], "弹药");
  EXPECT_TRUE(send("get " + kCraft + "/Window/Recipes/Arrow")["active"]);
  EXPECT_FALSE(send("get " + kCraft + "/Window/Recipes/Bandage")["active"]) << "another category";
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(send("click " + kCraft + "/Window/Recipes/Arrow")["ok"]);
  EXPECT_EQ(count("Wood"), 2) << "paid when queued";
  EXPECT_EQ(count("Stone"), 0);
  json queued = send("children " + kCraft + "/Queue");
  ASSERT_EQ(queued["paths"].size(), 4u) << queued;
  const std::string running = queued["paths"].back();
  EXPECT_EQ(send("get " + running + "/Time")["text"], "2s (x1)");
  send("run 1");
  EXPECT_EQ(count("Arrow"), 0);
  send("run 7.3");
  EXPECT_EQ(count("Arrow"), 4);
  EXPECT_TRUE(send("children " + kCraft + "/Queue")["paths"].empty());
  ASSERT_TRUE(send("click " + kCraft + "/Window/Recipes/Arrow")["ok"]);
  EXPECT_TRUE(send("children " + kCraft + "/Queue")["paths"].empty()) << "no stone left: refused";
  ASSERT_TRUE(send("click " + kCraft + "/Window/CloseButton")["ok"]);
  send("step 1");

  // Nightfall behind the player: the group comes, one cannibal at a time.
  send("move " + kPlayer + " 2800 0.4 125");
  send("setfield " + kGroup + " AIGroup m_SpawnInterval 1");
  send("setfield /TimeOfDay TimeOfDay m_Hour 21");
  send("run 0.5");
  send("setfield " + kGroup + " AIGroup m_EnableSpawning false");
  json group = send("children " + kGroup);
  ASSERT_EQ(group["paths"].size(), 1u) << "the first of the night: " << group;

  // Turn round and meet them with the bow: each one put in the line of fire.
  send("input \"Mouse X\" 9");
  send("step 10");
  send("input \"Mouse X\" 0");
  send("step 1");
  for (const auto& path : group["paths"]) {
    send("move " + path.get<std::string>() + " 2800 0.3 119");
    for (int shot = 0; shot < 3; ++shot) shoot();

  }
  EXPECT_EQ(count("Arrow"), 4 - 3 * int(group["paths"].size()));
  json alive = send("field " + kGroup + " AIGroup m_AliveAgents");
  EXPECT_TRUE(alive["value"].empty()) << "every cannibal fought off: " << alive;

  // A hunter from the water reaches the player: the failure sequence starts.
  json holder = send("findtag LevelFailVideo");
  ASSERT_EQ(holder["paths"].size(), 1u) << holder;
  const std::string sequence = holder["paths"][0].get<std::string>() + "/FailureSequence";
  EXPECT_FALSE(send("get " + sequence)["active"]);
  send("move /Levels/Level8/Enemies/Hunter1 2800 0.3 125.5");
  send("step 5");
  EXPECT_FALSE(send("get /Levels/Level8/Enemies/Hunter1")["ok"]) << "the hunter is removed";
  EXPECT_TRUE(send("get " + sequence)["active"]);
  send("run 30");
  EXPECT_TRUE(send("get /Canvas/LevelFailedPanel")["active"]);
  const json log = send("log");
  for (const auto& line : log["lines"]) EXPECT_NE(line["level"], "error") << line;
  EXPECT_EQ(drive.finish(), 0);
}

}  // namespace
}  // namespace sea
