// The blood flash and the hit-direction arrow.
#include "survival/DamageGUI.h"

#include <cmath>

namespace sea {

// Turns health losses into a flash and a direction arrow. The player's health event stores the hit
// point and starts the faders; onFrame then re-aims the arrow for as long as its fader runs, so it
// follows the player's turning and walking.
void DamageGUI::onStart() {
  if (!m_Player) m_Player = findFirst<PlayerEventHandler>(true);
  m_Player.setLabel("m_Player");
  m_Player->ChangeHealth.AddListener([this, token = lifeToken()](const HealthEventData& d) {
    if (!token.expired()) OnSuccess_ChangeHealth(d);
  });
}

void DamageGUI::OnSuccess_ChangeHealth(const HealthEventData& data) {
  // Written as a negation so that zero, healing and NaN all leave here.
  if (!(data.Delta < 0)) return;
  if (m_BloodScreenFader) m_BloodScreenFader->DoFadeCycle(data.Delta / 100);
  // A zero hit point counts as no known origin: the screen flashes, but the arrow keeps its
  // earlier target.
  if (data.HitPoint == Vec3::zero()) return;
  m_LastHitPoint = data.HitPoint;
  if (m_IndicatorFader) m_IndicatorFader->DoFadeCycle(1);
}

void DamageGUI::onFrame() {
  if (!m_IndicatorFader || !m_IndicatorFader->Fading() || !m_IndicatorRT || !m_Player) return;
  const Vec3 look = projectOnPlane(m_Player->LookDirection.Get(), Vec3::up()).normalized();
  const Vec3 toHit = projectOnPlane(m_LastHitPoint - m_Player->transform().position(), Vec3::up()).normalized();
  const float a = angle(look, toHit);
  // The angle has no sign, so the side comes from the cross product. Looking along +z with a hit
  // at +x, the dot product is -1 and 90 becomes -90, which puts the arrow at (128, 0), on the
  // right.
  const float s = dot(cross(look, Vec3::up()), toHit) < 0 ? -1.0f : 1.0f;
  Transform& arrow = m_IndicatorRT->transform();
  arrow.setLocalEulerAngles({0, 0, a * s});
  const Vec3 offset = arrow.up() * float(m_IndicatorDistance);
  arrow.setLocalPosition(offset);
  m_IndicatorRT->anchoredPosition = {offset.x, offset.y};
}

void DamageGUI::describe(TypeInfo<DamageGUI>& t) {
  t.field("m_BloodScreenFader", &DamageGUI::m_BloodScreenFader);
  t.field("m_IndicatorRT", &DamageGUI::m_IndicatorRT);
  t.field("m_IndicatorFader", &DamageGUI::m_IndicatorFader);
  t.field("m_IndicatorDistance", &DamageGUI::m_IndicatorDistance);
  t.field("m_LastHitPoint", &DamageGUI::m_LastHitPoint);
  t.field("m_Player", &DamageGUI::m_Player);
}

SEA_REGISTER(DamageGUI);

}  // namespace sea
