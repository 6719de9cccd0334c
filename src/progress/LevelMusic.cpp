// The level's music.
#include "progress/LevelMusic.h"

#include "setup/PlayerPositionManager.h"

namespace sea {

// Loops the current level's clip on this object's AudioSource, flagged as music; without a source,
// a valid index or a clip it returns before changing anything.
void LevelMusic::onStart() {
  auto* music = getComponent<AudioSource>();
  const int level = PlayerPositionManager::currentLevel;
  if (!music || level < 0 || size_t(level) >= levelClips.size() || !levelClips[size_t(level)]) return;
  music->clip = levelClips[size_t(level)];
  music->loop = true;
  music->music = true;
  music->play();
}

void LevelMusic::describe(TypeInfo<LevelMusic>& t) { t.field("levelClips", &LevelMusic::levelClips); }

SEA_REGISTER(LevelMusic);

}  // namespace sea
