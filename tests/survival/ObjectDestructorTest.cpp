// The timed self-destructor: the "fire" tag for the object's life, removal
// after the time-out counted from creation, and children set free or not.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Loads a scene of self-destructing objects, runs the engine for measured times and looks paths up
// to see what is left. The first and last tests split the wait around the time-out: 1.85 s must
// leave the object there, 0.2 s more must remove it. The other runs 2.1 s at once and looks only
// at the children.
class Destructor : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("survival")};
  void SetUp() override { ASSERT_TRUE(engine->scenes().loadNow("destructor")); }
  bool exists(const char* path) { return findPath(path) != nullptr; }
};

TEST_F(Destructor, ItsObjectIsFireFromItsFirstFrameUntilTheTimeOut) {
  EXPECT_EQ(testing::findOrFail("/Kept").tag(), "Untagged");
  engine->frame();
  EXPECT_EQ(testing::findOrFail("/Kept").tag(), "fire");
  engine.runFor(1.85);
  EXPECT_TRUE(exists("/Kept"));
  EXPECT_TRUE(exists("/Freed"));
  engine.runFor(0.2);
  EXPECT_FALSE(exists("/Kept"));
  EXPECT_FALSE(exists("/Freed"));
}

TEST_F(Destructor, ChildrenAreSetFreeOnlyWhenAsked) {
  engine.runFor(2.1);
  // A child set free would turn up as a root, so both the old path and the root path must be
  // empty.
  EXPECT_FALSE(exists("/Kept/KeptEmber"));
  EXPECT_FALSE(exists("/KeptEmber"));
  ASSERT_TRUE(exists("/FreedEmber")) << "a root of its own now";
  EXPECT_TRUE(exists("/FreedSmoke"));
  EXPECT_EQ(testing::findOrFail("/FreedEmber").transform().position(), Vec3(5, 1, 0)) << "where it was";
}

TEST_F(Destructor, TheTimeOutCountsFromWhenTheObjectFirstBecomesActive) {
  engine.runFor(1.5);
  testing::findOrFail("/Later").setActive(true);
  engine.runFor(1.85);
  // This is 1.5 + 1.85 = 3.35 s after loading: a count from loading would have removed the object
  // by now.
  EXPECT_TRUE(exists("/Later"));
  engine.runFor(0.2);
  EXPECT_FALSE(exists("/Later"));
}

}  // namespace
}  // namespace sea
