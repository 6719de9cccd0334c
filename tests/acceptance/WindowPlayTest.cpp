// The game in a real window on an X display (Xvfb), played as a person
// plays it: the pointer moved onto a button and clicked, keys pressed and
// held, through XTest. The driver (`drive --window`) only sets the level up
// and reads what happened; every press that matters is a real one.
//   - 暂停 pressed over the opening objective panel: the stand-in ad the
//     pause asks for holds the game until Escape closes it, and the pause
//     holds after the panel's own time has passed, until 继续;
//   - the stand-in ads close at once, an interstitial with a click anywhere,
//     a rewarded video with Escape (unrewarded), and nothing of the game
//     runs behind them;
//   - the three steering modes, chosen with their buttons, show their
//     controls, and the held arrow turns the boat.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DisplayTest.h"
#include "DriverProcess.h"
#include "XPerson.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

class WindowPlay : public testing::DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (HasFatalFailure()) return;
    input_ = std::make_unique<testing::XPerson>();
    ASSERT_TRUE(input_->problem().empty()) << input_->problem();
  }

  // A driver session in a real window with the desktop host, as `play` has
  // it; a frame is a tenth of a second, so that few are drawn.
  void open() {
    drive_ = std::make_unique<testing::DriverProcess>(
        SEA_GAME_BINARY,
        std::vector<std::string>{"--window", "--host", "desktop", "--frame-time", "0.1", "--content",
                                 SEA_CONTENT_DIR, "--profile", profile_.path().string()});
    json w = send("window");
    ASSERT_TRUE(w["ok"]) << w;
    origin_ = {w["position"][0].get<int>(), w["position"][1].get<int>()};
    height_ = w["size"][1].get<int>();
  }
  json send(const std::string& line) { return drive_->send(line); }
  bool active(const std::string& path) { return send("get " + path)["activeInHierarchy"] == true; }
  double gameTime() { return send("time")["time"].get<double>(); }
  float timeScale() { return send("time")["timeScale"].get<float>(); }
  float timeLeft() { return send("global TimeManager.maxTime")["value"].get<float>(); }
  json overlay() { return send("host overlay")["overlay"]; }

  // The pointer onto the middle of a widget, as it stands on the screen.
  void pointAt(const std::string& path) {
    json r = send("get " + path)["rect"];
    ASSERT_TRUE(r.is_array()) << path << " has no place on the screen";
    int x = int(r[0].get<float>() + r[2].get<float>() / 2);
    int yUp = int(r[1].get<float>() + r[3].get<float>() / 2);
    input_->moveTo({origin_[0] + x, origin_[1] + height_ - yUp});
  }
  // A real click on a widget; then frames until the window has taken it.
  void clickOn(const std::string& path) {
    pointAt(path);
    send("step 2");
    input_->click();
    send("step 3");
  }
  void tap(const char* key) {
    input_->tap(key);
    send("step 3");
  }
  // As the level selection starts a level, then its first frame.
  void startLevel(int index) {
    send("setglobal PlayerPositionManager.currentLevel " + std::to_string(index));
    ASSERT_TRUE(send("load loading")["ok"]);
    for (int i = 0; i < 600 && send("scene")["name"] != "gameplay"; ++i) send("step 1");
    ASSERT_EQ(send("scene")["name"], "gameplay");
    send("step 1");
  }

  std::unique_ptr<testing::XPerson> input_;
  testing::TempDir profile_;
  std::unique_ptr<testing::DriverProcess> drive_;
  std::array<int, 2> origin_{0, 0};
  int height_ = 720;
};

TEST_F(WindowPlay, APauseOverTheOpeningPanelHoldsUntilResumedAndItsAdHoldsTheGame) {
  open();
  startLevel(1);  // 150 s
  send("run 2.5");  // the loading screen's cover lifts once the boat is at its start
  ASSERT_TRUE(active("/Canvas/ObjectivePanel"));
  clickOn("/Canvas/PauseButton");
  EXPECT_TRUE(active("/Canvas/PausePanel"));
  ASSERT_EQ(overlay()["kind"], "interstitial") << "the pause asks for an ad";

  // Behind the stand-in ad nothing of the game runs.
  const double at = gameTime();
  send("run 3");
  EXPECT_EQ(gameTime(), at);
  tap("Escape");
  EXPECT_TRUE(overlay().is_null()) << "Escape closes the ad at once";
  EXPECT_TRUE(active("/Canvas/PausePanel")) << "and is not taken as a second pause or a resume";

  // The panel's own close (0.7 s of game time) comes and goes behind the pause.
  const float left = timeLeft();
  send("run 10");
  EXPECT_FALSE(active("/Canvas/ObjectivePanel"));
  EXPECT_TRUE(active("/Canvas/PausePanel"));
  EXPECT_FLOAT_EQ(timeScale(), 0.1f);
  EXPECT_FLOAT_EQ(timeLeft(), left);

  clickOn("/Canvas/PausePanel/ResumeButton");
  EXPECT_FALSE(active("/Canvas/PausePanel"));
  const float resumed = timeLeft();
  send("run 2");
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_NEAR(timeLeft(), resumed - 2, 0.02f) << "the clock runs again";
  EXPECT_EQ(drive_->finish(), 0);
}

TEST_F(WindowPlay, TheStandInAdsHoldTheGameAndCloseAtOnce) {
  open();
  startLevel(1);
  send("run 8");  // the objective panel has closed itself: full speed
  ASSERT_FLOAT_EQ(timeScale(), 1.0f);

  // An interstitial: a click anywhere on it closes it.
  send("call /GameManager GameManager levelComplete");
  ASSERT_EQ(overlay()["kind"], "interstitial");
  const double at = gameTime();
  json boat = send("get /PlayerHolder/Boat1")["position"];
  send("run 2");
  EXPECT_EQ(gameTime(), at) << "the slow motion does not run behind the ad";
  EXPECT_EQ(send("get /PlayerHolder/Boat1")["position"], boat);
  input_->moveTo({origin_[0] + 200, origin_[1] + 200});
  send("step 2");
  input_->click();
  send("step 3");
  EXPECT_TRUE(overlay().is_null());
  const double closed = gameTime();
  send("run 1");
  EXPECT_NEAR(gameTime(), closed + 0.2, 0.01) << "the slow motion of the end runs again";

  // A rewarded video: Escape closes it before its end, unrewarded.
  const int cash = send("prefs get playerCash")["value"];
  ASSERT_TRUE(send("load startMenu")["ok"]);  // where the rewarded videos are wired from
  send("step 2");
  ASSERT_TRUE(send("load shop")["ok"]);
  send("step 2");
  clickOn("/Canvas/coins/CashButton");
  clickOn("/Canvas/Cash_Shop/Cash_Panel/Vedio_Button");
  ASSERT_EQ(overlay()["kind"], "video");
  const double videoAt = gameTime();
  send("run 2");
  EXPECT_EQ(gameTime(), videoAt);
  tap("Escape");
  EXPECT_TRUE(overlay().is_null());
  send("run 6");
  EXPECT_EQ(send("prefs get playerCash")["value"], cash) << "a video closed early pays nothing";
  EXPECT_EQ(drive_->finish(), 0);
}

TEST_F(WindowPlay, TheSteeringModeButtonsChooseHowTheBoatSteers) {
  open();
  startLevel(3);  // straight ahead to the fishing boat
  send("run 2.5");
  clickOn("/Canvas/ObjectivePanel/StartButton");
  ASSERT_FALSE(active("/Canvas/ObjectivePanel"));

  clickOn("/Canvas/Controls/PadMode");
  EXPECT_TRUE(active("/Canvas/Controls/Tilt"));
  EXPECT_FALSE(active("/Canvas/Controls/Wheel"));
  EXPECT_EQ(send("global BoatKitSettings.steerByAccelerometer")["value"], true);

  clickOn("/Canvas/Controls/KeysMode");
  EXPECT_TRUE(active("/Canvas/Controls/Buttons"));
  EXPECT_FALSE(active("/Canvas/Controls/Tilt"));
  EXPECT_EQ(send("global BoatKitSettings.steerByAccelerometer")["value"], false);

  // Full throttle on the keyboard, the right arrow held with the mouse.
  input_->pressKey("Up");
  send("run 3");
  const float heading = send("get /PlayerHolder/Boat1")["rotation"][1].get<float>();
  pointAt("/Canvas/Controls/Buttons/Right");
  send("step 2");
  input_->pressButton();
  send("run 2");
  input_->releaseButton();
  input_->releaseKey("Up");
  send("step 2");
  const float turned = std::remainder(send("get /PlayerHolder/Boat1")["rotation"][1].get<float>() - heading, 360.0f);
  EXPECT_GT(turned, 10) << "the held arrow turned the boat to the right";

  clickOn("/Canvas/Controls/WheelMode");
  EXPECT_TRUE(active("/Canvas/Controls/Wheel"));
  EXPECT_FALSE(active("/Canvas/Controls/Buttons"));
  EXPECT_EQ(drive_->finish(), 0);
}

}  // namespace
}  // namespace sea
