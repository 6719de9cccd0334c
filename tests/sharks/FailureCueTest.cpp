// The failure cue: the active holder's first child starts, the caller goes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/scenes.h"
#include "sharks/RunningSharks.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Loads the small "running" scene and triggers the shark's failure cue directly, once by message
// and once by calling levelFailed(), without waiting for a collision. The tests then check which
// sequence became active, what was logged and that the shark is gone a frame later.
class FailureCue : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("sharks")};
  void SetUp() override { ASSERT_TRUE(engine->scenes().loadNow("running")); }
  bool active(const char* path) { return testing::findOrFail(path).activeSelf(); }
};

TEST_F(FailureCue, StartsTheFirstChildOfTheActiveHolderAndRemovesTheShark) {
  SceneObject& shark = testing::findOrFail("/Shark");
  ASSERT_TRUE(shark.sendMessage("Attack"));  // as an animation event would
  EXPECT_EQ(testing::componentOrFail<RunningSharks>(shark).levelFailedVideo.get(), findPath("/FailVideo"));
  EXPECT_TRUE(active("/FailVideo/Sequence"));
  EXPECT_FALSE(active("/FailVideo/Spare"));
  EXPECT_FALSE(active("/OtherFailVideo/Sequence")) << "an inactive holder is another vehicle's";
  // The shark is looked up again by path only after this frame; the reference taken above must not
  // be used from here on.
  engine->frame();
  EXPECT_EQ(findPath("/Shark"), nullptr);
  EXPECT_FALSE(engine->log().contains("failure sequence"));
}

TEST_F(FailureCue, WithNoSequenceToStartItWarnsAndStillRemovesTheShark) {
  struct Case {
    const char* what;
    void (*prepare)();
    const char* warning;
  };
  // The two warnings differ in text, so the one logged by the first case cannot satisfy the
  // second. The lambdas capture nothing, which lets them convert to plain function pointers.
  const Case cases[] = {
      {"no active holder", [] { testing::findOrFail("/FailVideo").setActive(false); }, "no active object tagged LevelFailVideo"},
      {"a holder without children",
       [] {
         destroy(testing::findOrFail("/FailVideo/Sequence"));
         destroy(testing::findOrFail("/FailVideo/Spare"));
       },
       "/FailVideo has no failure sequence to start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh load brings back the shark and the holder that the previous case removed or switched
    // off.
    ASSERT_TRUE(engine->scenes().loadNow("running"));
    c.prepare();
    // Lets the prepared change take effect, destroyed children included, before the cue looks for
    // something to start.
    engine->frame();
    testing::findOrFail<RunningSharks>("/Shark").levelFailed();
    engine->frame();
    EXPECT_EQ(findPath("/Shark"), nullptr);
    EXPECT_TRUE(engine->log().contains(c.warning));
    EXPECT_FALSE(active("/OtherFailVideo/Sequence"));
  }
}

}  // namespace
}  // namespace sea
