// The walker.
#include "enemies/EnemyMovePunching.h"

#include "platform/scenes.h"

namespace sea {

void EnemyMovePunching::onCreate() {
  // onFrame overwrites Player with whoever is followed now, so the scene's own reference is kept
  // here for followed() to go back to.
  scenePlayer_ = Player;
  Idle();
}

Transform* EnemyMovePunching::followed() {
  if (scenePlayer_ && scenePlayer_->object().activeInHierarchy()) return scenePlayer_.get();
  SceneObject* tagged = findWithTag("Player");
  return tagged ? &tagged->transform() : nullptr;
}

std::optional<Vec3> EnemyMovePunching::dryLandAt(Vec3 point) const {
  // Starts 3 units above the point and runs 6 down, so it finds ground from 3 above to 3 below; a
  // deeper drop in one step counts as no land.
  const Ray down{point + Vec3{0, 3, 0}, Vec3{0, -1, 0}};
  for (const RaycastHit& h : Physics::raycastAll(down, 6, kAllLayers, TriggerQuery::Ignore)) {
    if (h.collider->transform().isChildOf(transform())) continue;  // its own body
    // The first hit that is not its own body decides: a seabed at y = -0.5 gives no land, while
    // ground at exactly 0 is dry.
    if (h.point.y < kSeaLevel) return std::nullopt;
    return h.point;
  }
  return std::nullopt;
}

void EnemyMovePunching::onFrame() {
  Transform* player = followed();
  if (!player) return;
  Player = player;
  // The sea:: is needed because the member distance hides the function.
  distance = sea::distance(transform().position(), Player->position());
  transform().lookAt(*Player);
  // Tests the flag as it stood before this frame's distance is judged below. At exactly MinDist
  // neither test applies and the flag keeps its value.
  if (!isRunning) Run();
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
  // The player may have come close during the lag, so the distance is measured afresh. The step
  // takes the length of the frame it runs in: MoveSpeed 2 at 0.02 seconds moves 0.04 units.
  if (!Player || sea::distance(transform().position(), Player->position()) < MinDist) return;
  // Along the ground, not into it or off it into the air.
  const std::optional<Vec3> ground = dryLandAt(transform().position() + transform().forward() * (MoveSpeed * Time::deltaTime()));
  if (!ground) return;  // the sea: it waits at the edge
  transform().setPosition(*ground);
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
