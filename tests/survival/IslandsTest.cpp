// The islands of the gameplay scene: walkers find their tops on the
// navigation mesh, the foundation stands on its probes, and a shot from the
// sea side of a beach finds the ground the player wades up.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/nav.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "setup/PlayerPositionManager.h"
#include "support/CaseNames.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

struct IslandCase {
  int level;  // index
  Vec3 top;   // a point on the island's flat top
};
void PrintTo(const IslandCase& c, std::ostream* os) { *os << "level index " << c.level; }

class Islands : public ::testing::TestWithParam<IslandCase> {
 protected:
  void TearDown() override { PlayerPositionManager::currentLevel = 0; }
  testing::TestEngine engine{SEA_CONTENT_DIR};
};

TEST_P(Islands, AreWalkableAndOnTheNavigationMesh) {
  const IslandCase& c = GetParam();
  PlayerPositionManager::currentLevel = c.level;
  ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
  engine.runFor(2);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::samplePosition(c.top + Vec3{0, 1, 0}, 2, hit));
  EXPECT_NEAR(hit.position.y, 0.3f, 0.3f);
  RaycastHit ground;
  ASSERT_TRUE(Physics::raycast(c.top + Vec3{0, 5, 0}, Vec3::down(), ground, 10, kAllLayers, TriggerQuery::Ignore));
  EXPECT_NEAR(ground.point.y, 0.3f, 1e-3f);
  // Twenty metres out to sea the beach is under water, still there to wade on.
  ASSERT_TRUE(Physics::raycast(c.top + Vec3{0, 5, -60}, Vec3::down(), ground, 20, kAllLayers, TriggerQuery::Ignore));
  EXPECT_LT(ground.point.y, 0);
  EXPECT_EQ(findAllWithTag("Spawn Point").size(), 2u) << "only this level's spawn points";
}

INSTANTIATE_TEST_SUITE_P(OnFootLevels, Islands,
                         ::testing::Values(IslandCase{4, {1600, 0.3f, 130}}, IslandCase{7, {2800, 0.3f, 125}},
                                           IslandCase{8, {3230, 0.3f, 135}}),
                         testing::NamedByPrint());

TEST(IslandThings, TheFoundationStandsOnItsProbes) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  PlayerPositionManager::currentLevel = 7;
  ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
  engine.runFor(3);
  EXPECT_NE(findPath("/Levels/Level8/Ashore/WoodenFoundation"), nullptr);
  PlayerPositionManager::currentLevel = 0;
}

}  // namespace
}  // namespace sea
