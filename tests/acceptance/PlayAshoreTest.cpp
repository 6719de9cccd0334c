// A person plays ashore in a real window under Xvfb, with XTest's keys,
// mouse buttons and mouse motion only (the driver brings an enemy near, puts
// the player in the fire, and reads what happened): on level 5 the shotgun
// is bought in the shop with clicks, the boat driven to the beach, the
// player lands, turns 720°
// with the mouse, walks to the arrows and the coconut and picks them up at
// the prompt, moves the coconut into the hotbar in the inventory window
// and eats it, fires with the pointer over 回船 without going back aboard,
// kills a hunter with the shotgun, dies in the campfire, comes back clear
// of the hunters and boards again; on level 8 the player gathers wood, sees
// a craft refused for want of stone, gathers stone and crafts, lights the
// camp's fire, dies in it and comes back out of the cannibals' reach; and
// the same walk with a pad the test attaches.
#include <cmath>

#include "PersonAshore.h"

namespace sea {
namespace {

using nlohmann::json;
using testing::kBagWindow;
using testing::kFootPlayer;
using testing::kHands;

const std::string kIsland5 = "/Levels/Level5/Ashore";
const std::string kEnemies5 = "/Levels/Level5/Enemies";

class PlayAshore : public testing::PersonAshore {
 protected:
  bool onFoot() { return send("get " + kFootPlayer)["activeInHierarchy"]; }
  bool locked() { return send("window")["cursorLocked"]; }
  float distanceToNearest(const std::string& script, Vec3 from) {
    float nearest = 1e9f;
    const json found = send("find " + script);
    for (const auto& path : found["paths"]) {
      if (!send("get " + path.get<std::string>())["activeInHierarchy"]) continue;
      Vec3 at = where(path);
      nearest = std::min(nearest, std::hypot(at.x - from.x, at.z - from.z));
    }
    return nearest;
  }
};

TEST_F(PlayAshore, OnLevelFiveWithMouseAndKeysOnly) {
  start();
  // The shop: the shotgun, bought with clicks (the revolver comes free).
  send("prefs set playerCash 20000");
  ASSERT_TRUE(send("load WeaponsShop")["ok"]);
  frames(3);
  clickOn("/Canvas/WeaponHolder/RightButton");
  clickOn("/Canvas/WeaponHolder/RightButton");
  clickOn("/Canvas/WeaponHolder/Descriptions/Shotgun/Buy");
  EXPECT_EQ(send("prefs get ShotgunLocked")["value"], 1);
  EXPECT_EQ(send("prefs get RevolverLocked")["value"], 1);

  playLevel(4);
  EXPECT_FALSE(locked()) << "aboard the pointer is free";
  driveAshore();
  ASSERT_TRUE(onFoot());
  json window = send("window");
  EXPECT_TRUE(window["cursorLocked"]) << window;
  EXPECT_FALSE(window["cursorVisible"]);
  EXPECT_TRUE(send("get " + kHands + "/Revolver")["active"]) << "the first weapon in the hotbar is in hand";
  EXPECT_EQ(textOf("/FPSCanvas/Controls/Ammo"), "6 / 0");

  // A shot with the pointer over 回船: the shot, not the button.
  hands_->moveTo(middleOf("/Canvas/ManToBoatButton"));
  frames(2);
  hands_->click();
  frames(3);
  EXPECT_TRUE(onFoot()) << "still ashore";
  EXPECT_EQ(textOf("/FPSCanvas/Controls/Ammo"), "5 / 0") << "the revolver fired";

  // Two whole turns with the mouse: the pointer never stops at the window's edge.
  float turned = 0, before = yaw();
  for (int i = 0; i < 36; ++i) {
    hands_->moveMouse(100, 0);
    frames(1);
    float now = yaw();
    turned += std::remainder(now - before, 360.0f);
    before = now;
  }
  EXPECT_NEAR(turned, 720, 3);

  // Up the beach to the arrows hung across the path: the prompt, then E.
  takeAtThePrompt(kIsland5 + "/ArrowRack", 1.7f, "按E拾取 箭");
  EXPECT_EQ(carried("Arrow"), 10);
  EXPECT_FALSE(send("get " + kIsland5 + "/ArrowRack")["ok"]) << "taken";
  // The coconut at the feet, with a natural look down.
  takeAtThePrompt(kIsland5 + "/Coconut", 1.3f, "按E拾取 椰子");
  ASSERT_EQ(carried("Coconut"), 2);

  // Tab: the inventory and the crafting window, the pointer free; the
  // coconut (second of the inventory) to the hotbar's third slot.
  hands_->tap("Tab");
  frames(3);
  EXPECT_TRUE(send("get " + kBagWindow)["activeInHierarchy"]);
  EXPECT_TRUE(send("get /FPSCanvas/HUD/Crafting/Window")["activeInHierarchy"]);
  EXPECT_FALSE(locked());
  EXPECT_EQ(textOf(kBagWindow + "/Slot2/Name"), "椰子");
  clickOn(kBagWindow + "/Slot2");
  clickOn(kBagWindow + "/Hotbar3");
  EXPECT_EQ(textOf(kBagWindow + "/Hotbar3/Name"), "椰子");
  EXPECT_EQ(textOf(kBagWindow + "/Slot2/Name"), "");
  hands_->tap("Tab");
  frames(3);
  EXPECT_TRUE(locked()) << "back to the view, the pointer is held again";
  hands_->tap("3");
  frames(2);
  EXPECT_TRUE(send("get " + kHands + "/Coconut")["active"]);
  hands_->click();
  frames(3);
  EXPECT_EQ(carried("Coconut"), 1) << "eaten";

  // The shotgun against a hunter brought up the beach.
  hands_->tap("2");
  frames(2);
  EXPECT_TRUE(send("get " + kHands + "/Shotgun")["active"]);
  const std::string hunter = kEnemies5 + "/Hunter1";
  Vec3 me = where(kFootPlayer);
  send("move " + hunter + " " + std::to_string(me.x) + " 0.3 " + std::to_string(me.z + 4.5f));
  frames(1);
  for (int shot = 0; shot < 2; ++shot) {
    testing::PersonAshore::lookAt(where(hunter) + Vec3{0, 0.9f, 0});
    hands_->click();
    run(1);  // the shotgun's interval
  }
  EXPECT_EQ(textOf("/FPSCanvas/Controls/Ammo"), "0 / 0");
  run(5.5);  // the body lies 5 s
  EXPECT_FALSE(send("get " + hunter)["ok"]) << "the hunter died and was cleared away";
  EXPECT_FALSE(send("get /Canvas/LevelFailedPanel")["active"]);

  // Into the campfire; ten seconds later back at a spawn point, clear of the hunters.
  send("move " + kFootPlayer + " 1610 0.4 95");
  run(5);
  EXPECT_EQ(send("get /FPSCanvas/HUD/Vitals/HealthRow/HealthBar")["fill"], 0.0);
  run(13.5);
  Vec3 back = where(kFootPlayer);
  EXPECT_TRUE(std::hypot(back.x - 1590, back.z - 125) < 1 || std::hypot(back.x - 1620, back.z - 150) < 1)
      << back.x << ", " << back.z;
  EXPECT_GT(distanceToNearest("EnemyHealth", back), 20);
  EXPECT_TRUE(locked());

  // B: back aboard, the pointer free for the boat's controls.
  hands_->tap("b");
  frames(3);
  EXPECT_FALSE(onFoot());
  EXPECT_TRUE(send("get /PlayerHolder/Boat1")["active"]);
  EXPECT_FALSE(locked());
  const json log = send("log");
  for (const auto& line : log["lines"]) EXPECT_NE(line["level"], "error") << line;
  EXPECT_EQ(drive_->finish(), 0);
}

TEST_F(PlayAshore, OnLevelEightGatheringCraftingDyingAndComingBackOutOfTheCannibalsReach) {
  start();
  playLevel(7);
  driveAshore();
  ASSERT_TRUE(onFoot());
  const std::string island = "/Levels/Level8/Ashore";
  takeAtThePrompt(island + "/Wood", 1.3f, "按E拾取 木头");
  ASSERT_EQ(carried("Wood"), 6);

  // Arrows want stone too: the window says so, and takes nothing.
  const std::string recipe = "/FPSCanvas/HUD/Crafting/Window/Recipes/Arrow";
  hands_->tap("Tab");
  frames(3);
  clickOn(recipe);
  EXPECT_EQ(textOf("/FPSCanvas/HUD/Message"), "无法制作 箭：缺少 石头×1");
  EXPECT_EQ(carried("Wood"), 6);
  hands_->tap("Tab");
  frames(3);
  takeAtThePrompt(island + "/Stone", 1.3f, "按E拾取 石头");
  ASSERT_EQ(carried("Stone"), 4);
  hands_->tap("Tab");
  frames(3);
  clickOn(recipe);
  hands_->tap("Tab");
  run(2.5);  // two seconds an arrow, the window closed
  EXPECT_EQ(carried("Arrow"), 1);
  EXPECT_EQ(carried("Wood"), 5);

  // The camp's fire takes a wood to light; then into it until the player dies.
  const Vec3 fire = where(island + "/Campfire");
  takeAtThePrompt(island + "/Campfire", 1.4f, "按E点燃篝火");
  EXPECT_EQ(carried("Wood"), 4);
  send("move " + kFootPlayer + " " + std::to_string(fire.x) + " 0.4 " + std::to_string(fire.z));
  run(5);
  ASSERT_EQ(send("get /FPSCanvas/HUD/Vitals/HealthRow/HealthBar")["fill"], 0.0);
  run(13.5);  // ten seconds down, three held
  Vec3 back = where(kFootPlayer);
  EXPECT_TRUE(std::hypot(back.x - 2765, back.z - 140) < 1 || std::hypot(back.x - 2768, back.z - 118) < 1)
      << back.x << ", " << back.z;
  EXPECT_GT(distanceToNearest("AIBrain", back), 25) << "out of the camp's cannibals' sight";
  run(4);
  EXPECT_GT(send("get /FPSCanvas/HUD/Vitals/HealthRow/HealthBar")["fill"].get<float>(), 0.99f)
      << "nothing hurts the player four seconds after control returns";
  hands_->tap("b");
  frames(3);
  EXPECT_FALSE(onFoot());
  EXPECT_EQ(drive_->finish(), 0);
}

// The same walk with a gamepad: SDL's virtual pad, attached by the test
// through the driver, read by the window as a pad plugged in.
TEST_F(PlayAshore, WithAGamepadTheRightStickTurnsTheTriggerFiresTheShouldersChangeTheSlot) {
  start();
  send("prefs set RevolverLocked 1");
  send("prefs set ShotgunLocked 1");
  playLevel(4);
  driveAshore();
  ASSERT_TRUE(onFoot());
  ASSERT_TRUE(send("pad attach")["ok"]);
  frames(3);
  auto pad = [&](const std::string& what) { EXPECT_TRUE(send("pad " + what)["ok"]) << what; };

  float turned = 0, before = yaw();
  pad("axis rightx 1");
  for (int i = 0; i < 15; ++i) {
    frames(1);
    float now = yaw();
    turned += std::remainder(now - before, 360.0f);
    before = now;
  }
  pad("axis rightx 0");
  EXPECT_NEAR(turned, 180, 8) << "60 look units a second, 2 degrees each, for 1.5 s";

  EXPECT_EQ(textOf("/FPSCanvas/Controls/Ammo"), "6 / 0");
  pad("axis righttrigger 1");
  frames(2);
  pad("axis righttrigger 0");
  frames(2);
  EXPECT_EQ(textOf("/FPSCanvas/Controls/Ammo"), "5 / 0") << "the trigger fires";

  pad("button rightshoulder 1");
  frames(2);
  pad("button rightshoulder 0");
  frames(2);
  EXPECT_TRUE(send("get " + kHands + "/Shotgun")["active"]) << "the next slot";
  pad("button leftshoulder 1");
  frames(2);
  pad("button leftshoulder 0");
  frames(2);
  EXPECT_TRUE(send("get " + kHands + "/Revolver")["active"]) << "and back";

  const Vec3 from = where(kFootPlayer);
  pad("axis lefty -1");  // the stick pushed forward
  run(2);
  pad("axis lefty 0");
  const Vec3 to = where(kFootPlayer);
  EXPECT_GT(std::hypot(to.x - from.x, to.z - from.z), 3) << "the left stick walks";
  EXPECT_TRUE(send("pad detach")["ok"]);
  EXPECT_EQ(drive_->finish(), 0);
}

}  // namespace
}  // namespace sea
