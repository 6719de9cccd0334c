// The hunter.
#include "enemies/EnemyHealth.h"

#include "platform/scenes.h"
#include "sharks/FailureCue.h"

namespace sea {

// Chases the player frame by frame: look the player up, measure, turn, step, then schedule the
// warning's next change. Creation resets the animation flags and schedules the warning to show
// after one second. The distance is measured before the first step and steers the rest of the
// frame, while Move measures again for itself.
void EnemyHealth::onCreate() {
  Idle();
  callLater("SaveLifeActive", 1);
}

void EnemyHealth::onStart() { findPlayer(); }

void EnemyHealth::onFrame() {
  findPlayer();
  if (!PlayerBoat) return;
  distance = sea::distance(transform().position(), PlayerBoat->position());
  transform().lookAt(*PlayerBoat);
  // isRunning is set while the hunter holds within MinDist, which skips this first step on the
  // next frame.
  if (!isRunning) Run();
  // At exactly 30 the hunter counts as away. If it comes within range at second 10, the last
  // hiding call lands at about 11 and the first showing call at about 12.
  if (distance < kWarningDistance) {
    callLater("SaveLifeActive", 2);
  } else {
    callLater("SaveLifeDeActivate", 1);
  }
  if (distance <= MinDist) {
    isRunning = true;
  } else {
    // Closing in: a second step in the same frame.
    isRunning = false;
    Run();
  }
}

void EnemyHealth::onTriggerEnter(Collider& other) {
  if (other.object().compareTag("Player")) levelFailed();
}

void EnemyHealth::Idle() {
  isRunning = false;
  isAttack = false;
  animator->setBool("isAttacking", false);
  animator->setBool("isSwiming", false);
  animator->setBool("isDead", false);
}

void EnemyHealth::Run() {
  isAttack = false;
  animator->setBool("isSwiming", true);
  Move();
}

void EnemyHealth::Move() {
  // Measured afresh because the frame's first step may have closed the gap: with MinDist 5 and
  // steps of 0.2, a hunter at 5.1 reaches 4.9 and the second step is dropped.
  if (!PlayerBoat || sea::distance(transform().position(), PlayerBoat->position()) < MinDist) return;
  transform().translate(transform().forward() * (MoveSpeed * Time::deltaTime()), Space::World);
  isRunning = false;
}

void EnemyHealth::findPlayer() {
  SceneObject* player = findWithTag("Player");
  // Cleared when no player is found; onFrame and Move both test for that before using it.
  PlayerBoat = player ? &player->transform() : nullptr;
}

void EnemyHealth::levelFailed() { runFailureCue(*this, levelFailedVideo); }

void EnemyHealth::Attack() { levelFailed(); }

void EnemyHealth::Death() { animator->setBool("isDead", true); }

void EnemyHealth::SaveLifeActive() {
  DangerImage->setActive(true);
  SaveLifeText->setActive(true);
}

void EnemyHealth::SaveLifeDeActivate() {
  DangerImage->setActive(false);
  SaveLifeText->setActive(false);
}

void EnemyHealth::describe(TypeInfo<EnemyHealth>& t) {
  t.field("levelFailedVideo", &EnemyHealth::levelFailedVideo);
  t.field("isRunning", &EnemyHealth::isRunning);
  t.field("isAttack", &EnemyHealth::isAttack);
  t.field("MinDist", &EnemyHealth::MinDist);
  t.field("animator", &EnemyHealth::animator);
  t.field("MoveSpeed", &EnemyHealth::MoveSpeed);
  t.field("distance", &EnemyHealth::distance);
  t.field("PlayerBoat", &EnemyHealth::PlayerBoat);
  t.field("SaveLifeText", &EnemyHealth::SaveLifeText);
  t.field("DangerImage", &EnemyHealth::DangerImage);
  t.op("Idle", &EnemyHealth::Idle);
  t.op("Run", &EnemyHealth::Run);
  t.op("Move", &EnemyHealth::Move);
  t.op("findPlayer", &EnemyHealth::findPlayer);
  t.op("levelFailed", &EnemyHealth::levelFailed);
  t.op("Attack", &EnemyHealth::Attack);
  t.op("Death", &EnemyHealth::Death);
  // onCreate and onFrame pass this name and the next to callLater as strings, so a rename has to
  // reach those calls too.
  t.op("SaveLifeActive", &EnemyHealth::SaveLifeActive);
  t.op("SaveLifeDeActivate", &EnemyHealth::SaveLifeDeActivate);
}

SEA_REGISTER(EnemyHealth);

}  // namespace sea
