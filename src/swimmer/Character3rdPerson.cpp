// The swimmer's start-up, the order of its per-frame steps, and the ground,
// movement, crouch, jump, air, smoothing and output steps. The water and
// ledge steps are in CharacterWaterSteps.cpp, the sword step in
// CharacterSwordStep.cpp.
#include "swimmer/Character3rdPerson.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/render.h"

namespace sea {

// Turns input, ground distance and body velocity into animator parameters and layer weights once
// per frame. The steps mostly write target values; smoothing then moves the matching current
// values towards them, and writeAnimator passes the results on. The jump is the exception in these
// steps, as it sets the body's vertical velocity directly. onStart must have run first, because
// the steps use the animator, capsule and height-based offsets it prepares.
const int Character3rdPerson::stateSwordMovement = Animator::stringToHash("Stand.Sword Movement");
const int Character3rdPerson::statePickUpSword = Animator::stringToHash("Stand.Pick Up Sword");
const Quat Character3rdPerson::defaultSwordLocalHandRotation = Quat::euler(0, 0, 180);

namespace {

// Heading of a direction about world up, in degrees (0 along +Z, 90 along +X).
float heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRad2Deg; }

}  // namespace

// Gives the root position that puts the bone on the target, provided the bone keeps its offset
// from the root. With the root at height 0.5, the bone at 2 and a target of 3, the root goes to
// 1.5.
Vec3 Character3rdPerson::SetBonePosition(const Transform& boneTransform, Vec3 target) const {
  return target - boneTransform.position() + transform().position();
}

float Character3rdPerson::verticalVelocity() const {
  Rigidbody* b = body();
  // Without a body the speed reads as 0, so callers need no check of their own.
  return b ? b->velocity().y : 0;
}

void Character3rdPerson::setVerticalVelocity(float v) {
  if (Rigidbody* b = body()) {
    Vec3 velocity = b->velocity();
    // Only y is replaced, so a jump keeps the horizontal speed.
    b->setVelocity({velocity.x, v, velocity.z});
  }
}

bool Character3rdPerson::isOwnCollider(const Collider* c) const {
  // Only the capsule found in onStart counts as own; a null collider does not.
  return c && capsuleCollider.get() == c;
}

void Character3rdPerson::onStart() {
  animator = getComponent<Animator>();
  capsuleCollider = getComponent<CapsuleCollider>();
  waterObjects.clear();
  for (SceneObject* water : findAllWithTag("Water")) waterObjects.emplace_back(water);
  leftHand = animator->getBoneTransform(HumanBone::LeftHand);
  rightHand = animator->getBoneTransform(HumanBone::RightHand);
  // Measured before the two offsets below, which are fractions of it. Without a skinned mesh the
  // existing characterHeight is used.
  if (auto* skin = object().getComponentInChildren<SkinnedMeshRenderer>()) characterHeight = skin->bounds().size().y;
  groundDistanceOffetRayOrigin = characterHeight * gDistanceOffetRelativeToCharHeight;
  characterWaterLevelHeight = characterHeight * characterWaterLevelRelativeToCharHeight;
  hasSword = false;
  // Only direct children of the right hand are searched; a sword nested deeper does not set
  // hasSword.
  if (Transform* hand = rightHand.get())
    for (size_t i = 0; i < hand->childCount(); ++i)
      if (hand->child(i)->object().compareTag("Sword")) hasSword = true;
  swordObjects.clear();
  for (SceneObject* s : findAllWithTag("Sword")) swordObjects.emplace_back(s);
}

// The order matters: layer states and ground distance are read first because later steps depend on
// them, the middle steps set targets, and smoothing must precede writeAnimator or the animator
// would get last frame's weights.
void Character3rdPerson::onFrame() {
  readLayerStates();
  measureGround();
  basicMovement();
  crouchStep();
  jumpStep();
  airStep();
  waterStep();
  ledgeStep();
  swordStep();
  smoothing();
  writeAnimator();
}

void Character3rdPerson::readLayerStates() {
  standState = animator->getCurrentAnimatorStateInfo(0);
  crouchState = animator->getCurrentAnimatorStateInfo(1);
  airState = animator->getCurrentAnimatorStateInfo(2);
  swimState = animator->getCurrentAnimatorStateInfo(3);
}

void Character3rdPerson::measureGround() {
  // The ray starts above the root so that ground level with the feet, or slightly above them, is
  // still hit from outside.
  const Vec3 origin = transform().transformPoint({0, groundDistanceOffetRayOrigin, 0});
  // With nothing below, the distance stays infinite, which rules out a jump and counts as being in
  // the air.
  groundDistance = kInfinity;
  for (const RaycastHit& hit : Physics::raycastAll(Ray{origin, Vec3::down()}))
    if (!hit.collider->isTrigger && !isOwnCollider(hit.collider))
      groundDistance = std::min(groundDistance, hit.distance - groundDistanceOffetRayOrigin);
}

void Character3rdPerson::basicMovement() {
  const float a = heading(transform().forward());
  const float c = heading(relativeCamera->forward());
  // The shortest signed turn from body to camera: headings of 170 and -170 give 20, not -340.
  deltaCameraYAngle = deltaAngle(a, c);
  // The turn lies in (-180, 180]: a camera looking straight back (within rounding) is +180.
  if (deltaCameraYAngle <= -180 + 1e-3f) deltaCameraYAngle = 180;
  // One unit is 45 degrees, so a turn of 90 gives 2 and looking straight back gives 4.
  targetRotationInput = deltaCameraYAngle / 45;
  // Sprint doubles both axes, so a full forward input of 1 becomes 2.
  const float sprint = Input::button(sprintButton) ? 2.0f : 1.0f;
  targetSpeedInput = Input::axis("Vertical") * sprint;
  targetStrafeInput = Input::axis("Horizontal") * sprint;
}

void Character3rdPerson::crouchStep() {
  // Each press toggles the target; the exact comparison works because this step assigns only 0 or
  // 1.
  if (Input::buttonDown(crouchButton)) targetCrouchWeight = targetCrouchWeight == 1 ? 0.0f : 1.0f;
  // Comes after the toggle so that sword mode overrides a press made in the same frame.
  if (swordMode) targetCrouchWeight = 0;
}

// A jump fires in two ways: while the button is held, once the crouch has passed minCrouchWeight,
// or on release, however shallow the crouch. Both need the ground near and the upward speed low.
void Character3rdPerson::jumpStep() {
  const float now = Time::time();
  const bool ready = groundDistance < maxJumpGroundDistance && verticalVelocity() < maxJumpVerticalVelocity;
  // Cleared every frame, so the crouch before a jump lasts only while the button is held and the
  // jump is still waiting.
  jumpImpulseCrouch = 0;
  bool fire = false;
  if (Input::button(jumpButton) && ready) {
    if (currentCrouchWeight <= minCrouchWeight)
      jumpImpulseCrouch = 1;  // crouch first; the jump fires once the crouch is deep enough
    else
      fire = true;
  }
  if (Input::buttonUp(jumpButton) && ready) fire = true;
  // The lock stops a held button from firing again while the ground is still within jump range;
  // hanging from a ledge blocks the jump too.
  if (fire && !dangle && !lockJump) {
    setVerticalVelocity(jumpVelocity);
    lockJump = true;
    lastJumpTime = now;
  }
  // Runs after the firing block, so with a lock time of 0 or more a jump fired this frame cannot
  // be unlocked in the same frame.
  if (now > lastJumpTime + lockJumpTime) lockJump = false;

  // Close to the ground and below the velocity limit, the crouch snaps to full without smoothing.
  // The early return keeps the decay below from weakening it until the condition ends.
  if (groundDistance < landingCrouchGroundDistance && verticalVelocity() < landingCrouchVerticalVelocity) {
    currentLandingCrouch = 1;
    currentCrouchWeight = 1;
    return;
  }
  currentLandingCrouch =
      smoothDamp(currentLandingCrouch, 0, velocityLandingCrouch, landingCrouchSmoothTime, Time::deltaTime());
}

// The weight target is all or nothing; a distance exactly at the limit still counts as ground.
void Character3rdPerson::airStep() { targetAirWeight = groundDistance > minAirGroundDistance ? 1.0f : 0.0f; }

void Character3rdPerson::smoothing() {
  const float dt = Time::deltaTime();
  // Every smoothed value has its own velocity variable, which smoothDamp updates and needs again
  // next frame; sharing one would mix their motions.
  currentRotationInput =
      smoothDamp(currentRotationInput, targetRotationInput, velocityRotationInput, rotationSmoothTime, dt);
  currentSpeedInput = smoothDamp(currentSpeedInput, targetSpeedInput, velocitySpeedInput, speedSmoothTime, dt);
  currentStrafeInput = smoothDamp(currentStrafeInput, targetStrafeInput, velocityStrafeInput, strafeSmoothTime, dt);
  // Three sources can ask for a crouch at once, and the clamp keeps the goal a valid weight: a
  // toggled crouch of 1 plus a jump crouch of 1 gives 1, not 2.
  const float crouchGoal = clamp(targetCrouchWeight + jumpImpulseCrouch + currentLandingCrouch, 0.0f, 1.0f);
  currentCrouchWeight = smoothDamp(currentCrouchWeight, crouchGoal, velocityCrouchWeight, crouchSmoothTime, dt);
  currentAirWeight = smoothDamp(currentAirWeight, targetAirWeight, velocityAirWeight, airSmoothTime, dt);
  currentSwimWeight = smoothDamp(currentSwimWeight, targetSwimWeight, velocitySwimWeight, swimSmoothTime, dt);
  currentSwimVerticalInput = smoothDamp(currentSwimVerticalInput, targetSwimVerticalInput, velocitySwimVerticalInput,
                                        swimVerticalSmoothTime, dt);
  currentHoldSwordWeight = smoothDamp(currentHoldSwordWeight, targetHoldSwordWeight, velocityHoldSwordWeight, 0.2f, dt);
  // Layer 4 gets its weight here, while layers 1 to 3 get theirs in writeAnimator.
  animator->setLayerWeight(4, currentHoldSwordWeight);
}

void Character3rdPerson::writeAnimator() {
  animator->setFloat("Rotation Input", currentRotationInput);
  animator->setFloat("Speed Input", currentSpeedInput);
  animator->setFloat("Strafe Input", currentStrafeInput);
  animator->setFloat("Swim Vertical Input", currentSwimVerticalInput);
  animator->setBool("Sword", sword);
  animator->setBool("Stance", stance);
  animator->setBool("Dangle", dangle);
  animator->setLayerWeight(1, currentCrouchWeight);
  animator->setLayerWeight(2, currentAirWeight);
  animator->setLayerWeight(3, currentSwimWeight);
  // Read from the body at the end of the frame and passed on unsmoothed, so a jump fired in this
  // frame already shows.
  animator->setFloat("Vertical Velocity", verticalVelocity());
}

void Character3rdPerson::describe(TypeInfo<Character3rdPerson>& t) {
  using C = Character3rdPerson;
  t.field("relativeCamera", &C::relativeCamera);
  t.field("rotationSmoothTime", &C::rotationSmoothTime);
  t.field("sprintButton", &C::sprintButton);
  t.field("speedSmoothTime", &C::speedSmoothTime);
  t.field("strafeSmoothTime", &C::strafeSmoothTime);
  t.field("crouchButton", &C::crouchButton);
  t.field("crouchSmoothTime", &C::crouchSmoothTime);
  t.field("jumpVelocity", &C::jumpVelocity);
  t.field("jumpButton", &C::jumpButton);
  t.field("minCrouchWeight", &C::minCrouchWeight);
  t.field("landingCrouchSmoothTime", &C::landingCrouchSmoothTime);
  t.field("airSmoothTime", &C::airSmoothTime);
  t.field("swimSmoothTime", &C::swimSmoothTime);
  t.field("swimVerticalSmoothTime", &C::swimVerticalSmoothTime);
  t.field("waterDrag", &C::waterDrag);
  t.field("waterJumpOutVelocity", &C::waterJumpOutVelocity);
  t.field("danglePositionOffset", &C::danglePositionOffset);
  t.field("swordModeTime", &C::swordModeTime);
  t.field("holdAttackTime", &C::holdAttackTime);

  // From here on the fields hold working state, not settings. Some are overwritten at start:
  // groundDistanceOffetRayOrigin, for example, is recomputed from characterHeight in onStart, so a
  // value given to it beforehand does not last.
  t.field("characterHeight", &C::characterHeight);
  t.field("groundDistanceOffetRayOrigin", &C::groundDistanceOffetRayOrigin);
  t.field("characterWaterLevelHeight", &C::characterWaterLevelHeight);
  t.field("hasSword", &C::hasSword);
  t.field("currentRotationInput", &C::currentRotationInput);
  t.field("targetRotationInput", &C::targetRotationInput);
  t.field("currentSpeedInput", &C::currentSpeedInput);
  t.field("targetSpeedInput", &C::targetSpeedInput);
  t.field("currentStrafeInput", &C::currentStrafeInput);
  t.field("targetStrafeInput", &C::targetStrafeInput);
  t.field("currentCrouchWeight", &C::currentCrouchWeight);
  t.field("targetCrouchWeight", &C::targetCrouchWeight);
  t.field("jumpImpulseCrouch", &C::jumpImpulseCrouch);
  t.field("currentLandingCrouch", &C::currentLandingCrouch);
  t.field("currentAirWeight", &C::currentAirWeight);
  t.field("targetAirWeight", &C::targetAirWeight);
  t.field("currentSwimWeight", &C::currentSwimWeight);
  t.field("targetSwimWeight", &C::targetSwimWeight);
  t.field("currentSwimVerticalInput", &C::currentSwimVerticalInput);
  t.field("targetSwimVerticalInput", &C::targetSwimVerticalInput);
  t.field("currentHoldSwordWeight", &C::currentHoldSwordWeight);
  t.field("targetHoldSwordWeight", &C::targetHoldSwordWeight);
  t.field("deltaCameraYAngle", &C::deltaCameraYAngle);
  t.field("lockJump", &C::lockJump);
  t.field("lastJumpTime", &C::lastJumpTime);
  t.field("underwater", &C::underwater);
  t.field("waterSurfaceDistance", &C::waterSurfaceDistance);
  t.field("lastWaterJumpOutTime", &C::lastWaterJumpOutTime);
  t.field("dangle", &C::dangle);
  t.field("dangleHandPosition", &C::dangleHandPosition);
  t.field("standPositionAfterClimb", &C::standPositionAfterClimb);
  t.field("climbStartTime", &C::climbStartTime);
  t.field("climb", &C::climb);
  t.field("sword", &C::sword);
  t.field("stance", &C::stance);
  t.field("swordMode", &C::swordMode);
  t.field("currentSword", &C::currentSword);
  t.field("pickingUpSword", &C::pickingUpSword);
  t.field("pickupSwordPosition", &C::pickupSwordPosition);
  t.field("lastSwordActionTime", &C::lastSwordActionTime);
  t.field("lastAttackTime", &C::lastAttackTime);
}

SEA_REGISTER(Character3rdPerson);

}  // namespace sea
