// The survival kit's vitals on top of GenericVitals: every entity's
// (landing hard hurts) and the player's (defence scales damage; stamina
// comes back while not running; thirst and hunger drain and, once empty,
// hurt).
#pragma once

#include "kits/survival/GenericVitals.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class EntityVitals : public GenericVitals {
 public:
  float m_FallDamageSpeed = 12;       // landing faster than this hurts
  float m_FallDamagePerSpeed = 6;     // health per unit per second above it

  void onStart() override;
  static void describe(TypeInfo<EntityVitals>& t);
};

class PlayerVitals : public EntityVitals {
 public:
  float m_StaminaRegenSpeed = 15;    // per second
  float m_StaminaRegenPause = 1;     // seconds after running or jumping
  float m_ThirstDecrease = 0.25f;    // per second
  float m_HungerDecrease = 0.12f;    // per second
  float m_EmptyVitalDamage = 1;      // health per second while thirst or hunger is 0

  void onStart() override;
  void Update() override;
  bool Try_ChangeHealth(const HealthEventData& data) override;
  static void describe(TypeInfo<PlayerVitals>& t);

 private:
  PlayerEventHandler& Player();
  Ref<PlayerEventHandler> player_;
  float nextStaminaRegen_ = 0;
};

}  // namespace sea
