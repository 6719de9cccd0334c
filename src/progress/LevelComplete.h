// A delayed completion: 7.5 seconds of game time after its object first
// becomes active, it completes the level through the level controller found
// in the scene. At the slow time scales of the level's end states this takes
// longer in real time.
#pragma once

#include "platform/script.h"

namespace sea {

class GameManager;

class LevelComplete : public Script {
 public:
  static constexpr float kDelaySeconds = 7.5f;

  Ref<GameManager> mGameManager;

  void onStart() override;
  void levelComplete();

  static void describe(TypeInfo<LevelComplete>& t);
};

}  // namespace sea
