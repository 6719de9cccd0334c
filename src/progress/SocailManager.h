// The start menu: switches the sound on each time it opens, keeps the stored
// cash balance in existence, and serves the menu's buttons: the sound switch,
// the scene buttons, the web link and quitting.
#pragma once

#include <string>

#include "platform/script.h"

namespace sea {

class SocailManager : public Script {
 public:
  // Exactly one shows: SoundOnBtn while the sound is off, SoundOffBtn while it is on.
  Ref<SceneObject> SoundOnBtn, SoundOffBtn;

  void onStart() override;

  void SoundOn();
  void SoundOff();
  // Opens an http or https link in the browser; anything else is refused (logged).
  void openThisLink(std::string link);
  void gotoLevel(std::string levelName);
  void getUserName();
  void quitGame();

  static void describe(TypeInfo<SocailManager>& t);

 private:
  void switchSound(bool on);
};

}  // namespace sea
