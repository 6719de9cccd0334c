// The menu music.
#include "progress/MusicManager.h"

#include "platform/audio.h"

namespace sea {

void MusicManager::onStart() {
  if (instance && instance != this) {
    destroy(object());
    return;
  }
  instance = this;
  instance.setLabel("MusicManager.instance");
  // The music starts with the object that keeps it, so a dropped copy is never heard.
  if (auto* music = getComponent<AudioSource>(); music && !music->isPlaying()) music->play();
}

void MusicManager::onFrame() {
  if (activeScene().buildIndex > kLastMenuBuildIndex)
    destroy(object());
  else
    keepAcrossLoads(object());
}

void MusicManager::describe(TypeInfo<MusicManager>& t) { t.global("instance", &MusicManager::instance); }

SEA_REGISTER(MusicManager);

}  // namespace sea
