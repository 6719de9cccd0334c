// The running shark.
#include "sharks/RunningSharks.h"

#include "sharks/FailureCue.h"
#include "sharks/SharkAnimation.h"

namespace sea {

// Starts the shark at rest; after that onFrame measures the distance, faces the boat and calls Run
// up to twice, each call advancing through Move. isRunning carries over between frames and is true
// after a frame that began within MinDist, which suppresses the first of the two advances. Trigger
// contact ends the chase through levelFailed.
void RunningSharks::onCreate() { Idle(); }

void RunningSharks::onFrame() {
  distance = sea::distance(transform().position(), PlayerBoat->position());
  transform().lookAt(*PlayerBoat);
  // When the boat pulls away after a frame spent within MinDist, isRunning is still true here, so
  // that frame has one advance and the next has two.
  if (!isRunning) Run();
  // Uses the distance from the start of the frame, although the Run above may have moved the shark
  // since.
  if (distance <= MinDist) {
    isRunning = true;
  } else {
    // Closing in: a second advance in the same frame.
    isRunning = false;
    Run();
  }
}

void RunningSharks::onTriggerEnter(Collider& other) {
  if (other.object().compareTag("SharkFinishLine") || other.object().compareTag("Player")) levelFailed();
}

void RunningSharks::Idle() {
  isRunning = false;
  isAttack = false;
  showSharkIdle(*animator);
}

void RunningSharks::Run() {
  isAttack = false;
  animator->setBool("isSwiming", true);
  Move();
}

void RunningSharks::Move() {
  // Measured afresh because an earlier Run may have moved the shark: with MinDist 10, a first step
  // from 10.1 to 9.9 makes the second do nothing.
  if (sea::distance(transform().position(), PlayerBoat->position()) < MinDist) return;
  // forward() is already a world direction, so the move must be in world space or the rotation
  // would apply twice.
  transform().translate(transform().forward() * (MoveSpeed * Time::deltaTime()), Space::World);
  isRunning = false;
}

void RunningSharks::levelFailed() { runFailureCue(*this, levelFailedVideo); }

void RunningSharks::Attack() { levelFailed(); }

void RunningSharks::Death() { animator->setBool("isDead", true); }

void RunningSharks::findPlayer() {}

void RunningSharks::describe(TypeInfo<RunningSharks>& t) {
  t.field("levelFailedVideo", &RunningSharks::levelFailedVideo);
  t.field("isRunning", &RunningSharks::isRunning);
  t.field("isAttack", &RunningSharks::isAttack);
  t.field("MinDist", &RunningSharks::MinDist);
  t.field("animator", &RunningSharks::animator);
  t.field("MoveSpeed", &RunningSharks::MoveSpeed);
  t.field("distance", &RunningSharks::distance);
  t.field("PlayerBoat", &RunningSharks::PlayerBoat);
  t.op("Idle", &RunningSharks::Idle);
  t.op("Run", &RunningSharks::Run);
  t.op("Move", &RunningSharks::Move);
  t.op("levelFailed", &RunningSharks::levelFailed);
  t.op("Attack", &RunningSharks::Attack);
  t.op("Death", &RunningSharks::Death);
  t.op("findPlayer", &RunningSharks::findPlayer);
}

SEA_REGISTER(RunningSharks);

}  // namespace sea
