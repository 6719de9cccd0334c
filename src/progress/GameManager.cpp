// The level controller.
#include "progress/GameManager.h"

#include <array>

#include "ads/AndroidTool.h"
#include "progress/ProgressKeys.h"
#include "progress/TimeManager.h"
#include "setup/PlayerPositionManager.h"

namespace sea {

namespace {
// Runs one level from its opening objective panel to a single end panel. Panels, time scale and
// the timer's pause flag change together: the objective and pause panels slow the world to 0.1 and
// stop the timer, and closing them restores both unless another panel still holds them. The three
// end methods go through showEnd, which lets just one of them act per run; only the winning one
// pays cash, rates the run and writes the unlock. Cash, stars and unlocks go to Prefs, and the
// level index is shared through PlayerPositionManager::currentLevel.
constexpr std::array<int, 10> kRewards = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 10000, 12000};

// The bounds must match the ten entries of kRewards, since rewardFor indexes the array right after
// this test.
bool isLevelIndex(int n) { return n >= 0 && n <= 9; }
}  // namespace

// Index 8 gives 10000; index 10 or -1 gives 0 without touching the array.
int GameManager::rewardFor(int levelIndex) { return isLevelIndex(levelIndex) ? kRewards[size_t(levelIndex)] : 0; }

void GameManager::onCreate() {
  // restartGame and backToMain load a scene without resetting the time scale, so a run may begin
  // after a panel's 0.1 and has to set full speed itself.
  Time::setTimeScale(1.0f);
  for (auto* panel : {&pauseMenu, &levelFailedMenu, &levelCompleteMenu, &objectiveMenu, &timesUp})
    (*panel)->setActive(false);
  isPlayerReached = false;
  objectiveSetter(PlayerPositionManager::currentLevel);
}

void GameManager::onStart() {
  // Must be read before a reward is paid: cashEarned adds to this copy and stores the sum, so a
  // stale copy would overwrite the real balance.
  PLAYER_CASH = Prefs::getInt(keys::playerCash, 0);
  hideOnStars();
  showObjectives();
}

void GameManager::objectiveSetter(int number) {
  if (!isLevelIndex(number)) return;
  // The table's length is independent of the ten level indexes: with 8 texts, index 8 is logged
  // and the panel keeps its old text.
  if (size_t(number) >= mMarlinor->levelObjectives.size()) {
    logWarning("the level table has no objective for level index " + std::to_string(number));
    return;
  }
  objText->text = mMarlinor->levelObjectives[size_t(number)];
}

void GameManager::showObjectives() {
  Time::setTimeScale(0.1f);
  objectiveMenu->setActive(true);
  TimeManager::isTimerPaused = true;
}

void GameManager::readForGame() {
  if (!holdsTheClock()) Time::setTimeScale(1.0f);
  hideObjective();
}

void GameManager::hideObjective() {
  objectiveMenu->setActive(false);
  if (holdsTheClock()) return;  // the pause or the end keeps the world slow and the clock still
  Time::setTimeScale(1.0f);
  TimeManager::isTimerPaused = false;
}

void GameManager::pauseGame() {
  if (endShown_) return;  // the end panel is up: there is nothing left to pause
  AndroidTool::single().Ad2Func();
  pauseMenu->setActive(true);
  paused_ = true;
  Time::setTimeScale(0.1f);
  TimeManager::isTimerPaused = true;
}

void GameManager::resumeGame() {
  pauseMenu->setActive(false);
  // An end panel clears paused_, so a late resume stops here and cannot bring the world behind
  // that panel back to full speed.
  if (!paused_) return;
  paused_ = false;
  // Paused over the opening objective panel: back to the panel's slow world
  // and still clock, until the panel closes.
  if (objectiveMenu->activeSelf()) {
    Time::setTimeScale(0.1f);
    return;
  }
  Time::setTimeScale(1.0f);
  TimeManager::isTimerPaused = false;
}

void GameManager::restartGame() { loadScene("loading"); }

// The first caller fixes the outcome and later ones only compare with it: after a claimed win, a
// win succeeds again and a loss gets false.
bool GameManager::claim(Outcome o) {
  if (outcome_ == Outcome::Open) outcome_ = o;
  return outcome_ == o;
}

bool GameManager::showEnd(Outcome o) {
  // Both tests are needed: claim alone would let levelFailed follow timesUpNow, as both are
  // losses, while endShown_ alone would let a loss panel follow a claimed win.
  if (endShown_ || !claim(o)) return false;
  endShown_ = true;
  paused_ = false;
  pauseMenu->setActive(false);
  objectiveMenu->setActive(false);
  return true;
}

void GameManager::timesUpNow() {
  if (!showEnd(Outcome::Lost)) return;
  AndroidTool::single().Ad2Func();
  timesUp->setActive(true);
  Time::setTimeScale(0.1f);
}

void GameManager::levelFailed() {
  if (!showEnd(Outcome::Lost)) return;
  AndroidTool::single().Ad2Func();
  levelFailedMenu->setActive(true);
  Time::setTimeScale(0.1f);
}

void GameManager::oppnentWon() {
  // Slows the world without claiming an outcome or opening a panel, so the run stays open and any
  // end can still follow.
  if (!isPlayerReached && !isDecided()) Time::setTimeScale(0.3f);
}

void GameManager::levelComplete() {
  if (!showEnd(Outcome::Won)) return;
  int level = PlayerPositionManager::currentLevel;
  AndroidTool::single().Ad2Func();
  levelCompleteMenu->setActive(true);
  cashEarned(level);
  isPlayerReached = true;
  // The rating must be in starsRecieved before savingStartToPrefs runs, because that method stores
  // the field and takes only the level index.
  starsRecieved = mTimeManager->givingStars();
  showOnStars(starsRecieved);
  savingStartToPrefs(level);
  unlockLevels(level);
  Time::setTimeScale(0.2f);
}

void GameManager::cashEarned(int number) {
  if (!isLevelIndex(number)) return;
  int reward = rewardFor(number);
  cashEarn->text = "获取钞票" + std::to_string(reward);
  // With a balance of 500, finishing level index 2 adds 3000 and stores 3500.
  PLAYER_CASH = addWithinRange(PLAYER_CASH, reward);
  Prefs::setInt(keys::playerCash, PLAYER_CASH);
}

void GameManager::showOnStars(int number) {
  // Only switches stars on, so it relies on hideOnStars having cleared them at the start; a number
  // above the list's size lights them all.
  for (int i = 0; i < number && size_t(i) < onStars.size(); ++i) onStars[size_t(i)]->setActive(true);
}

void GameManager::hideOnStars() {
  for (auto& star : onStars) star->setActive(false);
}

void GameManager::savingStartToPrefs(int number) {
  keys::Key key = keys::keyFor(keys::levelStars, number);
  // An empty key means there is nowhere to store this level's rating, so nothing is written.
  if (!key.empty()) Prefs::setInt(key, starsRecieved);
}

void GameManager::unlockLevels(int number) {
  keys::Key key = keys::keyFor(keys::levelUnlocks, number);
  if (!key.empty()) Prefs::setInt(key, 1);
}

void GameManager::nextLevel() {
  levelCompleteMenu->setActive(false);
  Time::setTimeScale(1.0f);
  // Has to come before the increment, so the flag is written for the level just finished;
  // repeating levelComplete's write of 1 changes nothing.
  unlockLevels(PlayerPositionManager::currentLevel);
  PlayerPositionManager::currentLevel += 1;
  loadScene("levelSelection");
}

void GameManager::backToMain() { loadScene("startMenu"); }

// The private outcome, end and pause flags are not registered here; the registered operations
// change them only through the methods' own checks.
void GameManager::describe(TypeInfo<GameManager>& t) {
  t.field("mMarlinor", &GameManager::mMarlinor);
  t.field("starsRecieved", &GameManager::starsRecieved);
  t.field("onStars", &GameManager::onStars);
  t.field("mTimeManager", &GameManager::mTimeManager);
  t.field("isPlayerReached", &GameManager::isPlayerReached);
  t.field("cashEarn", &GameManager::cashEarn);
  t.field("pauseMenu", &GameManager::pauseMenu);
  t.field("levelFailedMenu", &GameManager::levelFailedMenu);
  t.field("levelCompleteMenu", &GameManager::levelCompleteMenu);
  t.field("timesUp", &GameManager::timesUp);
  t.field("objectiveMenu", &GameManager::objectiveMenu);
  t.field("objText", &GameManager::objText);
  t.op("objectiveSetter", &GameManager::objectiveSetter);
  t.op("showObjectives", &GameManager::showObjectives);
  t.op("readForGame", &GameManager::readForGame);
  t.op("hideObjective", &GameManager::hideObjective);
  t.op("pauseGame", &GameManager::pauseGame);
  t.op("resumeGame", &GameManager::resumeGame);
  t.op("restartGame", &GameManager::restartGame);
  t.op("timesUpNow", &GameManager::timesUpNow);
  t.op("levelFailed", &GameManager::levelFailed);
  t.op("oppnentWon", &GameManager::oppnentWon);
  t.op("levelComplete", &GameManager::levelComplete);
  t.op("cashEarned", &GameManager::cashEarned);
  t.op("showOnStars", &GameManager::showOnStars);
  t.op("hideOnStars", &GameManager::hideOnStars);
  t.op("savingStartToPrefs", &GameManager::savingStartToPrefs);
  t.op("unlockLevels", &GameManager::unlockLevels);
  t.op("nextLevel", &GameManager::nextLevel);
  t.op("backToMain", &GameManager::backToMain);
  t.global("PLAYER_CASH", &GameManager::PLAYER_CASH);
}

SEA_REGISTER(GameManager);

}  // namespace sea
