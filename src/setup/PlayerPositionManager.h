// Places the player and the level's own objects for the current level. Its
// static `currentLevel` is the level index (0 … 9) every level script reads.
// One gameplay scene holds all ten levels: at level start only the current
// level's object group stays, and the boat is moved to the level's start
// marker while the cover `blockOut` hides the jump.
#pragma once

#include <vector>

#include "platform/script.h"

namespace sea {

class PlayerPositionManager : public Script {
 public:
  // Level index, 0-based, of the level to play or being played.
  static inline int currentLevel = 0;

  std::vector<Ref<SceneObject>> playerPositions;  // one start marker per level index
  std::vector<Ref<SceneObject>> levelItems;       // one object group per level index
  Ref<SceneObject> playerHolder;                  // its first child is moved to the start marker
  Ref<SceneObject> Girl, Boy;                     // only in level 1
  Ref<SceneObject> blockOut;                      // cover shown until the player is placed
  Ref<SceneObject> boatToManBtn;                  // leaves the boat; not in level 1
  Ref<SceneObject> SharkCounterText;              // not in level 1

  void onCreate() override;
  void onStart() override;

  // Keeps group `num` of `levelItems` (and the level-1 characters or the
  // leave-boat button and shark counter), destroys every other group.
  void showHideLevelItems(int num);
  void playerPosition();
  // Puts the player at marker `num` and switches every other marker off.
  void setPlayerPosition(int num);

  static void describe(TypeInfo<PlayerPositionManager>& t);
};

}  // namespace sea
