// The delayed completion.
#include "progress/LevelComplete.h"

#include "progress/GameManager.h"

namespace sea {

// Looks the level controller up once at start and sets a timer by method name; the name must match
// the op in describe, and levelComplete only forwards the call.
void LevelComplete::onStart() {
  mGameManager = findFirst<GameManager>();
  mGameManager.setLabel("mGameManager");
  callLater("levelComplete", kDelaySeconds);
}

void LevelComplete::levelComplete() { mGameManager->levelComplete(); }

void LevelComplete::describe(TypeInfo<LevelComplete>& t) {
  t.field("mGameManager", &LevelComplete::mGameManager);
  t.op("levelComplete", &LevelComplete::levelComplete);
}

SEA_REGISTER(LevelComplete);

}  // namespace sea
