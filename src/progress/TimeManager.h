// The level timer: takes the level's time from the level table (and shows
// it from the start), counts it down in scaled game time while not paused,
// shows it as hh:mm:ss, tells the level controller when it runs out, and
// rates a completed run with stars.
#pragma once

#include <string>

#include "platform/assets.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "progress/MarlinorStudio.h"

namespace sea {

class GameManager;

class TimeManager : public Script {
 public:
  Asset<MarlinorStudio> mMarlinor;
  Ref<GameManager> mGameManager;
  Ref<Text> timeText;
  std::string str;

  // While true the clock does not run.
  static inline bool isTimerPaused = true;
  // Remaining time of the current level in seconds.
  static inline float maxTime = 120.0f;

  void onCreate() override;
  void onFrame() override;

  // 3 stars with more than half of the level's table time left, 2 with more
  // than 20 seconds, else 1.
  int givingStars();
  std::string timeFormater(float time);
  void updatePlayerCash(int cashEarnd);

  static void describe(TypeInfo<TimeManager>& t);

 private:
  float levelTime_ = 120.0f;   // the reference of the three-star tier
  bool timeUpHandled_ = false;
};

}  // namespace sea
