// An AI enemy's hit sound.
#include "enemies/EntitySounds.h"

#include "kits/survival/EventData.h"

namespace sea {

void EntitySounds::onStart() {
  // The listener below captures this, so it asks the life token first: once that has expired, &&
  // stops before m_Hit or transform() is touched.
  auto alive = [token = lifeToken()] { return !token.expired(); };
  hubOf(*this, entity_).ChangeHealth.AddListener([this, alive](const HealthEventData& change) {
    if (alive() && change.Delta < 0 && m_Hit) AudioSource::playClipAtPoint(m_Hit, transform().position());
  });
}

void EntitySounds::describe(TypeInfo<EntitySounds>& t) { t.field("m_Hit", &EntitySounds::m_Hit); }

SEA_REGISTER(EntitySounds);

}  // namespace sea
