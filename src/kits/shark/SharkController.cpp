// The shark model's controller: the four steering inputs turned into force,
// torque and swim animation every physics step, and the bite
// (see kits/shark/SharkController.h).
#include "kits/shark/SharkController.h"

#include <cmath>

#include "platform/anim.h"

namespace sea {

namespace {
// The speed parameter is written again once it has moved this much.
constexpr float kSpeedParameterStep = 0.01f;
// Faster than this share of the swim speed counts as swimming.
constexpr float kSwimmingShare = 0.1f;
}  // namespace

void SharkController::bite() {
  // Counted before the check below, so calls made during a bite raise the count without starting
  // another.
  ++bites_;
  if (isBiting()) return;
  if (Animator* a = animator(); a && !biteTrigger.empty()) a->setTrigger(biteTrigger);
  // The bite is timed even without an animator or trigger name. With a duration of 0.6, a bite at
  // 10.0 holds until 10.6, and a call at 10.3 does not extend it.
  biteUntil_ = Time::timeAsDouble() + biteDuration;
}

bool SharkController::isBiting() const { return Time::timeAsDouble() < biteUntil_; }

Rigidbody* SharkController::body() {
  // Looked up again on each call until one is found, so a body added later is picked up; the flag
  // limits the error to one log entry.
  if (!body_) body_ = getComponent<Rigidbody>();
  if (!body_ && !missingBodyReported_) {
    logError(Component::describe() + ": the shark has no Rigidbody on its object and does not swim");
    missingBodyReported_ = true;
  }
  return body_.get();
}

Animator* SharkController::animator() {
  // The flag records the search rather than its result, so an object without an Animator is not
  // searched again every step.
  if (!animatorLookedFor_) {
    animator_ = getComponent<Animator>();
    animatorLookedFor_ = true;
  }
  Animator* a = animator_.get();
  // A disabled animator is only passed over for now; the reference is kept and works again once it
  // is enabled.
  return a && a->enabled() ? a : nullptr;
}

void SharkController::onPhysicsStep() {
  Rigidbody* rb = body();
  if (!rb) return;
  Quat facing = transform().rotation();
  Vec3 nose = facing * Vec3::forward(), right = facing * Vec3::right(), up = facing * Vec3::up();
  Vec3 v = rb->velocity();
  float along = dot(v, nose);
  Vec3 drift = v - nose * along;
  // At swimSpeed 4, acceleration 2 and forward 1, a shark moving at 3 along its nose gets (4 - 3)
  // * 2 = 2 units per second squared. The push shrinks as the gap closes and turns into braking
  // above the wanted speed.
  Vec3 push = nose * ((forward_ * swimSpeed - along) * acceleration) - drift * sideDrag;
  if (rb->useGravity) push -= Physics::gravity();
  rb->addForce(push, ForceMode::Acceleration);

  // Up-down is negated because a positive turn about the right axis tips the nose down. The rates
  // are in degrees while angular velocity is in radians, hence the conversion of the sum.
  Vec3 wantedTurning =
      (up * (turn_ * turnRate) + right * (-upDown_ * pitchRate) + nose * (roll_ * rollRate)) * kDeg2Rad;
  rb->addTorque((wantedTurning - rb->angularVelocity()) * angularResponse, ForceMode::Acceleration);
  animate(along);
}

void SharkController::animate(float forwardSpeed) {
  Animator* a = animator();
  if (!a) return;
  float shown = swimSpeed > 0 ? forwardSpeed / swimSpeed : 0.0f;
  // Compared with the last value written, not the last step's, so a slow change still adds up and
  // gets through.
  if (!speedParameter.empty() && std::fabs(shown - shownSpeed_) >= kSpeedParameterStep) {
    a->setFloat(speedParameter, shown);
    shownSpeed_ = shown;
  }
  // The absolute value makes backing up count as swimming too. At swimSpeed 4 the limit is 0.4
  // units per second.
  bool swimming = std::fabs(forwardSpeed) > kSwimmingShare * swimSpeed;
  if (!swimParameter.empty() && swimming != shownSwimming_) {
    a->setBool(swimParameter, swimming);
    shownSwimming_ = swimming;
  }
}

void SharkController::inspect(Value& out) const {
  Value shark;
  shark.set("forward", forward_);
  shark.set("turn", turn_);
  shark.set("upDown", upDown_);
  shark.set("roll", roll_);
  shark.set("biting", isBiting());
  shark.set("bites", bites_);
  out.set("shark", std::move(shark));
}

void SharkController::describe(TypeInfo<SharkController>& t) {
  t.field("swimSpeed", &SharkController::swimSpeed);
  t.field("acceleration", &SharkController::acceleration);
  t.field("sideDrag", &SharkController::sideDrag);
  t.field("turnRate", &SharkController::turnRate);
  t.field("pitchRate", &SharkController::pitchRate);
  t.field("rollRate", &SharkController::rollRate);
  t.field("angularResponse", &SharkController::angularResponse);
  t.field("biteDuration", &SharkController::biteDuration);
  t.field("speedParameter", &SharkController::speedParameter);
  t.field("swimParameter", &SharkController::swimParameter);
  t.field("biteTrigger", &SharkController::biteTrigger);
  // The inputs are exposed through their setters, not as fields, so the clamping applies here as
  // well.
  t.op("setForward", &SharkController::setForward);
  t.op("setTurn", &SharkController::setTurn);
  t.op("setUpDown", &SharkController::setUpDown);
  t.op("setRoll", &SharkController::setRoll);
  t.op("bite", &SharkController::bite);
}

SEA_REGISTER(SharkController);

}  // namespace sea
