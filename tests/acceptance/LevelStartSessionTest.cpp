// The first seconds of a level through the real program, as a player meets
// them: the loading screen stays until the level can be drawn, its bar
// running to full; the clock shows the level's own time under the objective panel, a
// pause pressed over the panel (or just after its start button) holds until
// it is resumed, and leaving the boat before the set-up has settled lands
// the player at the boat that is kept, whichever it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DriverProcess.h"
#include "support/CaseNames.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

class LevelStart : public ::testing::Test {
 protected:
  json send(const std::string& line) { return drive_.send(line); }
  bool active(const std::string& path) { return send("get " + path)["activeInHierarchy"] == true; }
  std::string text(const std::string& path) { return send("get " + path)["text"]; }
  float timeScale() { return send("time")["timeScale"].get<float>(); }
  float timeLeft() { return send("global TimeManager.maxTime")["value"].get<float>(); }
  bool click(const std::string& path) {
    json answer = send("click " + path);
    EXPECT_TRUE(answer["ok"]) << path << ": " << answer;
    return answer["ok"] == true;
  }

  // As the level selection starts a level: the index, the vehicle, then
  // "loading" until the gameplay scene has come and run its first frame.
  void startLevel(int index, int vehicle = 0) {
    send("setglobal PlayerPositionManager.currentLevel " + std::to_string(index));
    send("setglobal TruckSwitchManager.SELECTED_TRUCK " + std::to_string(vehicle));
    ASSERT_TRUE(send("load loading")["ok"]);
    for (int i = 0; i < 600 && send("scene")["name"] != "gameplay"; ++i) send("step 1");
    ASSERT_EQ(send("scene")["name"], "gameplay");
    send("step 1");
  }
  // Then on until the cover lifts, as a player first sees the level and its buttons.
  void startLevelAndLookAtIt(int index) {
    startLevel(index);
    for (int i = 0; i < 600 && active("/Canvas/BlockOut"); ++i) send("step 1");
    ASSERT_FALSE(active("/Canvas/BlockOut")) << "the level never showed";
  }

  testing::TempDir profile_;
  testing::DriverProcess drive_{SEA_GAME_BINARY,
                                {"--content", SEA_CONTENT_DIR, "--profile", profile_.path().string()}};
};

// Frame by frame from the level selection's choice: the loading screen, then
// the level under the loading screen's cover (over everything else on its
// canvas) until the boat stands at its start; the bar never goes back and
// is full when the level shows.
TEST_F(LevelStart, TheLoadingScreenStaysUntilTheLevelCanBeDrawn) {
  send("setglobal PlayerPositionManager.currentLevel 4");
  ASSERT_TRUE(send("load loading")["ok"]);
  float bar = 0;
  bool covered = true;
  int frames = 0;
  for (; frames < 600 && covered; ++frames) {
    send("step 1");
    const bool inLevel = send("scene")["name"] == "gameplay";
    json slider = send(inLevel ? "get /Canvas/BlockOut/LoadingSlider" : "get /Canvas/LoadingSlider");
    covered = !inLevel || active("/Canvas/BlockOut");
    if (!covered) break;
    ASSERT_TRUE(slider["activeInHierarchy"]) << "frame " << frames << ": " << slider;
    EXPECT_GE(slider["value"].get<float>(), bar) << "frame " << frames << ": the bar went back";
    bar = slider["value"].get<float>();
    if (inLevel) {
      EXPECT_EQ(send("children /Canvas")["paths"].back(), "/Canvas/BlockOut") << "the cover lies over all";
    }
  }
  ASSERT_FALSE(covered) << "the level never showed";
  EXPECT_FLOAT_EQ(bar, 1.0f) << "full when the level shows";
  json boat = send("get /PlayerHolder/Boat1")["position"];
  json start = send("get /StartPoints/Start5")["position"];
  EXPECT_NEAR(boat[0].get<float>(), start[0].get<float>(), 0.5f) << "the boat is at its start";
  EXPECT_NEAR(boat[2].get<float>(), start[2].get<float>(), 0.5f);
  EXPECT_TRUE(active("/Canvas/ObjectivePanel"));
}

TEST_F(LevelStart, TheClockShowsTheLevelsOwnTimeUnderTheObjectivePanel) {
  startLevel(1);  // 150 s
  EXPECT_TRUE(active("/Canvas/ObjectivePanel"));
  EXPECT_EQ(text("/Canvas/Clock"), "00:02:30");
  send("run 3");
  EXPECT_EQ(text("/Canvas/Clock"), "00:02:30");
}

struct PauseCase {
  const char* name;
  bool startFirst;  // 开始 pressed before 暂停
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseOverThePanel : public LevelStart, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseOverThePanel, HoldsUntilResumed) {
  startLevelAndLookAtIt(1);
  send("run 0.5");
  if (GetParam().startFirst) {
    ASSERT_TRUE(click("/Canvas/ObjectivePanel/StartButton"));
  }
  send("run 0.3");
  ASSERT_TRUE(click("/Canvas/PauseButton"));
  const float left = timeLeft();
  send("run 10");  // the destination's own close of the panel comes and goes behind the pause
  EXPECT_FALSE(active("/Canvas/ObjectivePanel"));
  EXPECT_TRUE(active("/Canvas/PausePanel"));
  EXPECT_FLOAT_EQ(timeScale(), 0.1f);
  EXPECT_FLOAT_EQ(timeLeft(), left) << "the clock stands while paused";
  ASSERT_TRUE(click("/Canvas/PausePanel/ResumeButton"));
  send("run 2");
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_NEAR(timeLeft(), left - 2, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(LevelOpening, PauseOverThePanel,
                         ::testing::Values(PauseCase{"pause over the panel", false},
                                           PauseCase{"start then pause", true}),
                         testing::NamedByPrint());

struct AshoreCase {
  int vehicle;
  const char* boat;
};
void PrintTo(const AshoreCase& c, std::ostream* os) { *os << "vehicle index " << c.vehicle; }

class AshoreAtOnce : public LevelStart, public ::testing::WithParamInterface<AshoreCase> {};

// The vehicle set-up removes the hull not chosen as the level's first frame
// ends; the leave-boat button pressed a second of game time later still
// finds the boat that is left.
TEST_P(AshoreAtOnce, LandsThePlayerAtTheKeptBoat) {
  const AshoreCase& c = GetParam();
  startLevel(4, c.vehicle);  // the island signal: the leave-boat button is there
  send("run 3");             // 0.3 s of game time: the boat is at its start
  send("click /Canvas/ObjectivePanel/StartButton");
  send("run 0.5");
  // Off the island's beach: the leave-boat button takes the player only where there is land.
  send("move " + std::string(c.boat) + " 1600 0 68");
  send("step 2");
  ASSERT_TRUE(click("/Canvas/BoatToManButton"));
  send("step 2");
  json boat = send("get " + std::string(c.boat) + "/Model");
  json player = send("get /FirstPersonPlayer");
  ASSERT_TRUE(player["activeInHierarchy"]) << player;
  float dx = player["position"][0].get<float>() - boat["position"][0].get<float>();
  float dz = player["position"][2].get<float>() - boat["position"][2].get<float>();
  EXPECT_LT(std::hypot(dx, dz), 6) << "landed at " << player["position"] << ", the boat at " << boat["position"];
  EXPECT_EQ(send("field /Canvas/Minimap MinimapController target")["value"], "/FirstPersonPlayer")
      << "the map follows the player ashore";
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastVehicle, AshoreAtOnce,
                         ::testing::Values(AshoreCase{0, "/PlayerHolder/Boat1"}, AshoreCase{3, "/PlayerHolder/Boat2"}),
                         testing::NamedByPrint());

}  // namespace
}  // namespace sea
