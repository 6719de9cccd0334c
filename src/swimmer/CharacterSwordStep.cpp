// The swimmer's sword step: picking up a sword lying in reach, entering
// sword mode, attacking, and leaving sword mode after a quiet spell.
#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "swimmer/Character3rdPerson.h"

namespace sea {

// Input goes first so a pickup begun this frame already moves in this frame; upkeep goes last
// because it may set `sword` again after swordInput has cleared it.
void Character3rdPerson::swordStep() {
  swordInput();
  if (pickingUpSword) pickUpMotion();
  swordModeUpkeep();
}

void Character3rdPerson::swordInput() {
  const float now = Time::time();
  if (!Input::button(swordButton)) {
    sword = false;
    return;
  }
  // With the sword in hand, the first frame of the button only enters sword mode. The attack
  // starts on a later frame that finds the button active and `swordMode` already set.
  if (hasSword) {
    if (swordMode) {
      sword = true;
      lastSwordActionTime = now;
      lastAttackTime = now;
    } else {
      stance = true;
      swordMode = true;
      lastSwordActionTime = now;
    }
    return;
  }
  const Vec3 p = transform().position();
  for (const Ref<SceneObject>& candidate : swordObjects) {
    if (!candidate) continue;
    const Vec3 s = candidate->transform().position();
    if (!(distance(s, p) < maxSwordPickupDistance && std::fabs(s.y - p.y) < maxSwordVerticalDistance)) continue;
    sword = true;
    pickingUpSword = true;
    currentSword = candidate->transform();
    // Without its rigidbody and with its collider off, the sword is no longer driven by physics
    // while the hand carries it.
    if (auto* rb = candidate->getComponent<Rigidbody>()) destroy(*rb);
    if (auto* collider = candidate->getComponent<Collider>()) collider->setEnabled(false);
    stance = true;
    // The ground under the sword is the first solid surface below it: a
    // ledge, not the pit floor beneath the ledge.
    for (const RaycastHit& hit : Physics::raycastAll(Ray{{s.x, p.y + 1, s.z}, Vec3::down()}))
      if (!hit.collider->isTrigger && !isOwnCollider(hit.collider)) {
        pickupSwordPosition = hit.point;
        break;
      }
  }
}

void Character3rdPerson::pickUpMotion() {
  const float dt = Time::deltaTime();
  // Keeps only the fraction of the state's time, so 2.3 (third pass of a loop) gives 0.3.
  const float f = standState.normalizedTime - std::floor(standState.normalizedTime);
  if (standState.fullPathHash == statePickUpSword) {
    // For the first 30 % of the clip the body slides until the right hand meets the sword's ground
    // point; after that the blade hangs on the hand and eases into its grip pose.
    if (f >= 0.3f) {
      Transform& blade = *currentSword;
      if (blade.parent() != rightHand.get()) blade.setParent(rightHand.get(), true);
      const float k = std::min(1.0f, dt * 5);
      blade.setLocalPosition(lerp(blade.localPosition(), defaultSwordLocalHandPosition, k));
      blade.setLocalRotation(slerp(blade.localRotation(), defaultSwordLocalHandRotation, k));
    } else {
      transform().setPosition(
          lerp(transform().position(), SetBonePosition(*rightHand, pickupSwordPosition), std::min(1.0f, dt * 5)));
    }
  }
  // Reaching this state is what completes the pickup: `hasSword` becomes true only here. Stamping
  // the action time keeps upkeep from timing sword mode out at once.
  if (standState.fullPathHash == stateSwordMovement) {
    pickingUpSword = false;
    swordMode = true;
    stance = true;
    hasSword = true;
    lastSwordActionTime = Time::time();
  }
}

void Character3rdPerson::swordModeUpkeep() {
  const float now = Time::time();
  if (!hasSword) {
    targetHoldSwordWeight = 0;
    stance = false;
  } else if (swordMode) {
    targetHoldSwordWeight = 0;
    transform().rotate({0, deltaCameraYAngle * Time::deltaTime(), 0}, Space::Self);
    if (now > lastSwordActionTime + swordModeTime) {
      swordMode = false;
      stance = false;
    }
    // swordInput clears `sword` as soon as the button is up; this holds it for `holdAttackTime`
    // after the last attack.
    if (now < lastAttackTime + holdAttackTime) sword = true;
  } else {
    targetHoldSwordWeight = 0.6f;
  }
  // Comes last to override the 0.6 above: hanging from a ledge needs the hands.
  if (dangle) targetHoldSwordWeight = 0;
}

}  // namespace sea
