// The level controller: opens the level with its objective panel, pauses and
// resumes, and ends the level as complete (reward, stars, next level open),
// failed, time up or opponent won, each at its own time scale so the world
// keeps moving slowly behind the panel. Also the panels' navigation buttons.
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

  static void describe(TypeInfo<GameManager>& t);
};

}  // namespace sea
