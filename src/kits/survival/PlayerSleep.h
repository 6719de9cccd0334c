// The player's sleeping: it answers the hub's StartSleeping attempt from a
// sleeping bag, makes the bag the respawn place, runs the Sleep activity for
// the bag's duration with the view locked, and wakes the player rested
// (and, at night, in the morning).
#pragma once

#include "kits/survival/World.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class PlayerSleep : public Script {
 public:
  float m_WakeHour = 7;  // a night's sleep ends at this hour

  void onStart() override;
  static void describe(TypeInfo<PlayerSleep>& t);

 private:
  bool Try_StartSleeping(Ref<SleepingBag> bag);
  Routine C_Sleep(float duration);
  Ref<PlayerEventHandler> player_;
};

}  // namespace sea
