// The level selection.
#include "menus/LevelLockManager.h"

#include <string>

#include "platform/ui.h"
#include "progress/ProgressKeys.h"
#include "setup/PlayerPositionManager.h"

namespace sea {

using L = LevelLockManager;

namespace {

// The unlock flags of levels 2 … 10, in the order of keys::levelUnlocks.
constexpr int L::*kUnlockFlags[] = {&L::levelTwo, &L::levelThere, &L::levelFour, &L::levelFive, &L::levelSix,
                                    &L::levelSeven, &L::levelEight, &L::levelNine, &L::levelTen};
// The star counts and star images of levels 1 … 10, in the order of keys::levelStars.
constexpr int L::*kStarCounts[] = {&L::levelOneStars,   &L::levelTwoStars,   &L::levelThreeStars, &L::levelFourStars,
                                   &L::levelFiveStars,  &L::levelSixStars,   &L::levelSevenStars, &L::levelEightStars,
                                   &L::levelNineStars,  &L::levelTenStars};
constexpr L::Stars L::*kStarImages[] = {&L::OnStarsLevelOne,   &L::OnStarsLevelTwo,   &L::OnStarsLevelThree,
                                        &L::OnStarsLevelFour,  &L::OnStarsLevelFive,  &L::OnStarsLevelSix,
                                        &L::OnStarsLevelSeven, &L::OnStarsLevelEight, &L::OnStarsLevelNine,
                                        &L::OnStarsLevelTen};
// These check lengths only. The loops below pair flags, counts and keys by position, so two
// entries swapped in one table would still compile and show one level's data under another.
static_assert(std::size(kUnlockFlags) == keys::levelUnlocks.size());
static_assert(std::size(kStarCounts) == keys::levelStars.size());

constexpr int kLevelCount = 10;
constexpr size_t kLockCover = 1;  // the child of a level button that covers it while locked

}  // namespace

// Loads the stored progress into the named fields, replacing whatever the scene gave them. It has
// to run before onStart, which builds the locks and stars from these fields.
void LevelLockManager::onCreate() {
  for (size_t i = 0; i < keys::levelUnlocks.size(); ++i) this->*kUnlockFlags[i] = Prefs::getInt(keys::levelUnlocks[i]);
  gettingStarValues();
}

void LevelLockManager::onStart() {
  // Resized to one entry per flag whatever the scene held; entry 0 is level 2, because level 1 has
  // no flag.
  levelLocks.assign(std::size(kUnlockFlags), 0);
  for (size_t i = 0; i < levelLocks.size(); ++i) levelLocks[i] = this->*kUnlockFlags[i];
  lockUnlock();
  allLevelStars();
}

void LevelLockManager::startLevel(int levelNumber) {
  // The argument is an index, so 0 starts level 1 and 9 starts level 10.
  if (levelNumber < 0 || levelNumber >= kLevelCount) {
    logError("level selection: there is no level index " + std::to_string(levelNumber) + " (0 … 9)");
    return;
  }
  // Recorded before the load is requested, so the choice is in place when the next scene runs.
  PlayerPositionManager::currentLevel = levelNumber;
  loadScene("loading");
}

void LevelLockManager::backToMain() { loadScene("startMenu"); }

void LevelLockManager::backToShop() { loadScene("WeaponsShop"); }

// Refreshes only the counts; the star images change when allLevelStars runs afterwards.
void LevelLockManager::gettingStarValues() {
  for (size_t i = 0; i < keys::levelStars.size(); ++i) this->*kStarCounts[i] = Prefs::getInt(keys::levelStars[i]);
}

// Works from `levelLocks`, not the named flags, so a flag changed after onStart has no effect here
// until it is copied over. The shorter of the two lists ends the loop.
void LevelLockManager::lockUnlock() {
  for (size_t i = 0; i < levelLocks.size() && i < buttons.size(); ++i) {
    SceneObject* button = buttons[i].get();
    if (!button) continue;
    // Any value but 0 counts as open. An open level only loses its cover; its button's
    // `interactable` is left as it was.
    if (levelLocks[i] == 0) {
      if (auto* b = button->getComponent<Button>()) b->interactable = false;
    } else if (SceneObject* cover = button->child(kLockCover)) {
      cover->setActive(false);
    }
  }
}

void LevelLockManager::allLevelStars() {
  for (size_t i = 0; i < std::size(kStarImages); ++i) starRecieved(this->*kStarImages[i], this->*kStarCounts[i]);
}

// Only switches stars on: with number 2 and three images, images 0 and 1 light up and image 2 is
// untouched. A count of 0 or less lights none, and one above the list size lights them all. A
// later, lower count does not put stars out.
void LevelLockManager::starRecieved(Stars OnStarsArray, int number) {
  for (size_t i = 0; i < OnStarsArray.size() && int(i) < number; ++i)
    if (SceneObject* star = OnStarsArray[i].get()) star->setActive(true);
}

void LevelLockManager::describe(TypeInfo<LevelLockManager>& t) {
  t.field("buttons", &L::buttons);
  // The field names are the store keys themselves, so renaming a key also renames the field in the
  // type's description.
  for (size_t i = 0; i < keys::levelUnlocks.size(); ++i) t.field(std::string(keys::levelUnlocks[i]), kUnlockFlags[i]);
  t.field("levelLocks", &L::levelLocks);
  for (size_t i = 0; i < keys::levelStars.size(); ++i) t.field(std::string(keys::levelStars[i]), kStarCounts[i]);
  const char* starLists[] = {"OnStarsLevelOne",   "OnStarsLevelTwo",   "OnStarsLevelThree", "OnStarsLevelFour",
                             "OnStarsLevelFive",  "OnStarsLevelSix",   "OnStarsLevelSeven", "OnStarsLevelEight",
                             "OnStarsLevelNine",  "OnStarsLevelTen"};
  for (size_t i = 0; i < std::size(kStarImages); ++i) t.field(starLists[i], kStarImages[i]);
  t.op("startLevel", &L::startLevel);
  t.op("backToMain", &L::backToMain);
  t.op("backToShop", &L::backToShop);
  t.op("gettingStarValues", &L::gettingStarValues);
  t.op("lockUnlock", &L::lockUnlock);
  t.op("allLevelStars", &L::allLevelStars);
  t.op("starRecieved", &L::starRecieved);
}

SEA_REGISTER(LevelLockManager);

}  // namespace sea
