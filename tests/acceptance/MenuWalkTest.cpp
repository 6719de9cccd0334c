// The menus walked through the real program from the splash, as a player
// goes: two levels won for cash, the bow bought in the weapons shop, two
// rewarded videos watched in the cash shop (through the recording host,
// answered as the phone's host would), a boat bought and chosen, and a
// level opened by the wins started through the loading screen.
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

class MenuWalk : public ::testing::Test {
 protected:
  testing::TempDir profile;
  testing::DriverProcess drive{
      SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string(), "--host", "record"}};

  json send(const std::string& line) { return drive.send(line); }
  std::string scene() { return send("scene")["name"]; }
  // Frames until the scene is active (the loading screen takes a few).
  void reach(const std::string& name) {
    for (int i = 0; i < 60 && scene() != name; ++i) send("step 1");
    ASSERT_EQ(scene(), name);
  }
  void click(const std::string& path) { ASSERT_TRUE(send("click " + path)["ok"]) << path; }
  void clickTo(const std::string& path, const std::string& next) {
    click(path);
    reach(next);
    send("step 1");  // the new screen's scripts start
  }
  int stored(const std::string& key) { return send("prefs get " + key)["value"]; }
  std::string balance() { return send("get /Canvas/coins/Text")["text"]; }

  // Drives the boat of the level just loaded into its destination.
  void winLevel(int level) {
    reach("gameplay");
    send("step 1");
    ASSERT_EQ(send("children /Levels")["paths"], json::array({"/Levels/Level" + std::to_string(level)}));
    send("run 7.5");  // the objective panel closes itself
    // The walk is about the menus, not the level's route: the boat starts
    // its run 30 m short of the destination.
    json end = send("get /Levels/Level" + std::to_string(level) + "/Destination")["position"];
    ASSERT_TRUE(send("move /PlayerHolder/Boat1 " + std::to_string(end[0].get<float>()) + " 0.5 " +
                     std::to_string(end[2].get<float>() - 30))["ok"]);
    send("input Vertical 1");
    bool won = false;
    for (int second = 0; second < 60 && !won; ++second) {
      send("run 1");
      won = send("get /Canvas/LevelCompletePanel")["activeInHierarchy"];
    }
    send("input Vertical 0");
    ASSERT_TRUE(won) << "level " << level;
  }
};

TEST_F(MenuWalk, FromTheSplashThroughBothShopsIntoALevel) {
  ASSERT_TRUE(send("load splash")["ok"]);
  send("run 4.2");
  ASSERT_EQ(scene(), "startMenu");

  // Level 1 from the level selection, then level 2 through "next level".
  clickTo("/Canvas/PlayButton", "levelSelection");
  EXPECT_FALSE(send("get /Canvas/bg/Panel/Levels/2")["interactable"]);
  clickTo("/Canvas/bg/Panel/Levels/1", "loading");
  winLevel(1);
  clickTo("/Canvas/LevelCompletePanel/NextButton", "levelSelection");
  EXPECT_EQ(send("find MusicManager")["paths"].size(), 1u) << "the menu music is back after the level";
  EXPECT_TRUE(send("get /Canvas/bg/Panel/Levels/2")["interactable"]);
  EXPECT_FALSE(send("get /Canvas/bg/Panel/Levels/2/lock")["activeInHierarchy"]);
  EXPECT_TRUE(send("get /Canvas/bg/Panel/Levels/1/Star3")["activeInHierarchy"]);
  clickTo("/Canvas/bg/Panel/Levels/2", "loading");
  winLevel(2);
  EXPECT_EQ(stored("playerCash"), 3000);
  clickTo("/Canvas/LevelCompletePanel/MainButton", "startMenu");

  // The bow, with the cash the two levels paid.
  clickTo("/Canvas/WeaponsShopButton", "WeaponsShop");
  EXPECT_EQ(send("find MusicManager")["paths"].size(), 1u) << "the music plays on in the weapons shop";
  EXPECT_EQ(balance(), "3000");
  EXPECT_EQ(stored("RevolverLocked"), 1);
  click("/Canvas/WeaponHolder/Descriptions/Bow/Buy");
  EXPECT_EQ(balance(), "1000");
  EXPECT_EQ(stored("BowLocked"), 1);
  EXPECT_TRUE(send("get /Canvas/WeaponHolder/Descriptions/Bow/Play")["activeInHierarchy"]);
  EXPECT_FALSE(send("get /Canvas/WeaponHolder/Descriptions/Bow/Buy")["activeInHierarchy"]);

  // The vehicle shop: 1000 is short of the first boat; two videos make it 5000.
  clickTo("/Canvas/WeaponHolder/ShopButton", "shop");
  EXPECT_EQ(balance(), "1000");
  click("/Canvas/TruckHolder/Descriptions/Boat1/Buy");
  EXPECT_TRUE(send("get /Canvas/Cash_Shop/Cash_Panel")["activeInHierarchy"]);
  EXPECT_EQ(stored("playerCash"), 1000);
  for (int video = 1; video <= 2; ++video) {
    send("host clear");
    click("/Canvas/Cash_Shop/Cash_Panel/Vedio_Button");
    EXPECT_EQ(send("host calls")["calls"], json::parse(R"([{"method":"GameVideo1","args":["1"]}])"));
    EXPECT_EQ(stored("playerCash"), 1000 + 2000 * (video - 1));  // not before the video is watched
    ASSERT_TRUE(send("host send AdSuccessCallBack 1")["ok"]);
    EXPECT_EQ(stored("playerCash"), 1000 + 2000 * video);
    EXPECT_EQ(balance(), std::to_string(1000 + 2000 * video));
  }
  click("/Canvas/Cash_Shop/Cash_Panel/BackButton");
  click("/Canvas/TruckHolder/Descriptions/Boat1/Buy");
  EXPECT_EQ(balance(), "0");
  EXPECT_EQ(stored("firstLocked"), 1);
  ASSERT_TRUE(send("setglobal TruckSwitchManager.SELECTED_TRUCK 3")["ok"]);
  clickTo("/Canvas/TruckHolder/Descriptions/Boat1/Play", "levelSelection");
  EXPECT_EQ(send("global TruckSwitchManager.SELECTED_TRUCK")["value"], 0);

  // Level 3, opened by winning level 2.
  EXPECT_FALSE(send("get /Canvas/bg/Panel/Levels/3/lock")["activeInHierarchy"]);
  EXPECT_FALSE(send("get /Canvas/bg/Panel/Levels/4")["interactable"]);
  clickTo("/Canvas/bg/Panel/Levels/3", "loading");
  reach("gameplay");
  send("step 1");
  EXPECT_EQ(send("global PlayerPositionManager.currentLevel")["value"], 2);
  EXPECT_EQ(send("children /Levels")["paths"], json::array({"/Levels/Level3"}));
  EXPECT_EQ(stored("playerCash"), 0);
  EXPECT_EQ(stored("BowLocked"), 1);
  EXPECT_EQ(drive.finish(), 0);
}

// A new player with nothing bought and no cash finds a way on from every
// shop: the revolver's 出发 leads to the vehicle shop, and from there, or
// straight from either shop, the level selection takes the first boat.
TEST_F(MenuWalk, ANewPlayerGoesOnFromEveryShopWithTheBoatTheyHave) {
  const char* ways[][2] = {{"/Canvas/WeaponHolder/Descriptions/Revolver/Play", "/Canvas/TruckHolder/LevelsButton"},
                           {"/Canvas/WeaponHolder/LevelsButton", nullptr}};
  for (auto [fromWeapons, fromBoats] : ways) {
    SCOPED_TRACE(fromWeapons);
    ASSERT_TRUE(send("load WeaponsShop")["ok"]);
    send("step 1");
    for (int right = 0; right < 6; ++right) click("/Canvas/WeaponHolder/RightButton");  // to the revolver
    clickTo(fromWeapons, fromBoats ? "shop" : "levelSelection");
    if (fromBoats) {
      EXPECT_EQ(stored("firstLocked"), 0) << "no boat bought";
      clickTo(fromBoats, "levelSelection");
    }
    clickTo("/Canvas/bg/Panel/Levels/1", "loading");
    reach("gameplay");
    send("step 1");
    EXPECT_EQ(send("global TruckSwitchManager.SELECTED_TRUCK")["value"], 0);
    EXPECT_TRUE(send("get /PlayerHolder/Boat1")["activeInHierarchy"]);
  }
  EXPECT_EQ(drive.finish(), 0);
}

}  // namespace
}  // namespace sea
