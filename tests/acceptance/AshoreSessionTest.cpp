// Going ashore through the real program on an on-foot level: leave the
// boat, walk to the arrows and pick them up, shoot the straw target with the
// bow bought in the shop, die in the campfire, come back at a spawn point
// and return to the boat.
#include <gtest/gtest.h>

#include <cmath>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

const std::string kPlayer = "/FirstPersonPlayer";
const std::string kIsland = "/Levels/Level5/Ashore";

float at(const json& answer, int axis) { return answer["position"][axis].get<float>(); }

TEST(AshoreSession, LeaveTheBoatPickUpFightDieRespawnAndReturn) {
  testing::TempDir profile;
  testing::DriverProcess drive(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()});
  drive.send("setglobal PlayerPositionManager.currentLevel 4");
  drive.send("prefs set BowLocked 1");  // bought in the weapons shop
  ASSERT_TRUE(drive.send("load gameplay")["ok"]);
  drive.send("run 7.5");  // the objective panel closes itself
  EXPECT_TRUE(drive.send("get /Canvas/BoatToManButton")["active"]);
  EXPECT_FALSE(drive.send("get /Canvas/ManToBoatButton")["active"]);

  // The boat comes in to the beach; the player leaves it.
  drive.send("move /PlayerHolder/Boat1 1600 0 71");
  drive.send("step 2");
  ASSERT_TRUE(drive.send("click /Canvas/BoatToManButton")["ok"]);
  drive.send("run 1");
  json player = drive.send("get " + kPlayer);
  ASSERT_TRUE(player["activeInHierarchy"]);
  EXPECT_TRUE(player["isGrounded"]) << player;
  EXPECT_NEAR(at(player, 0), 1600, 0.5f);
  EXPECT_NEAR(at(player, 2), 74.2f, 0.5f) << "at the boat's bow";
  EXPECT_FALSE(drive.send("get /PlayerHolder/Boat1")["active"]);
  EXPECT_TRUE(drive.send("get /Canvas/ManToBoatButton")["active"]);
  EXPECT_TRUE(drive.send("get /FPSCanvas")["activeInHierarchy"]);
  EXPECT_EQ(drive.send("call " + kPlayer + "/Inventory InventoryController GetItemCount \"Wooden Bow\"")["result"], 1);
  EXPECT_TRUE(drive.send("get " + kPlayer + "/Head/Bob/Camera/Hands/Bow")["active"]) << "the bow is in hand";
  EXPECT_EQ(drive.send("get /FPSCanvas/HUD/Vitals/HealthRow/HealthBar")["fill"], 1.0);

  // Walk up the beach to the arrows on their post and take them.
  drive.send("input Vertical 1");
  drive.send("run 3");
  drive.send("input Vertical 0");
  drive.send("run 0.3");
  player = drive.send("get " + kPlayer);
  EXPECT_GT(at(player, 2), 80) << player;
  drive.send("input Interact 1");
  drive.send("step 1");
  drive.send("input Interact 0");
  drive.send("step 2");
  EXPECT_FALSE(drive.send("get " + kIsland + "/ArrowRack")["ok"]) << "picked up";
  EXPECT_EQ(drive.send("call " + kPlayer + "/Inventory InventoryController GetItemCount Arrow")["result"], 10);

  // Three arrows bring the straw target down.
  for (int shot = 0; shot < 3; ++shot) {
    drive.send("input Fire1 1");
    drive.send("step 1");
    drive.send("input Fire1 0");
    drive.send("run 1.2");
  }
  EXPECT_EQ(drive.send("call " + kPlayer + "/Inventory InventoryController GetItemCount Arrow")["result"], 7);
  drive.send("run 3.5");
  EXPECT_FALSE(drive.send("get " + kIsland + "/Target")["ok"]) << "the target fell and was cleared away";

  // Into the campfire until the player dies.
  drive.send("move " + kPlayer + " 1611 0.4 95");
  drive.send("run 6");
  EXPECT_EQ(drive.send("get /FPSCanvas/HUD/Vitals/HealthRow/HealthBar")["fill"], 0.0);
  EXPECT_FALSE(drive.send("get " + kPlayer + "/Head/Bob/Camera/Hands")["active"]) << "dead: hands down";

  // Ten seconds later the player is put at a spawn point, three more and it may move again.
  drive.send("run 13.5");
  player = drive.send("get " + kPlayer);
  const bool atFirst = std::hypot(at(player, 0) - 1590, at(player, 2) - 125) < 1;
  const bool atSecond = std::hypot(at(player, 0) - 1620, at(player, 2) - 150) < 1;
  EXPECT_TRUE(atFirst || atSecond) << player;
  EXPECT_TRUE(drive.send("get " + kPlayer + "/Head/Bob/Camera/Hands")["active"]);
  EXPECT_GT(drive.send("get /FPSCanvas/HUD/Vitals/HealthRow/HealthBar")["fill"].get<float>(), 0.99f);

  // Back to the boat, which waits where it was left.
  ASSERT_TRUE(drive.send("click /Canvas/ManToBoatButton")["ok"]);
  drive.send("step 1");
  json boat = drive.send("get /PlayerHolder/Boat1");
  EXPECT_TRUE(boat["active"]);
  EXPECT_NEAR(at(boat, 2), 71, 0.5f);
  EXPECT_FALSE(drive.send("get " + kPlayer)["active"]);
  EXPECT_TRUE(drive.send("get /Canvas/BoatToManButton")["active"]);
  const json log = drive.send("log");
  for (const auto& line : log["lines"]) EXPECT_NE(line["level"], "error") << line;
  EXPECT_EQ(drive.finish(), 0);
}

}  // namespace
}  // namespace sea
