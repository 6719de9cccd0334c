// The visiting shark.
#include "sharks/VisitorChasingShark.h"

#include "kits/waypoints/WaypointMover.h"
#include "sharks/FailureCue.h"
#include "sharks/SharkAnimation.h"
#include "sharks/SharkKill.h"

namespace sea {

namespace {
// Moves a shark from swimming to dead on a touch of fire: the death freezes it in place, counts
// the kill and schedules its removal, while a touch of the player goes to the failure cue instead.
constexpr float kRemoveAfterDeath = 5;  // game seconds
}  // namespace

void VisitorChasingShark::onCreate() {
  DeatSetter = false;
  sharkCounterManager = findSharkCounter();
}

void VisitorChasingShark::onFrame() {
  // Rewritten every frame after death, so anything else that moves the shark is overruled.
  if (DeatSetter) transform().setPosition(dirPos);
}

void VisitorChasingShark::onTriggerEnter(Collider& other) {
  if (other.object().compareTag("fire")) {
    other.object().setTag("Fire");  // spent: no shark reacts to it any more
    Death();
  } else if (other.object().compareTag("Player")) {
    levelFailed();
  }
}

// The collider goes off first so that the dead shark can no longer touch the player or more fire.
// The position is stored before DeatSetter is raised, because onFrame starts applying dirPos as
// soon as the flag is set.
void VisitorChasingShark::Death() {
  if (auto* body = getComponent<BoxCollider>()) body->setEnabled(false);
  showSharkDead(*animator);
  if (auto* mover = getComponent<WaypointMover>()) mover->setEnabled(false);
  dirPos = transform().position();
  DeatSetter = true;
  countSharkKill(sharkCounterManager);
  // Called by its registered name, so this string must match the one in describe.
  callLater("removeShark", kRemoveAfterDeath);
}

void VisitorChasingShark::levelFailed() { runFailureCue(*this, levelFailedVideo); }

void VisitorChasingShark::Attack() { levelFailed(); }

void VisitorChasingShark::removeShark() { destroy(object()); }

void VisitorChasingShark::describe(TypeInfo<VisitorChasingShark>& t) {
  t.field("animator", &VisitorChasingShark::animator);
  t.field("sharkCounterManager", &VisitorChasingShark::sharkCounterManager);
  t.field("levelFailedVideo", &VisitorChasingShark::levelFailedVideo);
  t.field("dirPos", &VisitorChasingShark::dirPos);
  t.field("DeatSetter", &VisitorChasingShark::DeatSetter);
  t.op("Death", &VisitorChasingShark::Death);
  t.op("levelFailed", &VisitorChasingShark::levelFailed);
  t.op("Attack", &VisitorChasingShark::Attack);
  t.op("removeShark", &VisitorChasingShark::removeShark);
}

SEA_REGISTER(VisitorChasingShark);

}  // namespace sea
