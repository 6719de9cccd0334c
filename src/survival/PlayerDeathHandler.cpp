// Death, the fallen camera and the respawn routine of the on-foot player.
#include "survival/PlayerDeathHandler.h"

namespace sea {

// Carries the player from zero health to a fresh start. A health listener set in onCreate triggers
// On_Death, which switches parts off and may start C_Respawn, and then drops the camera. The
// respawn routine restores the saved camera pose, moves the player, and after a second wait
// switches the parts on and refills the vitals.
PlayerEventHandler& PlayerDeathHandler::Player() { return hubOf(*this, player_); }

void PlayerDeathHandler::onCreate() {
  if (m_EnableRagdoll && !m_Ragdoll) logError("The ragdoll option has been enabled but no ragdoll object is assigned!");
  Player().Health.AddChangeListener([this, token = lifeToken()] {
    if (!token.expired()) OnChanged_Health();
  });
  if (m_Camera) {
    // The pose is kept relative to the parent, so it still fits after the player respawns
    // elsewhere.
    m_CamStartPos = m_Camera->transform().localPosition();
    m_CamStartRot = m_Camera->transform().localRotation();
  }
}

void PlayerDeathHandler::onEnable() {
  // Enabling the script on a dead player starts the respawn wait from the beginning. player_ is
  // filled by the first Player() call in onCreate.
  if (m_AutoRespawn && player_ && player_->Health.Get() == 0) startRoutine(C_Respawn());
}

void PlayerDeathHandler::OnChanged_Health() {
  // The listener hears every health change, including the refill to 100 at respawn, and only zero
  // means death.
  if (Player().Health.Get() != 0) return;
  On_Death();
  dropCamera();
}

void PlayerDeathHandler::On_Death() {
  if (m_EnableRagdoll && m_Ragdoll) m_Ragdoll->Enable();
  switchParts(false);
  if (m_AutoRespawn) startRoutine(C_Respawn());
}

void PlayerDeathHandler::switchParts(bool on) {
  for (auto& o : m_ObjectsToDisable)
    if (o) o->setActive(on);
  for (auto& b : m_BehavioursToDisable)
    if (b) b->setEnabled(on);
  for (auto& c : m_CollidersToDisable)
    if (c) c->setEnabled(on);
}

void PlayerDeathHandler::dropCamera() {
  if (!m_Camera) return;
  RaycastHit hit;
  // The ray starts 1 unit above the player and is 1.5 long, so it finds ground down to 0.5 below
  // the feet position; without a hit the camera stays where it is.
  if (!Physics::raycast(transform().position() + Vec3::up(), Vec3::down(), hit, 1.5f)) return;
  m_Camera->transform().setPosition(hit.point + Vec3::up() * 0.1f);
  m_Camera->transform().setRotation(Quat::euler({-30, Random::range(-180.0f, 180.0f), 0}));
}

Routine PlayerDeathHandler::C_Respawn() {
  co_await waitSeconds(m_RespawnDuration);
  if (m_EnableRagdoll && m_Ragdoll) m_Ragdoll->Disable();
  if (m_Camera) {
    m_Camera->transform().setLocalPosition(m_CamStartPos);
    m_Camera->transform().setLocalRotation(m_CamStartRot);
  }
  PlayerEventHandler& player = Player();
  bool placed = true;
  // A zero sleep position means no place to wake up is stored, so a random tagged spawn point is
  // used instead; with none of those the player stays put.
  if (!player.LastSleepPosition.Is(Vec3::zero())) {
    transform().setPosition(player.LastSleepPosition.Get());
  } else if (auto points = findAllWithTag("Spawn Point"); !points.empty()) {
    transform().setPosition(points[Random::range(0, int(points.size()))]->transform().position());
  } else {
    placed = false;
  }
  // The random facing goes with a new place; an unmoved player keeps the old one.
  if (placed) transform().setRotation(Quat::euler({0, Random::range(-180.0f, 180.0f), 0}));
  // The player already stands at the new place, but the disabled parts stay off for this extra
  // time.
  co_await waitSeconds(m_RespawnBlockTime);
  switchParts(true);
  // Health is set directly because a health-change attempt is refused while health is 0.
  player.Health.Set(100);
  player.Thirst.Set(100);
  player.Hunger.Set(100);
  player.Stamina.Set(100);
  // Sent last, so listeners find full vitals and working parts.
  player.Respawn.Send();
}

void PlayerDeathHandler::describe(TypeInfo<PlayerDeathHandler>& t) {
  t.field("m_Camera", &PlayerDeathHandler::m_Camera);
  t.field("m_AudioSource", &PlayerDeathHandler::m_AudioSource);
  t.field("m_DeathAudio", &PlayerDeathHandler::m_DeathAudio);
  t.field("m_ObjectsToDisable", &PlayerDeathHandler::m_ObjectsToDisable);
  t.field("m_BehavioursToDisable", &PlayerDeathHandler::m_BehavioursToDisable);
  t.field("m_CollidersToDisable", &PlayerDeathHandler::m_CollidersToDisable);
  t.field("m_EnableRagdoll", &PlayerDeathHandler::m_EnableRagdoll);
  t.field("m_Ragdoll", &PlayerDeathHandler::m_Ragdoll);
  t.field("m_AutoRespawn", &PlayerDeathHandler::m_AutoRespawn);
  t.field("m_RespawnDuration", &PlayerDeathHandler::m_RespawnDuration);
  t.field("m_RespawnBlockTime", &PlayerDeathHandler::m_RespawnBlockTime);
  t.field("m_CamStartPos", &PlayerDeathHandler::m_CamStartPos);
  t.field("m_CamStartRot", &PlayerDeathHandler::m_CamStartRot);
  t.op("OnChanged_Health", &PlayerDeathHandler::OnChanged_Health);
  t.op("On_Death", &PlayerDeathHandler::On_Death);
}

SEA_REGISTER(PlayerDeathHandler);

}  // namespace sea
