// Health changes and regeneration of one entity.
#include "kits/survival/GenericVitals.h"

#include <algorithm>
#include <cmath>

namespace sea {

// Keeps one entity's health by answering the hub's ChangeHealth attempt, through which its own
// regeneration passes as well. Damage is reduced, applied and then pushes back the time at which
// regeneration may resume; Update checks that time every frame.
bool RegenerationSettings::CanRegenerate() const { return m_Enabled && Time::time() >= m_NextRegenTime; }

// At 10 health per second, a frame of 0.02 s gives 0.2.
float RegenerationSettings::RegenDelta() const { return m_RegenSpeed * Time::deltaTime(); }

void RegenerationSettings::Pause() { m_NextRegenTime = Time::time() + m_Pause; }

EntityEventHandler& GenericVitals::Entity() { return hubOf(*this, entity_); }

void GenericVitals::onStart() {
  Entity().ChangeHealth.SetTryer(
      [this, token = lifeToken()](const HealthEventData& d) { return !token.expired() && Try_ChangeHealth(d); });
  m_MaxHealth *= 5;
}

void GenericVitals::Update() {
  const float health = Entity().Health.Get();
  // A dead entity does not regenerate, and a full one makes no attempts that would be refused.
  if (!m_HealthRegeneration.CanRegenerate() || health <= 0 || health >= 100) return;
  HealthEventData regen;
  regen.Delta = m_HealthRegeneration.RegenDelta();
  Entity().ChangeHealth.Try(regen);
}

bool GenericVitals::Try_ChangeHealth(const HealthEventData& data) {
  const float health = Entity().Health.Get();
  float delta = data.Delta;
  if (!std::isfinite(delta)) return false;  // a broken hit must not poison health
  // Healing cannot revive. The exact comparison works because the clamp below yields exactly 0.
  if (health == 0) return false;
  if (delta > 0 && health == 100) return false;
  // Only damage is reduced: with a resistance of 0.1, -50 becomes -45.
  if (delta < 0) delta *= 1 - m_Resistance;
  Entity().Health.Set(std::clamp(health + delta, 0.0f, 100.0f));
  if (delta < 0) m_HealthRegeneration.Pause();
  return true;
}

void GenericVitals::describe(TypeInfo<GenericVitals>& t) {
  t.field("m_MaxHealth", &GenericVitals::m_MaxHealth);
  t.field("m_HealthRegeneration", &GenericVitals::m_HealthRegeneration);
  t.field("m_Resistance", &GenericVitals::m_Resistance);
  t.field("m_AudioSource", &GenericVitals::m_AudioSource);
  t.field("m_HealthDelta", &GenericVitals::m_HealthDelta);
  t.field("m_NextRegenTime", &GenericVitals::m_NextRegenTime);
}

SEA_REGISTER(GenericVitals);

}  // namespace sea
