// The splash screen: shows the title art for four seconds of game time, then
// opens the start menu.
#pragma once

#include "platform/script.h"

namespace sea {

class SplashManager : public Script {
 public:
  // How long the splash stays up, in seconds of game time.
  static constexpr float kShowSeconds = 4.0f;

  void onStart() override;
  void startGame();

  static void describe(TypeInfo<SplashManager>& t);
};

}  // namespace sea
