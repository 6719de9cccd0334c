// The level selection in the real scene: which levels are open for which
// stored keys, the stars each level shows, and where its buttons lead.
#include <ostream>

#include "menus/LevelLockManager.h"
#include "menus/MenuScreens.h"
#include "platform/ui_layout.h"
#include "progress/ProgressKeys.h"
#include "setup/PlayerPositionManager.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

const std::string kLevels = "/Canvas/bg/Panel/Levels/";

// Levels count from 1 here, as the scene's object names do, while currentLevel and startLevel
// count from 0: button 7 stands for index 6.
std::string levelButton(int level) { return kLevels + std::to_string(level); }
std::string lockOf(int level) { return levelButton(level) + "/lock"; }
std::string starOf(int level, int n) { return levelButton(level) + "/Star" + std::to_string(n); }

class LevelSelection : public testing::MenuScreens {
 protected:
  // Both signs must agree, so a false result does not tell which one failed. This overload also
  // hides the scene loader of the same name in the base class, which is why the tests write
  // MenuScreens::open.
  bool open(int level) { return interactable(levelButton(level)) && !shown(lockOf(level)); }
  int litStars(int level) {
    int lit = 0;
    for (int n = 1; n <= 3; ++n) lit += shown(starOf(level, n));
    return lit;
  }
};

TEST_F(LevelSelection, OnAnEmptyStoreOnlyLevelOneIsOpenAndNoStarShows) {
  MenuScreens::open("levelSelection");
  EXPECT_TRUE(open(1));
  for (int level = 2; level <= 10; ++level) {
    EXPECT_FALSE(interactable(levelButton(level))) << level;
    EXPECT_TRUE(shown(levelButton(level))) << level;  // visible under its cover
    EXPECT_TRUE(shown(lockOf(level))) << level;
  }
  for (int level = 1; level <= 10; ++level) EXPECT_EQ(litStars(level), 0) << level;
  // The map holds every key, so even a default value written back on opening would fail here.
  EXPECT_TRUE(store().empty());  // nothing here writes the store
}

// On a locked level the cover's "观看视频解锁" lies under the dimmed level name, not over it.
TEST_F(LevelSelection, ALockedLevelShowsItsNameAboveTheCoversWords) {
  MenuScreens::open("levelSelection");
  for (int level = 2; level <= 10; ++level) {
    std::optional<Rect> name = ui::screenRect(at(levelButton(level) + "/Label"));
    std::optional<Rect> words = ui::screenRect(at(lockOf(level) + "/Label"));
    // Stops the test before either empty optional is read below.
    ASSERT_TRUE(name && words) << level;
    // With y counted upwards, y + height is the top edge of the words; it may touch the name's
    // lower edge but not pass it.
    EXPECT_LE(words->y + words->height, name->y) << "level " << level;
    EXPECT_EQ(textAt(lockOf(level) + "/Label"), "观看视频解锁");
  }
}

TEST_F(LevelSelection, LevelsOpenByTheirOwnKeyNotInOrder) {
  Prefs::setInt("levelThere", 1);
  // Level 1 has no unlock key, so level n sits at n - 2, whereas levelStars below has an entry for
  // each level at n - 1.
  Prefs::setInt(keys::levelUnlocks[8], 7);  // level 10; any value but 0 opens
  MenuScreens::open("levelSelection");
  EXPECT_TRUE(open(3));
  EXPECT_TRUE(open(10));
  for (int level : {2, 4, 5, 6, 7, 8, 9}) EXPECT_FALSE(open(level)) << level;
  EXPECT_TRUE(open(1));
}

struct StarCase {
  int level;
  int stored;
  int lit;
  friend std::ostream& operator<<(std::ostream& os, const StarCase& c) {
    return os << "level " << c.level << " stored " << c.stored;
  }
};

class Stars : public LevelSelection, public ::testing::WithParamInterface<StarCase> {};

TEST_P(Stars, TheFirstStoredNumberOfStarImagesAreLit) {
  const StarCase& c = GetParam();
  Prefs::setInt(keys::levelStars[size_t(c.level - 1)], c.stored);
  MenuScreens::open("levelSelection");
  EXPECT_EQ(litStars(c.level), c.lit);
  // The count alone would accept stars 2 and 3 for a stored 2; this pins the order, so 1 and 2 are
  // lit and 3 is dark.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(shown(starOf(c.level, n)), n <= c.lit) << "star " << n;
  for (int other = 1; other <= 10; ++other)
    if (other != c.level) {
      EXPECT_EQ(litStars(other), 0) << "level " << other;
    }
}

// Besides 0 to 3, the cases go past both ends: -2 lights no star and 9 lights the three there are.
INSTANTIATE_TEST_SUITE_P(Counts, Stars,
                         ::testing::Values(StarCase{5, 2, 2}, StarCase{1, 3, 3}, StarCase{10, 1, 1},
                                           StarCase{7, 0, 0}, StarCase{4, -2, 0}, StarCase{2, 9, 3}),
                         testing::NamedByPrint());

TEST_F(LevelSelection, ALevelButtonSetsTheLevelIndexAndLoadsTheLoadingScreen) {
  Prefs::setInt("levelSeven", 1);
  MenuScreens::open("levelSelection");
  // The index is static and outlives scenes and tests, so it is reset to a value the press must
  // change.
  PlayerPositionManager::currentLevel = 0;
  ASSERT_TRUE(press(levelButton(7)));
  settle();
  EXPECT_EQ(PlayerPositionManager::currentLevel, 6);
  EXPECT_EQ(activeScene().name, "loading");
}

TEST_F(LevelSelection, ALockedButtonTakesNoPressAndALevelIndexOutsideTheTenIsRefused) {
  MenuScreens::open("levelSelection");
  PlayerPositionManager::currentLevel = 0;
  EXPECT_FALSE(press(levelButton(4)));
  script<LevelLockManager>("/Canvas/bg/Panel/Levels").startLevel(10);
  script<LevelLockManager>("/Canvas/bg/Panel/Levels").startLevel(-1);
  // No load is expected, but one requested by mistake would only show after this frame.
  settle();
  EXPECT_EQ(activeScene().name, "levelSelection");
  EXPECT_EQ(PlayerPositionManager::currentLevel, 0);
  EXPECT_TRUE(engine->log().contains("there is no level index 10"));
}

TEST_F(LevelSelection, ButtonsWithoutCoverOrStarsAreLeftAloneWithoutAFault) {
  MenuScreens::open("levelSelection");
  auto& manager = script<LevelLockManager>("/Canvas/bg/Panel/Levels");
  // buttons[i] belongs to level i + 2, so levels 2 to 4 keep their buttons and the empty entry
  // takes level 5's place. That is why cover 5 stays although its flag is set.
  manager.buttons.resize(3);                // fewer buttons than flags
  manager.buttons.push_back(nullptr);       // and an empty entry
  manager.levelLocks = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  manager.lockUnlock();
  EXPECT_FALSE(shown(lockOf(2)));
  EXPECT_FALSE(shown(lockOf(4)));
  EXPECT_TRUE(shown(lockOf(5)));
  // Three stars are asked of a list of two whose first entry is empty: the empty one is skipped,
  // star 2 still lights, and the list's end is respected.
  manager.starRecieved({nullptr, findPath(starOf(6, 2))}, 3);
  EXPECT_TRUE(shown(starOf(6, 2)));
}

}  // namespace
}  // namespace sea
