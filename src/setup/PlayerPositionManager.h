// Places the player and the level's own objects for the current level. Its
// static `currentLevel` is the level index (0 … 9) every level script reads.
#pragma once

#include "platform/script.h"

namespace sea {

class PlayerPositionManager : public Script {
 public:
  // Level index, 0-based, of the level to play or being played.
  static inline int currentLevel = 0;

  static void describe(TypeInfo<PlayerPositionManager>& t);
};

}  // namespace sea
