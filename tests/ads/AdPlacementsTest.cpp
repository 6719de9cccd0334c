// The rewarded videos of the menus in the real scenes: the cash shop's video
// button, the lock covers of the level selection, what happens when the
// video is closed early, pressed twice, or answered after its screen has
// gone, and the plain ad button of the start menu.
#include <climits>

#include "ads/Ads_Manager.h"
#include "menus/MenuScreens.h"
#include "progress/ProgressKeys.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Presses buttons of the menu scenes by their paths and plays the host's part by hand. A press on
// a video button or a lock sends the host a GameVideo1 request, and videoWatched sends the type
// code back, which runs the reward waiting for that code. The tests then compare the stored prefs
// with what the screen shows, since a reward has to reach the store even when its screen is gone.
// The last test does without the fixture and uses small scenes that lack some of the expected
// paths.
const std::string kVideoButton = "/Canvas/Cash_Shop/Cash_Panel/Vedio_Button";
const std::string kBalance = "/Canvas/coins/Text";

std::string levelButton(int level) { return "/Canvas/bg/Panel/Levels/" + std::to_string(level); }
std::string lockOf(int level) { return levelButton(level) + "/lock"; }

// The wiring lives on the start menu and outlives it.
class AdPlacements : public testing::MenuScreens {
 protected:
  void SetUp() override { open("startMenu"); }
  // A failed ASSERT in here returns from this helper only, and the calling test runs on.
  void openCashShop() {
    open("shop");
    ASSERT_TRUE(press("/Canvas/coins/CashButton"));
  }
};

TEST_F(AdPlacements, AVideoInTheCashShopPaysTwoThousandAndShowsTheNewBalance) {
  Prefs::setInt(keys::playerCash, 500);
  openCashShop();
  ASSERT_TRUE(press(kVideoButton));
  ASSERT_EQ(engine->host().calls().size(), 1u);
  EXPECT_EQ(engine->host().calls()[0].method, "GameVideo1");
  // "1" is the number of AndroidToolEnum::VideoClick, the type that the shop and the locks share.
  EXPECT_EQ(engine->host().calls()[0].args, std::vector<std::string>{"1"});
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 500);  // nothing until the video is watched

  ASSERT_TRUE(videoWatched("1"));
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 2500);
  EXPECT_EQ(textAt(kBalance), "2500");
  ASSERT_TRUE(videoWatched("1"));  // the host reports again: it pays again
  EXPECT_EQ(textAt(kBalance), "4500");
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 4500);
}

TEST_F(AdPlacements, TheVideoRewardNeverOverflowsTheBalance) {
  // 2000 more would pass INT_MAX by 1900, so the balance has to stop at INT_MAX instead of
  // wrapping to a negative number.
  Prefs::setInt(keys::playerCash, INT_MAX - 100);
  openCashShop();
  ASSERT_TRUE(press(kVideoButton));
  ASSERT_TRUE(videoWatched("1"));
  EXPECT_EQ(Prefs::getInt(keys::playerCash), INT_MAX);
  EXPECT_EQ(textAt(kBalance), std::to_string(INT_MAX));
}

TEST_F(AdPlacements, AVideoOpensALockedLevelAndTheSelectionShowsItOpenLater) {
  open("levelSelection");
  ASSERT_FALSE(interactable(levelButton(3)));
  ASSERT_TRUE(press(lockOf(3)));
  ASSERT_TRUE(videoWatched("1"));
  // Level 3 is stored under the key levelThere, and the check has to use that spelling.
  EXPECT_EQ(Prefs::getInt("levelThere"), 1);
  EXPECT_FALSE(shown(lockOf(3)));
  EXPECT_TRUE(interactable(levelButton(3)));
  // The unlock is for the one level pressed: level 2, below it, stays locked and gets no key.
  EXPECT_FALSE(Prefs::hasKey("levelTwo"));
  EXPECT_TRUE(shown(lockOf(2)));

  // A fresh load builds the screen anew, so the open level now comes from the stored pref and not
  // from the cover the callback hid.
  open("levelSelection");
  EXPECT_FALSE(shown(lockOf(3)));
  EXPECT_TRUE(interactable(levelButton(3)));
  EXPECT_TRUE(press(levelButton(3)));
}

TEST_F(AdPlacements, AVideoClosedEarlyChangesNothing) {
  Prefs::setInt(keys::playerCash, 40);
  open("levelSelection");
  // Taken after the level selection has opened, so whatever opening it stores is already counted.
  // The second comparison below also shows that opening the shop and its cash panel stores
  // nothing.
  const auto before = store();
  ASSERT_TRUE(press(lockOf(6)));
  engine.runFor(1.0);  // no answer from the host
  EXPECT_EQ(store(), before);
  EXPECT_TRUE(shown(lockOf(6)));
  EXPECT_FALSE(interactable(levelButton(6)));
  openCashShop();
  ASSERT_TRUE(press(kVideoButton));
  engine.runFor(1.0);
  EXPECT_EQ(store(), before);
  EXPECT_EQ(textAt(kBalance), "40");
}

TEST_F(AdPlacements, EachLockHasOneListenerAfterTheScreenLoadsTwice) {
  open("levelSelection");
  open("startMenu");  // a second wiring script, which stays idle
  EXPECT_EQ(findAll<Ads_Manager>().size(), 2u);
  EXPECT_TRUE(Ads_Manager::instance->object().keptAcrossLoads());
  open("levelSelection");
  open("levelSelection");
  for (int level = 2; level <= 10; ++level) {
    // Cleared for each level, so the count belongs to one press; a listener added again by the
    // second load would make it 2.
    engine->host().clearCalls();
    ASSERT_TRUE(press(lockOf(level)));
    EXPECT_EQ(videoRequests(), 1u) << "level " << level;
  }
  openCashShop();
  // The second load of the shop, which would double the video button's listener if wiring added to
  // what was there.
  open("shop");
  engine->host().clearCalls();
  ASSERT_TRUE(press("/Canvas/coins/CashButton"));
  ASSERT_TRUE(press(kVideoButton));
  EXPECT_EQ(videoRequests(), 1u);
}

TEST_F(AdPlacements, TheLastLockPressedDecidesWhatTheVideoOpens) {
  open("levelSelection");
  // Both locks ask for a video of the same type, and a type holds one callback: level 7's replaces
  // level 5's, so the single answer opens only level 7.
  ASSERT_TRUE(press(lockOf(5)));
  ASSERT_TRUE(press(lockOf(7)));
  ASSERT_TRUE(videoWatched("1"));
  EXPECT_FALSE(Prefs::hasKey("levelFive"));
  EXPECT_EQ(Prefs::getInt("levelSeven"), 1);
  EXPECT_TRUE(shown(lockOf(5)));
  EXPECT_FALSE(shown(lockOf(7)));
}

TEST_F(AdPlacements, ARewardAfterItsScreenHasGoneIsStillStored) {
  Prefs::setInt(keys::playerCash, 100);
  open("levelSelection");
  ASSERT_TRUE(press(lockOf(4)));
  // The level selection is gone when the answer comes, so the callback has to store the unlock
  // without the buttons it was made for.
  open("WeaponsShop");
  ASSERT_TRUE(videoWatched("1"));
  EXPECT_EQ(Prefs::getInt("levelFour"), 1);
  EXPECT_EQ(textAt(kBalance), "100");  // a level unlock pays no cash

  openCashShop();
  ASSERT_TRUE(press(kVideoButton));
  open("startMenu");
  ASSERT_TRUE(videoWatched("1"));
  // 100 + 2000, paid while the shop's balance text no longer exists.
  EXPECT_EQ(Prefs::getInt(keys::playerCash), 2100);
  open("levelSelection");
  EXPECT_FALSE(shown(lockOf(4)));
}

TEST_F(AdPlacements, ThePlainAdButtonMarksAWatchedVideoOfTypeNone) {
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::getInt(keys::isAdVideo, -1), 0);
  ASSERT_TRUE(press("/Canvas/AdButton"));
  ASSERT_EQ(engine->host().calls().size(), 1u);
  EXPECT_EQ(engine->host().calls()[0].args, std::vector<std::string>{"0"});
  videoWatched("x");  // refused: not a type code
  EXPECT_EQ(Prefs::getInt(keys::isAdVideo), 0);
  ASSERT_TRUE(videoWatched("0"));
  // Only the answer with code 0 turns the mark from 0 to 10; the refused "x" left it alone.
  EXPECT_EQ(Prefs::getInt(keys::isAdVideo), 10);
}

TEST(AdWiring, ScenesWithoutTheExpectedPathsGetListenersOnlyWhereThePathsAre) {
  testing::TestEngine engine(testing::fixture("menus"));
  auto open = [&](const char* scene) {
    ASSERT_TRUE(engine->scenes().loadNow(scene));
    engine->frame();
  };
  open("home");
  // This scene has the lock of level 2 but not those of levels 3 and 10. A missing lock is logged
  // and the wiring goes on, so the lock of level 2 still has to work.
  open("partLevels");
  EXPECT_TRUE(engine->log().contains("ads: no lock button of level 3"));
  EXPECT_TRUE(engine->log().contains("ads: no lock button of level 10"));
  ASSERT_TRUE(testing::findOrFail<Button>("/Canvas/bg/Panel/Levels/2/lock").press());
  std::string why;
  ASSERT_TRUE(sendHostMessage("AdSuccessCallBack", "1", why)) << why;
  EXPECT_EQ(Prefs::getInt("levelTwo"), 1);
  EXPECT_FALSE(testing::findOrFail("/Canvas/bg/Panel/Levels/2/lock").activeSelf());
  EXPECT_TRUE(testing::findOrFail<Button>("/Canvas/bg/Panel/Levels/2").interactable);

  open("bareCash");
  EXPECT_TRUE(engine->log().contains("ads: no button at Canvas/Cash_Shop/Cash_Panel/Vedio_Button"));
  open("other");
  EXPECT_EQ(activeScene().name, "other");
}

}  // namespace
}  // namespace sea
