// The level controller: opens the level with its objective panel, pauses and
// resumes, and ends the level as complete (reward, stars, next level open),
// failed, time up or opponent won, each at its own time scale so the world
// keeps moving slowly behind the panel. Also the panels' navigation buttons.
//
// A level run ends once: the first end decides it (a win when the boat
// reaches its destination or the level completes, a loss when a shark or a
// hunter reaches the player, when the level fails or its time runs out) and
// the other ends can no longer follow, so one run pays one reward, stores
// one rating and asks for one interstitial. A pause holds until it is
// resumed: the objective panel closing behind it leaves the clock stopped.
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "progress/MarlinorStudio.h"

namespace sea {

class TimeManager;

class GameManager : public Script {
 public:
  Asset<MarlinorStudio> mMarlinor;
  int starsRecieved = 0;
  std::vector<Ref<SceneObject>> onStars;
  Ref<TimeManager> mTimeManager;
  bool isPlayerReached = false;
  Ref<Text> cashEarn;
  Ref<SceneObject> pauseMenu, levelFailedMenu, levelCompleteMenu, timesUp, objectiveMenu;
  Ref<Text> objText;

  // The in-level copy of the stored cash balance.
  static inline int PLAYER_CASH = 0;

  void onCreate() override;
  void onStart() override;

  void objectiveSetter(int number);
  void showObjectives();
  void readForGame();
  void hideObjective();
  void pauseGame();
  void resumeGame();
  void restartGame();
  void timesUpNow();
  void levelFailed();
  void oppnentWon();
  void levelComplete();
  void cashEarned(int number);
  void showOnStars(int number);
  void hideOnStars();
  void savingStartToPrefs(int number);
  void unlockLevels(int number);
  void nextLevel();
  void backToMain();

  // The cash reward of a level index, or 0 outside 0 … 9.
  static int rewardFor(int levelIndex);

  // The pause panel holds the world.
  bool isPaused() const { return paused_; }
  // The pause or an end panel owns the time scale and the clock: closing
  // the objective panel then leaves both as they are.
  bool holdsTheClock() const { return paused_ || endShown_; }
  // Claims the level's end for a win or a loss; false when the other end
  // has it already (claiming the end already decided succeeds again).
  bool claimWin() { return claim(Outcome::Won); }
  bool claimLoss() { return claim(Outcome::Lost); }
  // A win or a loss has been decided.
  bool isDecided() const { return outcome_ != Outcome::Open; }
  // An end panel (complete, failed, time up) is up.
  bool hasEnded() const { return endShown_; }

  static void describe(TypeInfo<GameManager>& t);

 private:
  enum class Outcome { Open, Won, Lost };
  bool claim(Outcome o);
  // An end panel comes once, for the end the level was decided for.
  bool showEnd(Outcome o);

  Outcome outcome_ = Outcome::Open;
  bool endShown_ = false;
  bool paused_ = false;
};

}  // namespace sea
