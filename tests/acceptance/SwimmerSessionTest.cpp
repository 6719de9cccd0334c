// The swimmer's demonstration through the driver and the real program: from
// the start menu's button into the scene, then a walk from the shore into
// the water, a swim to the ledge, the climb out, the sword picked up and an
// attack.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "DriverProcess.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

class SwimmerSession : public ::testing::Test {
 protected:
  testing::TempDir profile;
  std::vector<std::string> args(std::vector<std::string> more = {}) const {
    std::vector<std::string> all = {"--content", SEA_CONTENT_DIR, "--profile", profile.path().string()};
    all.insert(all.end(), more.begin(), more.end());
    return all;
  }
};

TEST_F(SwimmerSession, TheStartMenuHasAWayIntoTheDemonstration) {
  testing::DriverProcess drive(SEA_GAME_BINARY, args());
  ASSERT_TRUE(drive.send("load startMenu")["ok"]);
  drive.send("step 1");
  EXPECT_EQ(drive.send("get /Canvas/SwimmerDemoButton/Label")["text"], "游泳演示");
  ASSERT_TRUE(drive.send("click /Canvas/SwimmerDemoButton")["ok"]);
  drive.send("step 2");
  EXPECT_EQ(drive.send("scene")["name"], "swimmerDemo");
  EXPECT_EQ(drive.send("findtag Water")["paths"], json::array({"/Water"}));
  EXPECT_EQ(drive.finish(), 0);
}

TEST_F(SwimmerSession, WalksIntoTheWaterSwimsToTheLedgeClimbsOutAndTakesUpTheSword) {
  testing::DriverProcess drive(SEA_GAME_BINARY, args({"--scene", "swimmerDemo"}));
  auto field = [&](const std::string& name) {
    return drive.send("field /Swimmer Character3rdPerson " + name)["value"];
  };
  auto position = [&](const std::string& path) {
    json p = drive.send("get " + path)["position"];
    return std::array<float, 3>{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  };
  // Runs a tenth of a second at a time until `done`, for at most `seconds`.
  auto until = [&](const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (done()) return true;
      drive.send("step 6");
    }
    return done();
  };

  ASSERT_EQ(drive.send("scene")["name"], "swimmerDemo");
  drive.send("step 10");
  auto start = position("/Swimmer");
  EXPECT_LT(start[2], 0) << "on the shore";
  EXPECT_NEAR(start[1], 0.5f, 0.05f) << "on the sea floor's bent shore";
  EXPECT_FALSE(field("underwater").get<bool>());

  // Forward, off the shore and into the water.
  drive.send("input Vertical 1");
  ASSERT_TRUE(until([&] { return field("underwater").get<bool>(); }, 15));
  EXPECT_GT(position("/Swimmer")[2], 0);
  ASSERT_TRUE(until([&] { return field("currentSwimWeight").get<float>() > 0.9f; }, 3));
  EXPECT_FALSE(drive.send("field /Swimmer Character3rdPerson hasSword")["value"].get<bool>());

  // Up to the surface and on to the ledge; the jump button grabs it.
  drive.send("input Jump 1");
  ASSERT_TRUE(until([&] { return field("dangle").get<bool>(); }, 20));
  EXPECT_GT(position("/Swimmer")[2], 14) << "at the ledge's wall";

  // Pushing forward while hanging climbs out.
  ASSERT_TRUE(until([&] { return field("climb").get<bool>(); }, 3));
  drive.send("input Jump 0");
  ASSERT_TRUE(until([&] { return !field("climb").get<bool>(); }, 3));
  auto onLedge = position("/Swimmer");
  EXPECT_NEAR(onLedge[1], 0.8f, 0.05f) << "standing on the ledge";
  EXPECT_FALSE(field("underwater").get<bool>());

  // Walk up to the sword and take it.
  drive.send("input Vertical 0.5");
  auto toSword = [&] {
    auto s = position("/Sword"), p = position("/Swimmer");
    return std::hypot(s[0] - p[0], s[2] - p[2]);
  };
  ASSERT_TRUE(until([&] { return toSword() < 0.8f; }, 5));
  drive.send("input Vertical 0");
  drive.send("input Fire1 1");
  drive.send("step 2");
  drive.send("input Fire1 0");
  EXPECT_TRUE(field("pickingUpSword").get<bool>());
  ASSERT_TRUE(until([&] { return field("hasSword").get<bool>(); }, 5));
  EXPECT_TRUE(field("swordMode").get<bool>());
  EXPECT_NEAR(position("/Swimmer")[1], 0.8f, 0.05f) << "still standing on the ledge";
  EXPECT_FALSE(field("underwater").get<bool>());
  const std::string hand = "/Swimmer/Bip01/Hips/Spine/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand";
  EXPECT_EQ(drive.send("children " + hand)["paths"], json::array({hand + "/Sword"}));
  drive.send("step 2");
  EXPECT_TRUE(drive.send("field /Demo TestWorldLabels warriorHasLabel")["value"].get<bool>());
  EXPECT_EQ(drive.send("get /Swimmer")["animator"]["layers"][0]["state"], "Stand.Sword Movement");

  // And attack.
  drive.send("input Fire1 1");
  drive.send("step 20");
  EXPECT_TRUE(field("sword").get<bool>());
  json layers = drive.send("get /Swimmer")["animator"]["layers"];
  EXPECT_EQ(layers[0]["state"], "Stand.Attack");
  EXPECT_NEAR(position("/Swimmer")[1], 0.8f, 0.05f) << "attacking on the ledge";
  drive.send("input Fire1 0");
  EXPECT_TRUE(drive.send("quit")["ok"]);
  EXPECT_EQ(drive.finish(), 0);
}

}  // namespace
}  // namespace sea
