// The chasing shark.
#include "sharks/SharkChaseAttackScript.h"

#include "sharks/FailureCue.h"

namespace sea {

namespace {
// Closer than the square root of this (about 3.16 units) the shark bites.
constexpr float kBiteSquaredDistance = 10;
// Forward input per squared unit of distance, up to the controller's dash of 2.
constexpr float kForwardPerSquaredDistance = 0.1f;
// Where the jaws close: ahead of the shark's middle (the hunting sharks are
// drawn 4.8 m long), and how far round that point they take hold.
constexpr float kJawsAhead = 2.0f;
constexpr float kJawsReach = 1.2f;
}  // namespace

void SharkChaseAttackScript::onStart() { sharkCharacter = getComponent<SharkController>(); }

void SharkChaseAttackScript::onPhysicsStep() {
  SharkController& shark = *sharkCharacter;
  Vec3 d = chaseTarget->transform().position() - transform().position();
  float s = d.lengthSquared();
  shark.setForward(clamp(s * kForwardPerSquaredDistance, 0.0f, 2.0f));
  if (s < kBiteSquaredDistance) shark.bite();
  // However near its middle is to the target's, a shark whose jaws have
  // reached the player (ramming the boat from behind, say) has caught it.
  if (jawsReachThePlayer()) {
    shark.bite();
    levelFailed();
    return;
  }
  Vec3 n = d.normalized();
  Vec3 right = transform().right(), up = transform().up();
  shark.setTurn(dot(n, right));
  shark.setUpDown(dot(n, up));
  // Roll back towards level; upside down with the right side down, the
  // roll is left as it was.
  if (up.y > 0)
    shark.setRoll(-right.y);
  else if (right.y > 0)
    shark.setRoll(right.y - 2);
}

bool SharkChaseAttackScript::jawsReachThePlayer() const {
  Vec3 jaws = transform().position() + transform().forward() * kJawsAhead;
  for (Collider* c : Physics::overlapSphere(jaws, kJawsReach, kAllLayers, TriggerQuery::Ignore))
    if (c->object().compareTag("Player")) return true;
  return false;
}

void SharkChaseAttackScript::levelFailed() { runFailureCue(*this, levelFailedVideo); }

void SharkChaseAttackScript::describe(TypeInfo<SharkChaseAttackScript>& t) {
  t.field("sharkCharacter", &SharkChaseAttackScript::sharkCharacter);
  t.field("chaseTarget", &SharkChaseAttackScript::chaseTarget);
  t.field("levelFailedVideo", &SharkChaseAttackScript::levelFailedVideo);
  t.op("levelFailed", &SharkChaseAttackScript::levelFailed);
}

SEA_REGISTER(SharkChaseAttackScript);

}  // namespace sea
