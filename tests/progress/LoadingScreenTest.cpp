// The loading screen in the real scenes: it holds the gameplay scene back
// while the load's progress is 0.8 or less, shows the progress on its bar,
// and lets the scene in at the first frame above 0.8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "progress/LoadingManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class LoadingScreen : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};

  LoadingManager& manager() { return testing::findOrFail<LoadingManager>("/LoadingManager"); }
  float bar() { return testing::findOrFail<Slider>("/Canvas/LoadingSlider").value(); }

  // Runs frames until the loading screen is gone (at most `limit`); the bar
  // after each frame that still showed it.
  std::vector<float> barUntilSwitch(int limit = 20) {
    std::vector<float> seen;
    for (int i = 0; i < limit; ++i) {
      engine->frame();
      if (activeScene().name != "loading") break;
      seen.push_back(bar());
      EXPECT_FALSE(manager().asyncOper->allowActivation()) << "at progress " << seen.back();
    }
    return seen;
  }
};

TEST_F(LoadingScreen, LetsTheGameplaySceneInAtTheFirstFrameAboveEightTenths) {
  ASSERT_TRUE(engine->scenes().loadNow("loading"));
  // The background load reads (0), parses (0.3), then waits at 0.9.
  EXPECT_EQ(barUntilSwitch(), (std::vector<float>{0.0f, 0.3f}));
  EXPECT_EQ(activeScene().name, "gameplay");
  EXPECT_NE(findPath("/GameManager"), nullptr);
}

TEST_F(LoadingScreen, ASecondStartWhileLoadingLoadsOnceAndTheNextVisitLoadsAgain) {
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(engine->scenes().loadNow("loading"));
    engine->frame();
    manager().startLoading();
    EXPECT_EQ(barUntilSwitch(), (std::vector<float>{0.3f})) << "visit " << visit;
    EXPECT_EQ(activeScene().name, "gameplay") << "visit " << visit;
  }
  EXPECT_TRUE(engine->log().contains("already loading"));
}

TEST_F(LoadingScreen, AnUnknownSceneKeepsTheScreenUpAndAFixedNameLoads) {
  ASSERT_TRUE(engine->scenes().loadNow("loading"));
  manager().LevelName = "noSuchLevel";
  engine.runFor(1);
  EXPECT_EQ(activeScene().name, "loading");
  EXPECT_TRUE(manager().asyncOper->failed());
  EXPECT_TRUE(engine->log().contains("no scene named 'noSuchLevel'"));

  manager().LevelName = "gameplay";
  manager().startLoading();
  engine.runFor(0.2);
  EXPECT_EQ(activeScene().name, "gameplay");
}

// A gameplay scene that cannot load (here: an animator file it names is
// broken) does not leave the player on a bar that never moves: the screen
// says what failed and the start menu comes back.
TEST(BrokenLoad, ShowsWhatFailedAndReturnsToTheStartMenu) {
  testing::TempDir content;
  std::filesystem::copy(SEA_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
  std::ofstream(content.path() / "animators" / "walker.json", std::ios::trunc) << "{\"layers\": [";
  testing::TestEngine engine(content.path());
  ASSERT_TRUE(engine->scenes().loadNow("loading"));
  engine.runFor(1);
  EXPECT_EQ(activeScene().name, "loading");
  const std::string shown = testing::findOrFail<Text>("/Canvas/LoadingText").text;
  EXPECT_NE(shown.find("关卡加载失败，即将返回主菜单"), std::string::npos) << shown;
  EXPECT_NE(shown.find("walker.json"), std::string::npos) << shown;
  EXPECT_TRUE(engine->log().contains("the loading screen could not load 'gameplay'"));

  engine.runFor(LoadingManager::kFailureShownSeconds);
  EXPECT_EQ(activeScene().name, "startMenu");
}

}  // namespace
}  // namespace sea
