// Level set-up.
#include "setup/PlayerPositionManager.h"

namespace sea {

// Prepares the shared gameplay scene for one level, with a cover shown from creation until the
// boat is in place. At start the object groups of other levels are destroyed; a short timer then
// calls playerPosition, which moves the boat to its marker and lifts the cover. Both steps use
// currentLevel as a 0-based index into their lists, so the lists must follow level order.
void PlayerPositionManager::onCreate() { blockOut->setActive(true); }

void PlayerPositionManager::onStart() {
  showHideLevelItems(currentLevel);
  // Game time: while the objective panel holds the scale at 0.1 this is 2 s of real time.
  callLater("playerPosition", 0.2f);
}

void PlayerPositionManager::showHideLevelItems(int num) {
  for (size_t i = 0; i < levelItems.size(); ++i) {
    // An index outside the list matches no group: every group is destroyed and the characters,
    // button and counter keep their state.
    if (int(i) != num) {
      destroy(*levelItems[i]);
      continue;
    }
    // Index 0 is level 1: Girl and Boy show there, while the leave-boat button and shark counter
    // are hidden.
    bool firstLevel = num == 0;
    Girl->setActive(firstLevel);
    Boy->setActive(firstLevel);
    boatToManBtn->setActive(!firstLevel);
    SharkCounterText->setActive(!firstLevel);
    levelItems[i]->setActive(true);
  }
}

void PlayerPositionManager::playerPosition() {
  setPlayerPosition(currentLevel);
  // Reached only if placing the player did not throw; otherwise the cover stays up.
  blockOut->setActive(false);
}

void PlayerPositionManager::setPlayerPosition(int num) {
  for (size_t i = 0; i < playerPositions.size(); ++i) {
    if (int(i) != num) {
      playerPositions[i]->setActive(false);
      continue;
    }
    // Looked up when the timer fires, so it is whichever child comes first at that moment.
    SceneObject* player = playerHolder->child(0);
    if (!player) throw MissingReference("playerHolder has no child to place");
    const Transform& marker = playerPositions[i]->transform();
    player->transform().setPosition(marker.position());
    player->transform().setRotation(marker.rotation());
  }
}

void PlayerPositionManager::describe(TypeInfo<PlayerPositionManager>& t) {
  t.field("playerPositions", &PlayerPositionManager::playerPositions);
  t.field("levelItems", &PlayerPositionManager::levelItems);
  t.field("playerHolder", &PlayerPositionManager::playerHolder);
  t.field("Girl", &PlayerPositionManager::Girl);
  t.field("Boy", &PlayerPositionManager::Boy);
  t.field("blockOut", &PlayerPositionManager::blockOut);
  t.field("boatToManBtn", &PlayerPositionManager::boatToManBtn);
  t.field("SharkCounterText", &PlayerPositionManager::SharkCounterText);
  t.op("showHideLevelItems", &PlayerPositionManager::showHideLevelItems);
  t.op("playerPosition", &PlayerPositionManager::playerPosition);
  t.op("setPlayerPosition", &PlayerPositionManager::setPlayerPosition);
  t.global("currentLevel", &PlayerPositionManager::currentLevel);
}

SEA_REGISTER(PlayerPositionManager);

}  // namespace sea
