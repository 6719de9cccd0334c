// The hunted shark.
#include "sharks/SharkDeath.h"

#include "sharks/FailureCue.h"
#include "sharks/SharkAnimation.h"
#include "sharks/SharkKill.h"

namespace sea {

namespace {
// Takes a hunted shark from contact to removal through two delayed calls: fire schedules Death,
// and Death schedules removeShark. Player contact goes straight to the failure cue, which destroys
// the shark without counting a kill. The names passed to callLater match operations registered in
// describe, so rename them together.
constexpr float kDeathAfterFire = 1;  // game seconds
constexpr float kRemoveAfterDeath = 4;
}  // namespace

void SharkDeath::onCreate() {
  // Looked up once and kept for Death, which also works when the scene has no counter.
  sharkCounterManager = findSharkCounter();
  Idle();
}

void SharkDeath::onTriggerEnter(Collider& other) {
  if (other.object().compareTag("fire")) {
    // Off at once: no further fire counts twice, and the player is safe from it.
    if (auto* body = getComponent<BoxCollider>()) body->setEnabled(false);
    // Fire touched at 10 seconds brings death at 11 and removal at 15.
    callLater("Death", kDeathAfterFire);
  } else if (other.object().compareTag("Player")) {
    levelFailed();
  }
}

void SharkDeath::Idle() {
  isRunning = false;
  isAttack = false;
  showSharkIdle(*animator);
}

void SharkDeath::Death() {
  showSharkDead(*animator);
  callLater("removeShark", kRemoveAfterDeath);
  // Counted at death rather than at removal, so the target can be met while the body is still
  // there. Each run of Death adds one kill.
  countSharkKill(sharkCounterManager);
}

void SharkDeath::levelFailed() { runFailureCue(*this, levelFailedVideo); }

void SharkDeath::Attack() { levelFailed(); }

void SharkDeath::removeShark() { destroy(object()); }

void SharkDeath::findPlayer() {}

void SharkDeath::describe(TypeInfo<SharkDeath>& t) {
  t.field("isRunning", &SharkDeath::isRunning);
  t.field("isAttack", &SharkDeath::isAttack);
  t.field("animator", &SharkDeath::animator);
  t.field("sharkCounterManager", &SharkDeath::sharkCounterManager);
  t.field("levelFailedVideo", &SharkDeath::levelFailedVideo);
  t.op("Idle", &SharkDeath::Idle);
  t.op("Death", &SharkDeath::Death);
  t.op("levelFailed", &SharkDeath::levelFailed);
  t.op("Attack", &SharkDeath::Attack);
  t.op("removeShark", &SharkDeath::removeShark);
  t.op("findPlayer", &SharkDeath::findPlayer);
}

SEA_REGISTER(SharkDeath);

}  // namespace sea
