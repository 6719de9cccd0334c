// The enemies of the on-foot levels in the real gameplay scene: every
// hunter and walker can be worn down (a body the weapons hit, health and a
// death), the hunters warn on the gameplay canvas, shown aboard and ashore
// alike, and the cannibals have their yells and screams and a source to
// play them on.
#include <gtest/gtest.h>

#include "enemies/EnemyDeath.h"
#include "enemies/EnemyHealth.h"
#include "enemies/EnemyMovePunching.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "kits/survival/GenericVitals.h"
#include "kits/survival/VitalsHud.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "setup/PlayerPositionManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"
#include "survival/Chase.h"

namespace sea {
namespace {

std::string pathOf(const SceneObject& o) { return (o.parent() ? pathOf(*o.parent()) : "") + "/" + o.name(); }

bool hasBody(const SceneObject& o) {
  for (Collider* c : o.getComponents<Collider>())
    if (!c->isTrigger) return true;
  return false;
}

TEST(GameplayEnemies, HuntersAndWalkersCanBeWornDownAndTheHuntersWarnOnTheCanvasInUse) {
  for (int level : {4, 8}) {
    SCOPED_TRACE(level + 1);
    testing::TestEngine engine{SEA_CONTENT_DIR};
    PlayerPositionManager::currentLevel = level;
    ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
    engine.runFor(0.1);
    std::vector<Component*> enemies = findComponents(typeOf<EnemyHealth>());
    for (Component* walker : findComponents(typeOf<EnemyMovePunching>())) enemies.push_back(walker);
    EXPECT_GE(enemies.size(), 1u);
    for (Component* enemy : enemies) {
      const SceneObject& o = enemy->object();
      SCOPED_TRACE(pathOf(o));
      EXPECT_TRUE(hasBody(o));
      EXPECT_NE(o.getComponent<EntityEventHandler>(), nullptr);
      EXPECT_NE(o.getComponent<GenericVitals>(), nullptr);
      EXPECT_NE(o.getComponent<EntityDeathHandler>(), nullptr);
      EXPECT_NE(o.getComponent<EnemyDeath>(), nullptr);
      if (auto* hunter = dynamic_cast<EnemyHealth*>(enemy)) {
        EXPECT_EQ(pathOf(*hunter->DangerImage->parent()), "/Canvas/HunterWarning");
      }
    }
  }
  PlayerPositionManager::currentLevel = 0;
}

TEST(GameplayEnemies, CannibalsHaveTheirYellsAndScreamsAndASourceForThem) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  PlayerPositionManager::currentLevel = 7;
  ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
  SceneObject& cannibal = testing::findOrFail("/EnemyTemplates/Cannibal");
  auto& chase = testing::componentOrFail<Chase>(cannibal);
  EXPECT_FALSE(chase.m_InitialScreamAudio.clips.empty());
  EXPECT_GE(chase.m_ScreamingAudio.clips.size(), 2u) << "never the same scream twice running";
  EXPECT_EQ(testing::componentOrFail<AIBrain>(cannibal).Audio(), cannibal.getComponent<AudioSource>());
  EXPECT_TRUE(cannibal.getComponent<AudioSource>()->spatial);
  PlayerPositionManager::currentLevel = 0;
}

}  // namespace
}  // namespace sea
