// Level set-up.
#include "setup/PlayerPositionManager.h"

namespace sea {

void PlayerPositionManager::describe(TypeInfo<PlayerPositionManager>& t) {
  t.global("currentLevel", &PlayerPositionManager::currentLevel);
}

SEA_REGISTER(PlayerPositionManager);

}  // namespace sea
