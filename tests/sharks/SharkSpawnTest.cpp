// The spawn point: one shark, one second after the level starts, where the
// spawn point stands and as it faces, and never a second one.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/scenes.h"
#include "sharks/sharkInstentiator.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

int spawned() {
  int n = 0;
  for (SceneObject* root : sceneRoots()) n += root->name() == "Spawned(Clone)";
  return n;
}

TEST(SharkSpawn, OneSharkASecondAfterTheStartAtTheSpawnPoint) {
  testing::TestEngine engine{testing::fixture("hunting")};
  ASSERT_TRUE(engine->scenes().loadNow("hunt"));
  auto& spawner = testing::findOrFail<sharkInstentiator>("/Spawn");
  engine.runFor(0.95);
  EXPECT_EQ(spawned(), 0);
  engine.runFor(0.1);
  ASSERT_EQ(spawned(), 1);
  SceneObject& shark = *spawner.shark;
  EXPECT_EQ(shark.parent(), nullptr);
  EXPECT_TRUE(shark.activeInHierarchy()) << "the template's inactive holder is not copied";
  EXPECT_EQ(shark.tag(), "Sharks");
  EXPECT_LT(distance(shark.transform().position(), {5, 0, 30}), 1e-5f);
  EXPECT_LT(angle(shark.transform().forward(), {1, 0, 0}), 0.1f);
  engine.runFor(10);
  EXPECT_EQ(spawned(), 1);

  spawner.destroyShark();
  engine->frame();
  EXPECT_EQ(spawned(), 0);
  spawner.destroyShark();  // gone already: nothing to do
  engine->frame();
  EXPECT_FALSE(engine->log().contains("missing reference"));
}

}  // namespace
}  // namespace sea
