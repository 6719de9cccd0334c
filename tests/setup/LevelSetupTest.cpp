// The level set-up in a ten-level scene: which level group survives, which
// of the level-1 characters and the boat buttons show, and where the boat
// is put once 0.2 s of game time have passed.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/script.h"
#include "setup/PlayerPositionManager.h"
#include "support/CaseNames.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

struct LevelCase {
  int level;
  std::optional<int> group;  // the level group and start marker left, none without an entry
  bool girl, boy, boatToMan, sharkCounter;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level index " << c.level; }

class LevelSetup : public ::testing::TestWithParam<LevelCase> {
 protected:
  void TearDown() override {
    PlayerPositionManager::currentLevel = 0;
    for (auto& line : engine->log().all()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
  testing::TestEngine engine{testing::fixture("setup")};
};

bool active(const std::string& path) { return testing::findOrFail(path).activeSelf(); }

TEST_P(LevelSetup, KeepsTheLevelsGroupAndPutsTheBoatAtItsStart) {
  const LevelCase& c = GetParam();
  PlayerPositionManager::currentLevel = c.level;
  ASSERT_TRUE(engine->scenes().loadNow("levels"));
  Transform& boat = testing::findOrFail("/Holder/Boat").transform();
  const Vec3 sceneBoat = boat.position();
  Time::setTimeScale(0.1f);  // as under the objective panel: 0.2 s of game time is 2 s of real time
  engine.runFor(1.9);

  for (int i = 0; i < 10; ++i) {
    SceneObject* group = findPath("/Levels/L" + std::to_string(i));
    if (c.group == i) {
      ASSERT_NE(group, nullptr);
      EXPECT_TRUE(group->activeSelf());
    } else {
      EXPECT_EQ(group, nullptr) << "group " << i << " destroyed";
    }
  }
  EXPECT_EQ(active("/Girl"), c.girl);
  EXPECT_EQ(active("/Boy"), c.boy);
  EXPECT_EQ(active("/Canvas/BoatToMan"), c.boatToMan);
  EXPECT_EQ(active("/Canvas/SharkCounter"), c.sharkCounter);
  EXPECT_TRUE(active("/Canvas/BlockOut")) << "the cover is up until the boat is placed";
  EXPECT_EQ(boat.position(), sceneBoat);

  engine.runFor(0.2);
  EXPECT_FALSE(active("/Canvas/BlockOut"));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(active("/Markers/M" + std::to_string(i)), c.group == i) << "marker " << i;
  if (c.group) {
    const Transform& marker = testing::findOrFail("/Markers/M" + std::to_string(*c.group)).transform();
    EXPECT_NEAR(distance(boat.position(), marker.position()), 0, 1e-4f);
    EXPECT_NEAR(angle(boat.rotation(), marker.rotation()), 0, 0.01f);
  } else {
    EXPECT_EQ(boat.position(), sceneBoat) << "no start marker: the boat stays where the scene put it";
  }
  EXPECT_EQ(testing::findOrFail("/Holder/Spare").transform().localPosition(), Vec3::zero()) << "only the first child moves";
}

// The scene starts with Girl shown, Boy hidden, the leave-boat button shown
// and the shark counter hidden, so each case shows what set-up changed.
INSTANTIATE_TEST_SUITE_P(LevelIndices, LevelSetup,
                         ::testing::Values(LevelCase{0, 0, true, true, false, false},
                                           LevelCase{9, 9, false, false, true, true},
                                           LevelCase{10, std::nullopt, true, false, true, false}),
                         testing::NamedByPrint());

}  // namespace
}  // namespace sea
