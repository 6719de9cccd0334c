// The real gameplay scene on level 5 with every weapon bought, the player
// ashore: what the tests of the on-foot game in the gameplay scene start from.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "kits/survival/Items.h"
#include "kits/survival/PlayerEventHandler.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "progress/GameManager.h"
#include "progress/ProgressKeys.h"
#include "progress/TimeManager.h"
#include "setup/KitController.h"
#include "setup/PlayerPositionManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"
#include "survival/WeapomSwitchManager.h"

namespace sea::testing {

class AshoreScene : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& weapon : keys::weapons) Prefs::setInt(weapon.key, 1);
    PlayerPositionManager::currentLevel = 4;
    TimeManager::isTimerPaused = true;
    ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
    engine.runFor(0.1);
    findOrFail<GameManager>("/GameManager").readForGame();  // the objective panel closed
    engine.runFor(0.5);  // the set-up puts the boat at its start
    // The boat at the beach; ashore.
    findOrFail("/PlayerHolder/Boat1").transform().setPosition({1600, 0.3f, 70});
    Physics::syncTransforms();
    findOrFail<KitController>("/KitController").FirstPersonActivate();
    engine.runFor(1);
    player = &findOrFail<PlayerEventHandler>("/FirstPersonPlayer");
    inventory = &findOrFail<InventoryController>("/FirstPersonPlayer/Inventory");
  }
  void TearDown() override {
    PlayerPositionManager::currentLevel = 0;
    WeapomSwitchManager::SELECTED_WEAPON = 0;
  }

  TestEngine engine{SEA_CONTENT_DIR};
  PlayerEventHandler* player = nullptr;
  InventoryController* inventory = nullptr;
};

}  // namespace sea::testing
