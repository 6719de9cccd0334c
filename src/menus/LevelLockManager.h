// The level selection: ten level buttons with up to three stars each. Level
// 1 is always open; the buttons of levels 2 … 10 stay locked under their
// lock cover (child index 1, "lock") until their unlock key is set. Starts
// the chosen level through the loading screen, and carries the back and
// weapons-shop buttons. Nothing here writes the store.
#pragma once

#include <vector>

#include "platform/script.h"

namespace sea {

class LevelLockManager : public Script {
 public:
  using Stars = std::vector<Ref<SceneObject>>;

  std::vector<Ref<SceneObject>> buttons;  // the buttons of levels 2 … 10, in level order
  int levelTwo = 0, levelThere = 0, levelFour = 0, levelFive = 0, levelSix = 0, levelSeven = 0, levelEight = 0,
      levelNine = 0, levelTen = 0;
  std::vector<int> levelLocks = std::vector<int>(9);  // entry i: the unlock flag of level i + 2
  int levelOneStars = 0, levelTwoStars = 0, levelThreeStars = 0, levelFourStars = 0, levelFiveStars = 0,
      levelSixStars = 0, levelSevenStars = 0, levelEightStars = 0, levelNineStars = 0, levelTenStars = 0;
  Stars OnStarsLevelOne, OnStarsLevelTwo, OnStarsLevelThree, OnStarsLevelFour, OnStarsLevelFive, OnStarsLevelSix,
      OnStarsLevelSeven, OnStarsLevelEight, OnStarsLevelNine, OnStarsLevelTen;

  void onCreate() override;
  void onStart() override;

  // `levelNumber` is the level index 0 … 9; any other is refused (logged).
  void startLevel(int levelNumber);
  void backToMain();
  void backToShop();
  void gettingStarValues();
  void lockUnlock();
  void allLevelStars();
  void starRecieved(Stars OnStarsArray, int number);

  static void describe(TypeInfo<LevelLockManager>& t);
};

}  // namespace sea
