// The on-foot player's sounds.
#include "survival/PlayerSounds.h"

#include "platform/physics.h"

namespace sea {

namespace {
// Plays sounds from two sources: onStart hangs listeners on the player's hub for hurt, attacks and
// landing, while onFrame measures the walked distance and plays a step per stride. Steps and
// landings share stepSound, which picks the clip by the ground's tag. Its ray starts 0.5 above the
// object's position, so the 2.5 here reaches 2 units below it.
constexpr float kFeetBelow = 2.5f;  // how far down the ground is looked for
}  // namespace

void PlayerSounds::onStart() {
  PlayerEventHandler& p = Player();
  auto alive = [token = lifeToken()] { return !token.expired(); };
  p.ChangeHealth.AddListener([this, alive](const HealthEventData& hit) {
    if (alive() && hit.Delta < 0 && m_Hurt) AudioSource::playClip(m_Hurt);
  });
  p.AttackOnce.AddListener([this, alive] {
    if (alive()) attacked();
  });
  p.AttackContinuously.AddListener([this, alive] {
    if (alive()) attacked();
  });
  p.Land.AddListener([this, alive](float) {
    if (AudioClipPtr step = alive() ? stepSound() : nullptr) AudioSource::playClip(step, 1);
  });
  // Without this the first frame could count the distance from the default position as walked.
  lastPosition_ = transform().position();
}

void PlayerSounds::attacked() {
  const auto& item = Player().EquippedItem.Get();
  if (!item) return;
  for (const ItemSound& s : m_AttackSounds)
    if (s.m_ItemName == item->Name() && s.m_Sound) AudioSource::playClip(s.m_Sound);
}

AudioClipPtr PlayerSounds::stepSound() const {
  RaycastHit ground;
  Vec3 from = transform().position() + Vec3{0, 0.5f, 0};
  if (Physics::raycast(from, Vec3::down(), ground, kFeetBelow, kAllLayers, TriggerQuery::Ignore) && ground.collider &&
      ground.collider->object().compareTag(m_WoodTag))
    return m_WoodStep;
  return m_SandStep;
}

void PlayerSounds::onFrame() {
  PlayerEventHandler& p = Player();
  Vec3 here = transform().position();
  Vec3 moved = here - lastPosition_;
  lastPosition_ = here;
  // lastPosition_ is already updated, so movement in the air is not counted later, while a part
  // stride is kept.
  if (!p.IsGrounded.Get() || !(p.Walk.Active() || p.Run.Active())) return;
  walked_ += Vec3{moved.x, 0, moved.z}.length();
  if (walked_ < m_StrideLength) return;
  // The excess is dropped: at 0.5 a frame and a stride of 1.6 the sums are 0.5, 1, 1.5, 2, so the
  // step comes on the fourth frame and counting restarts from 0.
  walked_ = 0;
  if (AudioClipPtr step = stepSound()) AudioSource::playClip(step, p.Run.Active() ? 0.9f : 0.6f);
}

void PlayerSounds::describe(TypeInfo<PlayerSounds>& t) {
  t.field("m_SandStep", &PlayerSounds::m_SandStep);
  t.field("m_WoodStep", &PlayerSounds::m_WoodStep);
  t.field("m_WoodTag", &PlayerSounds::m_WoodTag);
  t.field("m_StrideLength", &PlayerSounds::m_StrideLength);
  t.field("m_Hurt", &PlayerSounds::m_Hurt);
  t.field("m_AttackSounds", &PlayerSounds::m_AttackSounds);
}

SEA_REGISTER(PlayerSounds);

}  // namespace sea
