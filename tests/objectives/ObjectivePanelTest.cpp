// The objective panel that each destination script and the stand-alone
// panel open with the level: up for 0.7 s of game time, then closed with
// the world at full speed and the level timer running.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/script.h"
#include "progress/TimeManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

bool active(const char* path) { return testing::findOrFail(path).activeSelf(); }

TEST(ObjectivePanel, ClosesAfterSevenTenthsOfAGameSecondWhateverTheScale) {
  struct Case {
    const char* what;
    std::optional<double> fullSpeedAt;  // real seconds; something else sets the scale back to 1
    double openUntil, closedBy;         // real seconds
  };
  const Case cases[] = {{"held at a tenth", std::nullopt, 6.9, 7.1}, {"full speed after 2 s", 2.0, 2.4, 2.6}};
  const char* panels[] = {"/PanelA", "/PanelB", "/PanelC"};  // destination, stop, stand-alone

  testing::TestEngine engine{testing::fixture("objectives")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimeManager::isTimerPaused = true;
    ASSERT_TRUE(engine->scenes().loadNow("panels"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    for (const char* p : {"/CameraA", "/CameraB", "/NextB"}) EXPECT_FALSE(active(p)) << p << " switched off at start";

    double ran = 0;
    if (c.fullSpeedAt) {
      engine.runFor(*c.fullSpeedAt);
      ran = *c.fullSpeedAt;
      Time::setTimeScale(1.0f);
    }
    engine.runFor(c.openUntil - ran);
    for (const char* p : panels) EXPECT_TRUE(active(p)) << p;
    EXPECT_TRUE(TimeManager::isTimerPaused);

    engine.runFor(c.closedBy - c.openUntil);
    for (const char* p : panels) EXPECT_FALSE(active(p)) << p;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(TimeManager::isTimerPaused) << "the level timer runs";
  }
  for (auto& line : engine->log().all()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace sea
