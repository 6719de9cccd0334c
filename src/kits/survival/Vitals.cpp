// Fall damage, defence, stamina, thirst and hunger (see Vitals.h).
#include "kits/survival/Vitals.h"

#include <algorithm>

namespace sea {

// Turns hard landings, defence and the passing of time into changes of health, stamina, thirst and
// hunger on the entity's hub. Damage from falls and empty vitals goes through the ChangeHealth
// attempt, not straight into the health value. Each override calls its base version, so the
// inherited behaviour still runs.
void EntityVitals::onStart() {
  GenericVitals::onStart();
  Entity().Land.AddListener([this, token = lifeToken()](float speed) {
    if (token.expired() || speed <= m_FallDamageSpeed) return;
    HealthEventData fall;
    // Only the excess speed hurts: landing at 15 with a threshold of 12 and 6 per unit gives -18.
    fall.Delta = -(speed - m_FallDamageSpeed) * m_FallDamagePerSpeed;
    Entity().ChangeHealth.Try(fall);
  });
}

void EntityVitals::describe(TypeInfo<EntityVitals>& t) {
  t.base<GenericVitals>();
  t.field("m_FallDamageSpeed", &EntityVitals::m_FallDamageSpeed);
  t.field("m_FallDamagePerSpeed", &EntityVitals::m_FallDamagePerSpeed);
}

PlayerEventHandler& PlayerVitals::Player() { return hubOf(*this, player_); }

void PlayerVitals::onStart() {
  EntityVitals::onStart();
  // Shared by the end of a run and the start of a jump; each pushes the moment when stamina may
  // return further ahead.
  auto rest = [this, token = lifeToken()] {
    if (!token.expired()) nextStaminaRegen_ = Time::time() + m_StaminaRegenPause;
  };
  Player().Run.AddStopListener(rest);
  Player().Jump.AddStartListener(rest);
}

bool PlayerVitals::Try_ChangeHealth(const HealthEventData& data) {
  HealthEventData scaled = data;
  // Defence reduces losses only, and healing passes unchanged. At 25 defence a delta of -20
  // becomes -15.
  if (scaled.Delta < 0) scaled.Delta *= 1 - float(Player().Defense.Get()) / 100;
  return GenericVitals::Try_ChangeHealth(scaled);
}

void PlayerVitals::Update() {
  GenericVitals::Update();
  PlayerEventHandler& p = Player();
  // Without health nothing drains or recovers.
  if (p.Health.Get() <= 0) return;
  const float dt = Time::deltaTime();
  if (!p.Run.Active() && Time::time() >= nextStaminaRegen_ && p.Stamina.Get() < 100)
    p.Stamina.Set(std::min(100.0f, p.Stamina.Get() + m_StaminaRegenSpeed * dt));
  p.Thirst.Set(std::max(0.0f, p.Thirst.Get() - m_ThirstDecrease * dt));
  p.Hunger.Set(std::max(0.0f, p.Hunger.Get() - m_HungerDecrease * dt));
  // One test for both vitals, so having thirst and hunger empty together hurts no more than one of
  // them.
  if (p.Thirst.Get() <= 0 || p.Hunger.Get() <= 0) {
    HealthEventData empty;
    empty.Delta = -m_EmptyVitalDamage * dt;
    p.ChangeHealth.Try(empty);
  }
}

void PlayerVitals::describe(TypeInfo<PlayerVitals>& t) {
  t.base<EntityVitals>();
  t.field("m_StaminaRegenSpeed", &PlayerVitals::m_StaminaRegenSpeed);
  t.field("m_StaminaRegenPause", &PlayerVitals::m_StaminaRegenPause);
  t.field("m_ThirstDecrease", &PlayerVitals::m_ThirstDecrease);
  t.field("m_HungerDecrease", &PlayerVitals::m_HungerDecrease);
  t.field("m_EmptyVitalDamage", &PlayerVitals::m_EmptyVitalDamage);
}

SEA_REGISTER(EntityVitals);
SEA_REGISTER(PlayerVitals);

}  // namespace sea
