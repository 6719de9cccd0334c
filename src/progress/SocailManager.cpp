// The start menu.
#include "progress/SocailManager.h"

#include "platform/audio.h"
#include "platform/shell.h"
#include "progress/ProgressKeys.h"

namespace sea {

// Puts the shared settings into a known state when the menu opens, then answers its buttons. Both
// sound buttons end in switchSound, which keeps the button pair, the stored preference and the
// listener volume in step. The other handlers pass straight on to the shell, the scene loader or
// the preference store.
void SocailManager::onStart() {
  // The menu always opens with the sound on.
  Prefs::setInt(keys::soundControl, 1);
  AudioListener::setVolume(Prefs::getInt(keys::soundControl) != 0 ? 1.0f : 0.0f);
  // Only an absent balance is set to 0, so cash already earned survives each visit to the menu.
  if (!Prefs::hasKey(keys::playerCash)) Prefs::setInt(keys::playerCash, 0);
  // Returns game time to normal speed, whatever scale was set before.
  Time::setTimeScale(1.0f);
}

void SocailManager::switchSound(bool on) {
  (on ? SoundOnBtn : SoundOffBtn)->setActive(false);
  (on ? SoundOffBtn : SoundOnBtn)->setActive(true);
  Prefs::setInt(keys::soundControl, on ? 1 : 0);
  AudioListener::setVolume(on ? 1.0f : 0.0f);
}

void SocailManager::SoundOn() { switchSound(true); }

void SocailManager::SoundOff() { switchSound(false); }

void SocailManager::openThisLink(std::string link) { Shell::openUrl(link); }

void SocailManager::gotoLevel(std::string levelName) { loadScene(levelName); }

void SocailManager::getUserName() { Prefs::setString(keys::playerName, ""); }

void SocailManager::quitGame() { Shell::quit(); }

void SocailManager::describe(TypeInfo<SocailManager>& t) {
  t.field("SoundOnBtn", &SocailManager::SoundOnBtn);
  t.field("SoundOffBtn", &SocailManager::SoundOffBtn);
  t.op("SoundOn", &SocailManager::SoundOn);
  t.op("SoundOff", &SocailManager::SoundOff);
  t.op("openThisLink", &SocailManager::openThisLink);
  t.op("gotoLevel", &SocailManager::gotoLevel);
  t.op("getUserName", &SocailManager::getUserName);
  t.op("quitGame", &SocailManager::quitGame);
}

SEA_REGISTER(SocailManager);

}  // namespace sea
