// The walker.
#include "enemies/EnemyMovePunching.h"

namespace sea {

// Makes a walker face the player on each frame and follow through delayed steps. onFrame calls
// Run, Run schedules one Move 1.5 seconds ahead, and Move takes a step only if the walker is not
// yet within MinDist. The flag isRunning is the gate: while it is true, no new steps are
// scheduled.
void EnemyMovePunching::onCreate() { Idle(); }

void EnemyMovePunching::onFrame() {
  distance = sea::distance(transform().position(), Player->position());
  transform().lookAt(*Player);
  if (!isRunning) Run();
  // The flag acts on the next frame, so the frame that first finds the walker in range has already
  // scheduled one more Move. Exactly at MinDist the flag keeps its value.
  if (distance < MinDist) isRunning = true;
  if (distance > MinDist) isRunning = false;
}

void EnemyMovePunching::Idle() {
  isRunning = false;
  isAttacking = false;
  EnemyAttacking = false;
  animator->setBool("EnemyPunching", false);
  animator->setBool("EnemyKicking", false);
  animator->setBool("EnemyWalking", false);
}

void EnemyMovePunching::Run() {
  EnemyAttacking = false;
  animator->setBool("EnemyWalking", true);
  animator->setBool("EnemyKicking", false);
  animator->setBool("EnemyPunching", false);
  callLater("Move", kMoveLag);
}

void EnemyMovePunching::Move() {
  // Measured again because the player may have moved during the lag; steps scheduled from farther
  // away end here.
  if (sea::distance(transform().position(), Player->position()) < MinDist) return;
  transform().translate(transform().forward() * (MoveSpeed * Time::deltaTime()), Space::World);
  isRunning = false;
  EnemyAttacking = false;
}

void EnemyMovePunching::describe(TypeInfo<EnemyMovePunching>& t) {
  t.field("Player", &EnemyMovePunching::Player);
  t.field("MoveSpeed", &EnemyMovePunching::MoveSpeed);
  t.field("MinDist", &EnemyMovePunching::MinDist);
  t.field("animator", &EnemyMovePunching::animator);
  t.field("isRunning", &EnemyMovePunching::isRunning);
  t.field("isAttacking", &EnemyMovePunching::isAttacking);
  t.field("EnemyAttacking", &EnemyMovePunching::EnemyAttacking);
  t.field("distance", &EnemyMovePunching::distance);
  t.op("Idle", &EnemyMovePunching::Idle);
  t.op("Run", &EnemyMovePunching::Run);
  t.op("Move", &EnemyMovePunching::Move);
  t.op("End", &EnemyMovePunching::End);
}

SEA_REGISTER(EnemyMovePunching);

}  // namespace sea
