// The road of one level through the real program: the level index is set,
// the loading screen brings in the gameplay scene, the boat is driven on the
// "Vertical" axis (and steered on "Horizontal" round what is in the way) to
// the level's destination, and the level completes with its reward and stars
// stored and the next level open. Level 1 plays its ambush and stop on the
// way; a shark that reaches the boat fails the level after three shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "support/CaseNames.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

constexpr const char* kBoat = "/PlayerHolder/Boat1";

struct Point {
  float x, z;
};

// A game session in the driver with a fresh profile.
class Session {
 public:
  Session()
      : drive_(SEA_GAME_BINARY, {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()}) {}
  json send(const std::string& line) { return drive_.send(line); }
  bool active(const std::string& path) { return send("get " + path)["activeInHierarchy"] == true; }
  float timeScale() { return send("time")["timeScale"].get<float>(); }
  int finish() { return drive_.finish(); }

  // From the level selection's choice through "loading" into "gameplay",
  // with the objective panel waited out (0.7 s of game time: 7 s of real time).
  void openLevel(int level, int vehicle = 0) {
    send("setglobal PlayerPositionManager.currentLevel " + std::to_string(level));
    send("setglobal TruckSwitchManager.SELECTED_TRUCK " + std::to_string(vehicle));
    ASSERT_TRUE(send("load loading")["ok"]);
    for (int i = 0; i < 30 && send("scene")["name"] != "gameplay"; ++i) send("step 1");
    ASSERT_EQ(send("scene")["name"], "gameplay");
    send("step 1");  // before its first frame the set-up keeps only this level's group
    EXPECT_EQ(send("children /Levels")["paths"], json::array({"/Levels/Level" + std::to_string(level + 1)}));
    send("run 7.5");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(active("/Canvas/ObjectivePanel"));
  }

  // Full throttle, steering at each point of `route` in turn, then straight
  // on; `each` runs after every quarter second. True once the level is complete.
  template <class Each>
  bool driveToTheEnd(const std::vector<Point>& route, Each each, double seconds = 90) {
    send("input Vertical 1");
    size_t next = 0;
    for (int quarter = 0; quarter < int(seconds * 4); ++quarter) {
      json boat = send("get " + std::string(kBoat));
      if (boat["activeInHierarchy"] == true) steer(boat, route, next);
      send("run 0.25");
      each();
      if (active("/Canvas/LevelCompletePanel")) return true;
    }
    return false;
  }
  bool driveToTheEnd(const std::vector<Point>& route = {}) {
    return driveToTheEnd(route, [] {});
  }

 private:
  void steer(const json& boat, const std::vector<Point>& route, size_t& next) {
    float x = boat["position"][0], z = boat["position"][2];
    if (next < route.size() && std::hypot(route[next].x - x, route[next].z - z) < 12) ++next;
    float rudder = 0;
    if (next < route.size()) {
      float wanted = std::atan2(route[next].x - x, route[next].z - z) * 57.29578f;
      float off = std::remainder(wanted - boat["rotation"][1].get<float>(), 360.0f);
      rudder = std::clamp(off / 20, -1.0f, 1.0f);
    }
    send("input Horizontal " + std::to_string(rudder));
  }

  testing::TempDir profile_;
  testing::DriverProcess drive_;
};

struct RoadCase {
  const char* name;
  int level;
  int reward;
  const char* starKey;
  const char* unlockKey;  // the next level's; none after the last
  bool stopOnTheWay;
  std::vector<Point> route;
};
void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class RoadOfALevel : public ::testing::TestWithParam<RoadCase> {};

TEST_P(RoadOfALevel, DrivingToTheDestinationCompletesTheLevel) {
  const RoadCase& c = GetParam();
  Session game;
  game.openLevel(c.level);
  bool panelBack = false;
  ASSERT_TRUE(game.driveToTheEnd(c.route, [&] { panelBack = panelBack || game.active("/Canvas/ObjectivePanel"); }))
      << game.send("get " + std::string(kBoat));
  EXPECT_FALSE(panelBack) << "the objective panel belongs to the level's opening";
  EXPECT_EQ(game.send("log")["lines"].dump().find("inside the triggerEnterBoat1") != std::string::npos,
            c.stopOnTheWay);
  EXPECT_FLOAT_EQ(game.timeScale(), 0.2f);
  EXPECT_EQ(game.send("get /Canvas/LevelCompletePanel/Reward")["text"], "获取钞票" + std::to_string(c.reward));
  EXPECT_EQ(game.send("prefs get playerCash")["value"], c.reward);
  EXPECT_EQ(game.send("prefs get " + std::string(c.starKey))["value"], 3);
  if (c.unlockKey) {
    EXPECT_EQ(game.send("prefs get " + std::string(c.unlockKey))["value"], 1);
  }
  EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    RoadLevels, RoadOfALevel,
    ::testing::Values(RoadCase{"HarbourAmbush", 0, 1000, "levelOneStars", "levelTwo", true, {}},
                      RoadCase{"LighthouseBuoy", 1, 2000, "levelTwoStars", "levelThere", false,
                               {{360, 60}, {360, 130}, {400, 180}}},
                      RoadCase{"FishingBoatStop", 3, 4000, "levelFourStars", "levelFive", true, {}},
                      RoadCase{"HarbourRace", 5, 6000, "levelSixStars", "levelSeven", false, {}},
                      RoadCase{"LastEscape", 9, 12000, "levelTenStars", nullptr, true, {}}),
    testing::NamedByPrint());

// Level 1 on the way to the dock: the ambush trigger takes the boat away for
// six shots, the stop appears where the boat was when they began, holds the
// boat, and opens the dock; the enemy sharks wake after the sixth shot.
TEST(RoadOfALevel, TheHarbourAmbushPlaysThroughBeforeTheDock) {
  Session game;
  game.openLevel(0);
  json takenAt;
  bool sawShot1 = false, sawInset = false, sharksWoke = false, heldAtTheStop = false;
  ASSERT_TRUE(game.driveToTheEnd({}, [&] {
    bool boatOn = game.active(kBoat);
    if (!boatOn && takenAt.is_null()) takenAt = game.send("get /Levels/Level1/AmbushDummy")["position"];
    sawShot1 = sawShot1 || game.active("/Levels/Level1/AmbushShots/Video1");
    sawInset = sawInset || (boatOn && game.active("/Levels/Level1/AmbushShots/Video6"));
    sharksWoke = sharksWoke || game.active("/Levels/Level1/EnemySharks/EnemyShark1");
    heldAtTheStop = heldAtTheStop || game.send("get " + std::string(kBoat))["isKinematic"] == true;
  }));
  ASSERT_FALSE(takenAt.is_null()) << "the ambush took the boat";
  EXPECT_TRUE(sawShot1);
  EXPECT_TRUE(sawInset) << "the sixth shot stays on with the driver back";
  EXPECT_TRUE(sharksWoke);
  EXPECT_TRUE(heldAtTheStop);
  EXPECT_NEAR(takenAt[2].get<float>(), 70, 10) << "the boat drove on 2 s past the trigger at z = 50";
  EXPECT_FALSE(game.send("get /Levels/Level1/Ambush")["ok"]) << "the ambush removed itself";
  EXPECT_FALSE(game.send("get /Levels/Level1/Stop")["ok"]) << "the stop removed itself";
  EXPECT_TRUE(game.active("/Levels/Level1/LurkingShark")) << "the wake-up trigger roused the shark near the dock";
  std::string log = game.send("log")["lines"].dump();
  EXPECT_NE(log.find("inside the triggerEnterBoat1"), std::string::npos);
  EXPECT_EQ(log.find("\"error\""), std::string::npos) << log;
  EXPECT_EQ(game.send("prefs get levelOneStars")["value"], 3);
  EXPECT_EQ(game.finish(), 0);
}

// Level 2 driven into the buoy's volume: the win is decided there. Backing
// out and coming in again within the seven seconds, and a shark reaching
// the stopped boat after that, change nothing: one reward, one rating, one
// interstitial, and the complete panel alone.
TEST(RoadOfALevel, AWinAtTheBuoyStandsAndPaysOnce) {
  Session game;
  game.openLevel(1);
  bool arrived = false;
  bool completed = game.driveToTheEnd({{360, 60}, {360, 130}, {400, 180}}, [&] {
    if (arrived || !game.active("/Levels/Level2/Destination/DestinationCamera")) return;
    arrived = true;
    auto place = [&](const std::string& what, float y, float dz) {
      json at = game.send("get " + std::string(kBoat))["position"];
      game.send("move " + what + " " + std::to_string(at[0].get<float>()) + " " + std::to_string(y) + " " +
                std::to_string(at[2].get<float>() + dz));
    };
    place(kBoat, 0.5f, -12);  // out of the buoy's volume, and straight back in
    game.send("step 2");
    place(kBoat, 0.5f, 12);
    game.send("run 2");  // the boat is stopped: a running shark comes up to it
    place("/Levels/Level2/RunningShark1", -0.3f, 1);
    game.send("run 0.5");
    EXPECT_FALSE(game.active("/Failures/Vehicle1/FailureSequence")) << "the boat is home: no shark takes it";
  });
  ASSERT_TRUE(arrived);
  ASSERT_TRUE(completed);
  game.send("run 12");
  EXPECT_TRUE(game.active("/Canvas/LevelCompletePanel"));
  EXPECT_FALSE(game.active("/Canvas/LevelFailedPanel"));
  EXPECT_FALSE(game.active("/Failures/Vehicle1/FailureSequence"));
  EXPECT_FLOAT_EQ(game.timeScale(), 0.2f);
  EXPECT_EQ(game.send("prefs get playerCash")["value"], 2000);
  EXPECT_EQ(game.send("prefs get levelTwoStars")["value"], 3);
  int interstitials = 0;
  const json calls = game.send("host calls")["calls"];
  for (const json& call : calls) interstitials += call["method"] == "ChaPing";
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(game.finish(), 0);
}

// Level 6: a boat that runs past the harbour's dock draws the sharks after
// it through the harbour mouth, and the first to cross the line fails the level.
TEST(RoadOfALevel, ASharkCrossingTheHarbourMouthFailsTheRace) {
  Session game;
  game.openLevel(5);
  game.send("move /PlayerHolder/Boat1 2000 0.5 330");
  int crossedAfter = -1;
  for (int second = 1; second <= 40 && crossedAfter < 0; ++second) {
    game.send("run 1");
    if (game.active("/Failures/Vehicle1/FailureSequence")) crossedAfter = second;
  }
  ASSERT_GT(crossedAfter, 0) << "no shark crossed the line";
  EXPECT_EQ(game.send("find RunningSharks")["paths"].size(), 3u) << "the shark that crossed removed itself";
  game.send("run 9");
  EXPECT_TRUE(game.active("/Canvas/LevelFailedPanel"));
  EXPECT_FALSE(game.active("/Canvas/LevelCompletePanel"));
  EXPECT_EQ(game.finish(), 0);
}

// The driving controls on the canvas reach the vehicle set-up: each mode
// button shows its control set alone and sets the kit's steering (the
// gamepad's stick used as it is), the choice of the gamepad holds into the
// next level, and the power button powers the kept hull up.
TEST(RoadOfALevel, TheDrivingControlsChooseTheSteeringAndPowerTheBoatUp) {
  struct Mode {
    const char* button;
    const char* shown;
    bool stickAsItIs;
  };
  const Mode modes[] = {{"PadMode", "Tilt", true}, {"KeysMode", "Buttons", false},
                        {"WheelMode", "Wheel", false}, {"PadMode", "Tilt", true}};
  Session game;
  game.openLevel(1);
  EXPECT_TRUE(game.active("/Canvas/Controls/Wheel"));
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.button);
    ASSERT_TRUE(game.send(std::string("click /Canvas/Controls/") + m.button)["ok"]);
    for (const char* set : {"Wheel", "Buttons", "Tilt"})
      EXPECT_EQ(game.active(std::string("/Canvas/Controls/") + set), std::string(set) == m.shown) << set;
    EXPECT_EQ(game.send("global BoatKitSettings.steerByAccelerometer")["value"], m.stickAsItIs);
    EXPECT_EQ(game.send("global BoatKitSettings.steerByWheel")["value"], false);
  }
  ASSERT_TRUE(game.send("click /Canvas/Controls/PowerButton")["ok"]);
  EXPECT_EQ(game.send("get " + std::string(kBoat))["boat"]["poweredUp"], true);
  game.openLevel(3);
  EXPECT_TRUE(game.active("/Canvas/Controls/Tilt")) << "the gamepad chosen before";
  EXPECT_FALSE(game.active("/Canvas/Controls/Wheel"));
  EXPECT_EQ(game.finish(), 0);
}

struct FailureCase {
  int vehicle;
  const char* boat;
  const char* holder;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << "vehicle index " << c.vehicle; }

class SharkFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SharkFailure, ASharkThatReachesTheBoatFailsTheLevelAfterThreeShots) {
  const FailureCase& c = GetParam();
  const std::string holder = c.holder;
  Session game;
  game.openLevel(1, c.vehicle);
  game.send("input Vertical 1");
  game.send("run 2");
  json boat = game.send("get " + std::string(c.boat))["position"];
  ASSERT_TRUE(game.send("move /Levels/Level2/RunningShark1 " + std::to_string(boat[0].get<float>()) + " 0 " +
                        std::to_string(boat[2].get<float>() + 2))["ok"]);
  game.send("step 2");  // the shark's trigger meets the boat: the failure cue
  EXPECT_FALSE(game.send("get /Levels/Level2/RunningShark1")["ok"]);  // the shark removed itself
  EXPECT_TRUE(game.active(holder + "/FailureSequence"));
  game.send("step 1");  // the sequence starts before its first frame
  EXPECT_EQ(game.send("field " + holder + "/FailureSequence LevelFailedVideoManager boat")["value"],
            std::string(c.boat) + "/Model")
      << "it finds the boat it hides";
  EXPECT_FALSE(game.send("get " + std::string(c.boat) + "/Model")["active"]);
  EXPECT_FALSE(game.active(c.boat));  // the dummy stands in
  EXPECT_TRUE(game.active(holder + "/Dummy"));
  EXPECT_FALSE(game.active("/BoatFollower/CarCamera"));
  EXPECT_TRUE(game.active(holder + "/Dummy/Shot1"));
  game.send("run 8.5");
  EXPECT_TRUE(game.active(holder + "/Dummy/Shot3"));
  EXPECT_FALSE(game.active("/Canvas/LevelFailedPanel"));
  game.send("run 0.4");
  EXPECT_TRUE(game.active("/Canvas/LevelFailedPanel"));
  EXPECT_TRUE(game.active("/BoatFollower/CarCamera"));
  EXPECT_FLOAT_EQ(game.timeScale(), 0.1f);
  EXPECT_FALSE(game.send("prefs has levelTwoStars")["value"]);
  EXPECT_EQ(game.finish(), 0);
}

// A boat that lies still (stuck on a reef, or never started) is caught:
// the sharks close in until their jaws reach the hull, and the level fails.
struct StillBoatCase {
  const char* name;
  std::vector<std::string> awayOff;  // sharks sent 5 km off, so that the other kind comes first
  std::string biter;                 // the shark that reaches the boat and removes itself
  Point biterFrom;                   // where it starts, beside the start
};
void PrintTo(const StillBoatCase& c, std::ostream* os) { *os << c.name; }

class StillBoat : public ::testing::TestWithParam<StillBoatCase> {};

TEST_P(StillBoat, TheSharksReachItAndTheLevelFails) {
  const StillBoatCase& c = GetParam();
  Session game;
  game.openLevel(1);
  for (const std::string& shark : c.awayOff) game.send("move " + shark + " 400 -0.3 5000");
  game.send("move " + c.biter + " " + std::to_string(c.biterFrom.x) + " -0.3 " + std::to_string(c.biterFrom.z));
  for (int i = 0; i < 60 && game.send("get " + c.biter)["ok"] == true; ++i) game.send("run 0.5");
  EXPECT_FALSE(game.send("get " + c.biter)["ok"]) << c.biter << " never reached the boat";
  EXPECT_TRUE(game.active("/Failures/Vehicle1/FailureSequence"));
  game.send("run 9");
  EXPECT_TRUE(game.active("/Canvas/LevelFailedPanel"));
  EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    RunningAndChasing, StillBoat,
    ::testing::Values(StillBoatCase{"a running shark",
                                    {"/Levels/Level2/ChasingShark1", "/Levels/Level2/ChasingShark2"},
                                    "/Levels/Level2/RunningShark1", {430, 20}},
                      StillBoatCase{"a chasing shark",
                                    {"/Levels/Level2/RunningShark1", "/Levels/Level2/RunningShark2",
                                     "/Levels/Level2/ChasingShark2"},
                                    "/Levels/Level2/ChasingShark1", {380, -20}},
                      StillBoatCase{"a chasing shark ramming the stern",
                                    {"/Levels/Level2/RunningShark1", "/Levels/Level2/RunningShark2",
                                     "/Levels/Level2/ChasingShark1"},
                                    "/Levels/Level2/ChasingShark2", {400, -30}}),
    testing::NamedByPrint());

INSTANTIATE_TEST_SUITE_P(FirstAndLastVehicle, SharkFailure,
                         ::testing::Values(FailureCase{0, "/PlayerHolder/Boat1", "/Failures/Vehicle1"},
                                           FailureCase{3, "/PlayerHolder/Boat2", "/Failures/Vehicle4"}),
                         testing::NamedByPrint());

}  // namespace
}  // namespace sea
