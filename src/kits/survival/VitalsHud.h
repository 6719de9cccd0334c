// The player's vitals bars (health, stamina, thirst, hunger as image fills)
// and the death handler of every other entity: at health 0 it plays its
// sound, sends the hub's Death, stops its colliders and removes the entity.
#pragma once

#include "platform/audio.h"
#include "platform/ui.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class VitalsHud : public Script {
 public:
  Ref<PlayerEventHandler> m_Player;  // unset: the scene's player
  Ref<Image> m_HealthBar, m_StaminaBar, m_ThirstBar, m_HungerBar;

  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<VitalsHud>& t);
};

class EntityDeathHandler : public Script {
 public:
  Ref<AudioSource> m_AudioSource;
  float m_DestroyDelay = 5;  // seconds of game time; negative: the body stays

  void onStart() override;
  static void describe(TypeInfo<EntityDeathHandler>& t);

 private:
  Ref<EntityEventHandler> entity_;
};

}  // namespace sea
