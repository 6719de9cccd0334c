// The delayed completion in a small level (fixture "flow": a level
// controller, a timer, their panels and an inactive finish object): the
// level completes 7.5 seconds of game time after the object is activated.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/script.h"
#include "progress/GameManager.h"
#include "progress/LevelComplete.h"
#include "progress/ProgressKeys.h"
#include "setup/PlayerPositionManager.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

struct DelayCase {
  float timeScale;
  double realSeconds;  // from activation to completion
  friend std::ostream& operator<<(std::ostream& os, const DelayCase& c) {
    return os << "time scale " << c.timeScale;
  }
};

class DelayedCompletion : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedCompletion, CompletesTheLevelSevenAndAHalfGameSecondsAfterActivation) {
  testing::TestEngine engine{testing::fixture("flow")};
  PlayerPositionManager::currentLevel = 0;
  ASSERT_TRUE(engine->scenes().loadNow("bay"));
  engine->frame();
  testing::findOrFail<GameManager>("/GameManager").readForGame();
  SceneObject& finish = testing::findOrFail("/Destination/FinishCamera");
  SceneObject& completePanel = testing::findOrFail("/Canvas/LevelCompletePanel");

  engine.runFor(10);  // nothing happens while the finish object is inactive
  EXPECT_FALSE(completePanel.activeSelf());

  Time::setTimeScale(GetParam().timeScale);
  finish.setActive(true);
  engine.runFor(GetParam().realSeconds - 0.1);
  EXPECT_FALSE(completePanel.activeSelf());
  EXPECT_FALSE(Prefs::hasKey(keys::levelStars[0]));

  engine.runFor(0.2);
  EXPECT_TRUE(completePanel.activeSelf());
  EXPECT_EQ(Prefs::getInt(keys::levelStars[0]), 3);
  EXPECT_EQ(Prefs::getInt(keys::levelUnlocks[0]), 1);
  EXPECT_EQ(testing::componentOrFail<LevelComplete>(finish).mGameManager.get(), findFirst<GameManager>());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DelayedCompletion,
                         ::testing::Values(DelayCase{1.0f, 7.5}, DelayCase{0.5f, 15.0}, DelayCase{0.2f, 37.5}),
                         testing::NamedByPrint());

TEST(DelayedCompletionWithoutController, LogsTheMissingControllerAndGoesOn) {
  testing::TestEngine engine;
  SceneObject& finish = createObject("FinishCamera");
  finish.addComponent<LevelComplete>();
  engine.runFor(8);
  EXPECT_TRUE(engine->log().contains("missing reference: mGameManager"));
  EXPECT_FALSE(engine->quitRequested());
}

}  // namespace
}  // namespace sea
