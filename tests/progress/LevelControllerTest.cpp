// The level controller and timer in the real gameplay scene: rewards and
// keys per level index, time scale per operation, clock texts, star tiers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/host/Host.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "progress/GameManager.h"
#include "progress/MarlinorStudio.h"
#include "progress/ProgressKeys.h"
#include "progress/TimeManager.h"
#include "setup/PlayerPositionManager.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Plays the real gameplay scene through the controller's operations and reads the outcome from
// scene objects, static fields, saved preferences and the host's recorded calls. A test picks its
// level with open(), which has to come before gm(), timer() or the path helpers, since these look
// inside the loaded scene. Most tests then call readForGame() to start play, run some frames, and
// end or pause the run. The level index, the time left and the balance are static, so tests can
// set them directly. Opening again within one test replaces the scene but keeps the preferences
// and the host's call list.
class LevelController : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};

  // The index is static and has to be set before the load, because the new scene picks its
  // objective, time and reward by it. A failed ASSERT_TRUE leaves only this helper, not the test
  // that called it.
  void open(int level) {
    PlayerPositionManager::currentLevel = level;
    TimeManager::isTimerPaused = true;
    ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
    engine->frame();  // onStart: objective panel up
  }
  // Looks the controller up on each call, so it returns the current scene's object after another
  // open(). A reference kept across open() would point into the old scene.
  GameManager& gm() { return testing::findOrFail<GameManager>("/GameManager"); }
  TimeManager& timer() { return testing::findOrFail<TimeManager>("/TimeManager"); }
  std::string text(const char* path) { return testing::findOrFail<Text>(path).text; }
  bool active(const char* path) { return testing::findOrFail(path).activeSelf(); }
  // Adds 1 for each recorded call whose name matches exactly. The count goes on across several
  // open() calls, so a test that repeats runs has to clear the list between them.
  int hostCalls(const std::string& method) {
    int n = 0;
    for (auto& c : engine->host().calls()) n += c.method == method;
    return n;
  }
};

TEST_F(LevelController, OpensWithTheObjectivePanelAtATenthOfTheSpeed) {
  open(0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_TRUE(TimeManager::isTimerPaused);
  EXPECT_TRUE(active("/Canvas/ObjectivePanel"));
  for (const char* p : {"/Canvas/PausePanel", "/Canvas/LevelFailedPanel", "/Canvas/LevelCompletePanel", "/Canvas/TimesUpPanel"})
    EXPECT_FALSE(active(p)) << p;
  EXPECT_EQ(text("/Canvas/ObjectivePanel/ObjectiveText"), gm().mMarlinor->levelObjectives[0]);
  // A frame has already run, yet the full 120 s are left because the timer is paused.
  EXPECT_FLOAT_EQ(TimeManager::maxTime, 120.0f);
}

// One row per level, with a zero-based index. The keys are written out as literal text, odd
// spellings such as "levelThere" included, so a renamed key fails here instead of losing saved
// progress.
struct LevelCase {
  int level;
  int reward;
  const char* starKey;
  const char* unlockKey;  // "" when none
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of LevelCase.
// Without it a failing case would print as raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level index " << c.level; }

// LevelController already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LevelRewards : public LevelController, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelRewards, CompletingPaysStoresStarsAndOpensTheNextLevel) {
  const LevelCase& c = GetParam();
  // Starting from 500 shows that the reward is added and does not replace the balance: index 0
  // ends at 1500.
  Prefs::setInt(keys::playerCash, 500);
  open(c.level);
  gm().readForGame();
  engine->frame();
  gm().levelComplete();
  EXPECT_EQ(text("/Canvas/LevelCompletePanel/Reward"), "获取钞票" + std::to_string(c.reward));
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 500 + c.reward);
  EXPECT_EQ(GameManager::PLAYER_CASH, 500 + c.reward);
  EXPECT_EQ(Prefs::getInt(c.starKey), 3);
  // Goes through all unlock keys, not just the expected one, so opening an additional level fails
  // too. Index 9 must leave them all unset.
  for (keys::Key k : keys::levelUnlocks) EXPECT_EQ(Prefs::hasKey(k), k == c.unlockKey) << k;
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_TRUE(gm().isPlayerReached);
  EXPECT_EQ(hostCalls("ChaPing"), 1);
}

// The rewards are 1000 times the level number up to index 7, then jump to 10000 and 12000, so they
// are listed and not computed.
INSTANTIATE_TEST_SUITE_P(
    EveryLevel, LevelRewards,
    ::testing::Values(LevelCase{0, 1000, "levelOneStars", "levelTwo"}, LevelCase{1, 2000, "levelTwoStars", "levelThere"},
                      LevelCase{2, 3000, "levelThreeStars", "levelFour"}, LevelCase{3, 4000, "levelFourStars", "levelFive"},
                      LevelCase{4, 5000, "levelFiveStars", "levelSix"}, LevelCase{5, 6000, "levelSixStars", "levelSeven"},
                      LevelCase{6, 7000, "levelSevenStars", "levelEight"}, LevelCase{7, 8000, "levelEightStars", "levelNine"},
                      LevelCase{8, 10000, "levelNineStars", "levelTen"}, LevelCase{9, 12000, "levelTenStars", ""}),
    testing::NamedByPrint());

// A balance near the top of its 32 bits does not wrap to a negative one
// (a signed overflow) when a reward or updatePlayerCash adds to it.
TEST_F(LevelController, ARewardAtTheTopOfTheBalanceStaysThere) {
  // Only 647 below the 32-bit maximum, so the 12000 for index 9 would pass it by 11353.
  Prefs::setInt(keys::playerCash, 2147483000);
  open(9);
  gm().levelComplete();
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 2147483647);
  EXPECT_EQ(GameManager::PLAYER_CASH, 2147483647);
  timer().updatePlayerCash(5);
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 2147483647);
  // Set in the static field only, while the saved balance is still at the maximum. Landing on the
  // minimum shows that updatePlayerCash adds to the static value: -2147483000 - 5000 is below
  // -2147483648 and is held there.
  GameManager::PLAYER_CASH = -2147483000;
  timer().updatePlayerCash(-5000);
  EXPECT_EQ(Prefs::getInt(keys::playerCash), -2147483647 - 1);
}

TEST_F(LevelController, ALevelIndexOutsideTheTablePaysAndStoresNothing) {
  // The nearest indices on either side of the valid 0 to 9.
  for (int bad : {-1, 10}) {
    open(bad);
    EXPECT_EQ(text("/Canvas/ObjectivePanel/ObjectiveText"), "");  // as set in the scene
    gm().levelComplete();
    EXPECT_EQ(text("/Canvas/LevelCompletePanel/Reward"), "");
    EXPECT_EQ(Prefs::getInt(keys::playerCash), 0);
    // The level still ends in slow motion; just the reward, stars and text are left out.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  }
  for (keys::Key k : keys::levelStars) EXPECT_FALSE(Prefs::hasKey(k));
}

TEST_F(LevelController, EveryOperationSetsItsTimeScale) {
  const std::pair<const char*, float> steps[] = {
      {"readForGame", 1.0f}, {"pauseGame", 0.1f},     {"resumeGame", 1.0f}, {"showObjectives", 0.1f},
      {"hideObjective", 1.0f}, {"oppnentWon", 0.3f}, {"timesUpNow", 0.1f}, {"nextLevel", 1.0f}};
  const TypeDesc& type = typeOf<GameManager>();
  NoReferences none;
  // Each end gets a freshly opened level, because a run accepts one end only. The oppnentWon call
  // afterwards would set 0.3 in a running level, but must leave the scale of the end alone.
  for (auto [end, scale] : {std::pair{"levelFailed", 0.1f}, {"levelComplete", 0.2f}}) {
    open(2);
    gm().readForGame();
    type.op(end, 0)->call(gm(), {}, none);
    EXPECT_FLOAT_EQ(Time::timeScale(), scale) << end;
    gm().oppnentWon();
    EXPECT_FLOAT_EQ(Time::timeScale(), scale) << "oppnentWon after " << end;
  }
  open(2);
  // All steps share one run, so their order matters: oppnentWon has to come before timesUpNow,
  // which ends the run, and nextLevel comes last because it moves the level index from 2 to 3.
  for (auto [op, scale] : steps) {
    type.op(op, 0)->call(gm(), {}, none);
    EXPECT_FLOAT_EQ(Time::timeScale(), scale) << op;
  }
  EXPECT_EQ(PlayerPositionManager::currentLevel, 3);
}

// The first end of a level run is its only one: whichever end comes next
// shows nothing, pays nothing and stores nothing.
TEST_F(LevelController, AnEndCannotBeFollowedByAnother) {
  struct Case {
    const char* first;
    const char* panel;
    float scale;
  };
  const Case cases[] = {{"levelComplete", "/Canvas/LevelCompletePanel", 0.2f},
                        {"levelFailed", "/Canvas/LevelFailedPanel", 0.1f},
                        {"timesUpNow", "/Canvas/TimesUpPanel", 0.1f}};
  const char* panels[] = {"/Canvas/LevelCompletePanel", "/Canvas/LevelFailedPanel", "/Canvas/TimesUpPanel"};
  const TypeDesc& type = typeOf<GameManager>();
  NoReferences none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // Preferences and host calls outlive open(). Without these resets the 2000 and the 3 stars
    // from the first case would still be there in the next two, which expect 0.
    Prefs::setInt(keys::playerCash, 0);
    Prefs::setInt("levelTwoStars", 0);
    engine->host().clearCalls();
    open(1);
    gm().readForGame();
    engine.runFor(1);
    type.op(c.first, 0)->call(gm(), {}, none);
    // Tries every end after the first, including the same one again, and levelComplete both before
    // and after the others.
    for (const char* end : {"levelComplete", "levelFailed", "timesUpNow", "levelComplete"})
      type.op(end, 0)->call(gm(), {}, none);
    engine.runFor(1);
    for (const char* p : panels) EXPECT_EQ(active(p), std::string(p) == c.panel) << p;
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
    EXPECT_EQ(hostCalls("ChaPing"), 1) << "one interstitial";
    bool won = std::string(c.first) == "levelComplete";
    EXPECT_EQ(Prefs::getInt(keys::playerCash), won ? 2000 : 0) << "one reward, or none";
    EXPECT_EQ(Prefs::getInt("levelTwoStars"), won ? 3 : 0) << "one rating, or none";
  }
}

TEST_F(LevelController, PausingStopsTheClockAndResumingRunsItAgain) {
  open(0);
  gm().readForGame();
  engine->frame();
  EXPECT_EQ(text("/Canvas/Clock"), "00:01:59");  // the step comes off before the text is made
  gm().pauseGame();
  float before = TimeManager::maxTime;
  engine.runFor(3);
  // Compared exactly: a clock that was merely slowed to a tenth would have lost 0.3 s in these 3
  // real seconds.
  EXPECT_EQ(TimeManager::maxTime, before);
  EXPECT_TRUE(active("/Canvas/PausePanel"));
  gm().resumeGame();
  engine.runFor(1);
  EXPECT_NEAR(TimeManager::maxTime, before - 1.0f, 0.02f);
  EXPECT_EQ(hostCalls("ChaPing"), 1);
}

// The destination's panel closes itself 0.7 s of game time after the level
// opens; a pause taken before that, or between the start button and that
// moment, holds all the same until the player resumes.
TEST_F(LevelController, APauseOverTheOpeningPanelHoldsUntilResumed) {
  for (bool started : {false, true}) {
    SCOPED_TRACE(started ? "start pressed, then pause" : "pause over the panel");
    open(1);
    if (started) gm().readForGame();
    gm().pauseGame();
    // The panel's 0.7 s of game time last 7 real seconds at a tenth of the speed, so 9 are enough
    // to pass its close.
    engine.runFor(9);  // the panel's own close has come and gone behind the pause
    EXPECT_FALSE(active("/Canvas/ObjectivePanel"));
    EXPECT_TRUE(active("/Canvas/PausePanel"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_TRUE(TimeManager::isTimerPaused);
    // The whole time of level index 1. It holds in the started case too, since no frame runs
    // between readForGame and pauseGame.
    EXPECT_FLOAT_EQ(TimeManager::maxTime, 150.0f);
    gm().resumeGame();
    engine.runFor(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NEAR(TimeManager::maxTime, 149.0f, 0.02f);
  }
}

TEST_F(LevelController, ResumingWhileTheOpeningPanelIsUpGoesBackToThePanel) {
  open(1);
  gm().pauseGame();
  gm().resumeGame();
  EXPECT_TRUE(active("/Canvas/ObjectivePanel"));
  // Resuming does not simply set full speed: with the opening panel still up, the scale stays at
  // 0.1 and the timer stays paused.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  EXPECT_TRUE(TimeManager::isTimerPaused);
  engine.runFor(8);  // the panel closes at its time and the level runs
  EXPECT_FALSE(active("/Canvas/ObjectivePanel"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(TimeManager::isTimerPaused);
}

TEST_F(LevelController, RunningOutOfTimeShowsTimeUpOnce) {
  open(0);
  gm().readForGame();
  // Set after open(), which gives the level its full time. At full speed the 0.5 s run out halfway
  // through the next second.
  TimeManager::maxTime = 0.5f;
  engine.runFor(1);
  EXPECT_TRUE(active("/Canvas/TimesUpPanel"));
  EXPECT_EQ(text("/Canvas/Clock"), "时间到");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  engine.runFor(2);
  EXPECT_EQ(hostCalls("ChaPing"), 1);
  EXPECT_EQ(text("/Canvas/Clock"), "时间到");
  gm().levelComplete();  // too late: the level is over
  EXPECT_FALSE(active("/Canvas/LevelCompletePanel"));
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 0);
}

TEST_F(LevelController, TimeUpRunsWhenTheTimeReachesExactlyZero) {
  open(0);
  gm().readForGame();
  // The time left equals one frame's step, so the subtraction gives exactly zero. A check for
  // "below zero" would miss this frame.
  TimeManager::maxTime = float(1.0 / 60.0);
  engine->frame(1.0 / 60.0);
  EXPECT_TRUE(active("/Canvas/TimesUpPanel"));
}

TEST_F(LevelController, StarsFollowTheTimeLeft) {
  open(0);  // 120 s level: 3 stars above 60 s, 2 above 20 s
  // Both limits are exclusive: 60.0 already drops to 2 stars and 20.0 to 1. Nothing falls below 1
  // star, even at zero or negative time.
  const std::pair<float, int> tiers[] = {{119.0f, 3}, {60.5f, 3}, {60.0f, 2}, {20.5f, 2}, {20.0f, 1}, {0.0f, 1}, {-5.0f, 1}};
  for (auto [left, stars] : tiers) {
    TimeManager::maxTime = left;
    EXPECT_EQ(timer().givingStars(), stars) << left;
  }
}

TEST_F(LevelController, StarImagesShowTheRatingAndALowerRatingReplacesAHigherOne) {
  open(0);
  TimeManager::maxTime = 100;
  gm().levelComplete();
  for (const char* s : {"/Canvas/LevelCompletePanel/Stars/Star1", "/Canvas/LevelCompletePanel/Stars/Star2",
                        "/Canvas/LevelCompletePanel/Stars/Star3"})
    EXPECT_TRUE(active(s));
  // The reload has to switch the star images off again, or the three from the first run would hide
  // a wrong rating in the second.
  open(0);
  EXPECT_FALSE(active("/Canvas/LevelCompletePanel/Stars/Star1"));
  TimeManager::maxTime = 10;
  gm().levelComplete();
  EXPECT_TRUE(active("/Canvas/LevelCompletePanel/Stars/Star1"));
  EXPECT_FALSE(active("/Canvas/LevelCompletePanel/Stars/Star2"));
  // The stored value is the latest rating, not the best: 3 from the first run becomes 1.
  EXPECT_EQ(Prefs::getInt("levelOneStars"), 1);
}

TEST_F(LevelController, PanelButtonsLoadTheirScenes) {
  const std::pair<const char*, const char*> buttons[] = {{"/Canvas/LevelFailedPanel/RestartButton", "loading"},
                                                         {"/Canvas/TimesUpPanel/MainButton", "startMenu"},
                                                         {"/Canvas/LevelCompletePanel/NextButton", "levelSelection"}};
  for (auto [path, scene] : buttons) {
    open(1);
    // The panels start closed, so the button's own panel is opened by hand without ending the
    // level.
    testing::findOrFail(path).parent()->setActive(true);
    EXPECT_TRUE(testing::findOrFail<Button>(path).press()) << path;
    // The scene change takes effect in a later frame, not inside press().
    engine->frame();
    EXPECT_EQ(activeScene().name, scene);
  }
}

TEST_F(LevelController, ClicksOnTheScreenReachThePanelButtons) {
  open(0);
  EXPECT_EQ(ui::hitTest({640, 215}), nullptr) << "the loading screen's cover takes the clicks until the boat is placed";
  engine.runFor(2.5);
  // 1280×720: the start button sits at the bottom middle of the centred panel.
  EXPECT_EQ(ui::hitTest({640, 215}), testing::findOrFail("/Canvas/ObjectivePanel/StartButton").getComponent<Button>());
  EXPECT_TRUE(ui::clickAt({640, 215}));
  EXPECT_FALSE(active("/Canvas/ObjectivePanel"));
  // Screen y counts up from the bottom edge, so 670 of 720 is near the top.
  EXPECT_TRUE(ui::clickAt({1190, 670}));  // the pause button, top right
  EXPECT_TRUE(active("/Canvas/PausePanel"));
  EXPECT_FALSE(ui::clickAt({20, 20}));  // nothing there
}

TEST(ClockText, IsHoursMinutesAndTruncatedSeconds) {
  testing::TestEngine engine;
  TimeManager& timer = createObject("t").addComponent<TimeManager>();
  const std::pair<float, const char*> cases[] = {
      {120.0f, "00:02:00"}, {3725.0f, "01:02:05"}, {59.9f, "00:00:59"}, {0.0f, "00:00:00"}, {119.99f, "00:01:59"}};
  // The text is both returned and kept in str, so both are checked. 3725 s is 1 h (3600), 2 min
  // (120) and 5 s.
  for (auto [t, text] : cases) {
    EXPECT_EQ(timer.timeFormater(t), text) << t;
    EXPECT_EQ(timer.str, text);
  }
  // A time past what the clock's whole seconds hold stands still there,
  // rather than converting out of range.
  EXPECT_EQ(timer.timeFormater(3e38f), "277777777777:46:40");
  EXPECT_EQ(timer.timeFormater(std::nanf("")), "00:00:00");
}

// The level table's times are whole seconds from 1 to a day: a time that
// would wrap (an instant "time up") or end the level at once is refused.
TEST(LevelTable, TimesOutOfRangeAreRefusedWithTheirPlace) {
  // Two checks can refuse a time, and each names the place in its own way. 2147483648 does not fit
  // 32 bits and fails while the list is read ("item 1"); 0 and -5 do fit and fail the 1 to 86400
  // range ("/levelTimes/1").
  const std::pair<const char*, const char*> cases[] = {
      {R"({"levelTimes": [120, 2147483648], "levelObjectives": []})",
       "/levelTimes: item 1: 2147483648 is out of range (-2147483648 to 2147483647)"},
      {R"({"levelTimes": [120, 0], "levelObjectives": []})", "/levelTimes/1: 0 is out of range (1 to 86400 seconds)"},
      {R"({"levelTimes": [-5], "levelObjectives": []})", "/levelTimes/0: -5 is out of range"},
      {R"({"levelTimes": [120], "levelObjectives": [3]})", "/levelObjectives: item 0: expected text"},
  };
  for (const auto& [text, reason] : cases) {
    // A new table and reason for each case, so a message left from the previous one cannot satisfy
    // the search.
    MarlinorStudio table;
    std::string why;
    EXPECT_FALSE(MarlinorStudio::fromData(testing::jsonValue(text), table, why)) << text;
    EXPECT_NE(why.find(reason), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace sea
