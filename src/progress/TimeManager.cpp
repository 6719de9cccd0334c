// The level timer and the star rating.
#include "progress/TimeManager.h"

#include <cmath>
#include <cstdio>

#include "progress/GameManager.h"
#include "progress/ProgressKeys.h"
#include "setup/PlayerPositionManager.h"

namespace sea {

void TimeManager::onCreate() {
  int level = PlayerPositionManager::currentLevel;
  if (mMarlinor && level >= 0 && size_t(level) < mMarlinor->levelTimes.size()) {
    maxTime = float(mMarlinor->levelTimes[size_t(level)]);
  } else {
    logWarning("no level time for level index " + std::to_string(level) + "; the timer keeps " +
               std::to_string(int(maxTime)) + " s");
  }
  levelTime_ = maxTime;
  // The clock shows the level's own time while the objective panel is up.
  timeText->text = timeFormater(maxTime);
}

void TimeManager::onFrame() {
  if (isTimerPaused) return;
  maxTime -= Time::deltaTime();
  timeText->text = timeFormater(maxTime);
  if (maxTime <= 0) {
    // The panel, its time scale and its ad request come once per level.
    if (!timeUpHandled_) {
      timeUpHandled_ = true;
      mGameManager->timesUpNow();
    }
    timeText->text = "时间到";
  }
}

int TimeManager::givingStars() {
  // With a 120 s level, 61 s left gives 3 stars, 60 s gives 2 and 20 s gives 1. With a 30 s level
  // the first test already passes at 16 s.
  if (maxTime > levelTime_ * 0.5f) return 3;
  if (maxTime > 20.0f) return 2;
  return 1;
}

std::string TimeManager::timeFormater(float time) {
  // Past about 31 million years the clock stands still rather than wrap (a
  // float that large is beyond what a long long holds); NaN shows as 0.
  const double seconds = std::trunc(std::fabs(double(time)));
  auto total = static_cast<long long>(seconds < 1e15 ? seconds : (std::isnan(seconds) ? 0 : 1e15));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%02lld:%02lld:%02lld", time < 0 && total > 0 ? "-" : "", total / 3600,
                total / 60 % 60, total % 60);
  str = buffer;
  return str;
}

void TimeManager::updatePlayerCash(int cashEarnd) {
  GameManager::PLAYER_CASH = addWithinRange(GameManager::PLAYER_CASH, cashEarnd);
  Prefs::setInt(keys::playerCash, GameManager::PLAYER_CASH);
}

void TimeManager::describe(TypeInfo<TimeManager>& t) {
  t.field("mMarlinor", &TimeManager::mMarlinor);
  t.field("mGameManager", &TimeManager::mGameManager);
  t.field("timeText", &TimeManager::timeText);
  t.field("str", &TimeManager::str);
  t.op("givingStars", &TimeManager::givingStars);
  t.op("timeFormater", &TimeManager::timeFormater);
  t.op("updatePlayerCash", &TimeManager::updatePlayerCash);
  t.global("isTimerPaused", &TimeManager::isTimerPaused);
  t.global("maxTime", &TimeManager::maxTime);
}

SEA_REGISTER(TimeManager);

}  // namespace sea
