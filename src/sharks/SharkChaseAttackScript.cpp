// The chasing shark.
#include "sharks/SharkChaseAttackScript.h"

namespace sea {

namespace {
// Closer than the square root of this (about 3.16 units) the shark bites.
constexpr float kBiteSquaredDistance = 10;
// Forward input per squared unit of distance, up to the controller's dash of 2.
constexpr float kForwardPerSquaredDistance = 0.1f;
}  // namespace

void SharkChaseAttackScript::onStart() { sharkCharacter = getComponent<SharkController>(); }

void SharkChaseAttackScript::onPhysicsStep() {
  SharkController& shark = *sharkCharacter;
  Vec3 d = chaseTarget->transform().position() - transform().position();
  float s = d.lengthSquared();
  shark.setForward(clamp(s * kForwardPerSquaredDistance, 0.0f, 2.0f));
  if (s < kBiteSquaredDistance) shark.bite();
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

void SharkChaseAttackScript::describe(TypeInfo<SharkChaseAttackScript>& t) {
  t.field("sharkCharacter", &SharkChaseAttackScript::sharkCharacter);
  t.field("chaseTarget", &SharkChaseAttackScript::chaseTarget);
}

SEA_REGISTER(SharkChaseAttackScript);

}  // namespace sea
