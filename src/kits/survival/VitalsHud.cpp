// The player's four vitals bars and the death handler of other entities.
#include "kits/survival/VitalsHud.h"

namespace sea {

// Copies the player's vitals into the bars every frame, and separately ends an entity when its
// health reaches zero. The bars poll the hub, while the death handler listens for health changes
// on the hub found at or above its object.
void VitalsHud::onStart() {
  if (!m_Player) m_Player = findFirst<PlayerEventHandler>(true);
  m_Player.setLabel("m_Player");
}

void VitalsHud::onFrame() {
  // Without a player the bars keep their last fill.
  if (!m_Player) return;
  auto fill = [](Ref<Image>& bar, float value) {
    // Vitals run to 100 and the fill to 1, so 40 gives 0.4.
    if (bar) bar->setFillAmount(value / 100);
  };
  fill(m_HealthBar, m_Player->Health.Get());
  fill(m_StaminaBar, m_Player->Stamina.Get());
  fill(m_ThirstBar, m_Player->Thirst.Get());
  fill(m_HungerBar, m_Player->Hunger.Get());
}

void VitalsHud::describe(TypeInfo<VitalsHud>& t) {
  t.field("m_Player", &VitalsHud::m_Player);
  t.field("m_HealthBar", &VitalsHud::m_HealthBar);
  t.field("m_StaminaBar", &VitalsHud::m_StaminaBar);
  t.field("m_ThirstBar", &VitalsHud::m_ThirstBar);
  t.field("m_HungerBar", &VitalsHud::m_HungerBar);
}

void EntityDeathHandler::onStart() {
  auto* entity = object().getComponentInParent<EntityEventHandler>();
  if (!entity) return;
  entity_ = entity;
  entity->Health.AddChangeListener([this, token = lifeToken()] {
    // An expired token means this script is gone, so it is tested before any member is touched.
    if (token.expired() || entity_->Health.Get() != 0) return;
    if (m_AudioSource) m_AudioSource->play();
    entity_->Death.Send();
    for (auto* c : object().getComponentsInChildren<Collider>()) c->setEnabled(false);
    // A negative delay leaves the dead entity in the scene, with its colliders off.
    if (m_DestroyDelay >= 0) destroy(object(), m_DestroyDelay);
  });
}

void EntityDeathHandler::describe(TypeInfo<EntityDeathHandler>& t) {
  t.field("m_AudioSource", &EntityDeathHandler::m_AudioSource);
  t.field("m_DestroyDelay", &EntityDeathHandler::m_DestroyDelay);
}

SEA_REGISTER(VitalsHud);
SEA_REGISTER(EntityDeathHandler);

}  // namespace sea
