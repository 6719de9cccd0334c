// The splash timer.
#include "progress/SplashManager.h"

namespace sea {

// Sets one timer at start; when it fires, startGame loads the scene named startMenu, with no input
// needed.
void SplashManager::onStart() { callLater("startGame", kShowSeconds); }

void SplashManager::startGame() { loadScene("startMenu"); }

void SplashManager::describe(TypeInfo<SplashManager>& t) { t.op("startGame", &SplashManager::startGame); }

SEA_REGISTER(SplashManager);

}  // namespace sea
