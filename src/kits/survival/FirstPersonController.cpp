// The first-person player's movement, look and landing (see FirstPersonController.h).
#include "kits/survival/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "kits/survival/PointerLock.h"
#include "platform/input.h"

namespace sea {

// Moves and turns the player once per frame from input, in the order look, then move, so that
// walking follows the heading just set. The hub's activities decide whether a run, jump or crouch
// may start, using the tryers added in onStart; their listeners change the capsule and the
// vertical speed. move() then reads those activities to choose the speed, moves the body and
// publishes ground contact and velocity. HeadBob works only from these published values and shifts
// its own transform around a stored rest position.
PlayerEventHandler& FirstPersonController::Player() { return hubOf(*this, player_); }

void FirstPersonController::onCreate() {
  body_ = getComponent<CharacterController>();
  body_.setLabel("character controller");
  // The standing eye height comes from the camera as placed. Both crouch positions are computed
  // from it, so repeated crouching cannot make the camera drift.
  if (m_Camera) headHeight_ = m_Camera->localPosition().y;
}

void FirstPersonController::onStart() {
  PlayerEventHandler& p = Player();
  auto alive = [token = lifeToken()] { return !token.expired(); };
  // Walking needs no condition, but an activity without a start tryer never starts, so this one
  // simply approves.
  p.Walk.AddStartTryer([] { return true; });
  p.Run.AddStartTryer([this, alive] {
    // Asked only when a run starts. Forward input is required, and move() publishes MovementInput
    // before trying, so the value is this frame's.
    return alive() && body_->isGrounded() && !Player().Crouch.Active() && Player().Stamina.Get() > m_MinRunStamina &&
           Player().MovementInput.Get().y > 0;
  });
  p.Jump.AddStartTryer([this, alive] {
    return alive() && body_->isGrounded() && !Player().Crouch.Active() && Player().Stamina.Get() >= m_JumpStamina;
  });
  p.Crouch.AddStartTryer([this, alive] { return alive() && body_->isGrounded(); });
  p.Crouch.AddStartListener([this, alive] { if (alive()) setCrouched(true); });
  p.Crouch.AddStopListener([this, alive] { if (alive()) setCrouched(false); });
  p.Jump.AddStartListener([this, alive] {
    if (!alive()) return;
    // The launch speed that just reaches the jump height under gravity, v = sqrt(2gh): with 20 and
    // 1.1 it is sqrt(44), about 6.6 units per second.
    verticalSpeed_ = std::sqrt(2 * m_Gravity * m_JumpHeight);
    // The tryer already demands this much stamina, but ForceStart skips tryers, hence the floor at
    // 0.
    Player().Stamina.Set(std::max(0.0f, Player().Stamina.Get() - m_JumpStamina));
  });
}

void FirstPersonController::onDisable() {
  verticalSpeed_ = 0;
  // Uses the kept reference instead of Player(), so disabling never starts a hub lookup. Zeroing
  // the velocity stops readers such as HeadBob from acting on the last movement.
  if (player_) player_->Velocity.Set(Vec3::zero());
}

void FirstPersonController::setCrouched(bool crouched) {
  const float height = crouched ? m_CrouchHeight : m_StandHeight;
  body_->height = height;
  // The centre sits at half the height, which keeps the capsule's bottom at the object's origin:
  // standing 1.8 gives 0.9, crouching 1.1 gives 0.55. The camera drops by the same 0.7 difference.
  body_->center = {0, height / 2, 0};
  if (m_Camera) {
    Vec3 p = m_Camera->localPosition();
    p.y = crouched ? headHeight_ - (m_StandHeight - m_CrouchHeight) : headHeight_;
    m_Camera->setLocalPosition(p);
  }
}

void FirstPersonController::AddRecoil(float pitch, float yaw) {
  // Negative pitch looks up, so a kick is subtracted. The camera shows it at the next look(),
  // while the yaw turns the body at once.
  pitch_ = std::clamp(pitch_ - pitch, -m_MaxPitch, m_MaxPitch);
  transform().rotate({0, yaw, 0}, Space::World);
}

void FirstPersonController::look(Vec2 input) {
  Player().LookInput.Set(input);
  // The body stays upright whatever it was put down with: only its heading counts.
  const Vec3 heading = projectOnPlane(transform().forward(), Vec3::up());
  // Looking straight up or down leaves no usable heading, so the rotation is then kept as it is.
  if (heading.length() > 1e-4f) transform().setRotation(Quat::lookRotation(heading));
  if (!Player().ViewLocked.Get()) {
    transform().rotate({0, input.x * m_LookSensitivity, 0}, Space::World);
    pitch_ = std::clamp(pitch_ - input.y * m_LookSensitivity, -m_MaxPitch, m_MaxPitch);
  }
  // Applied even while the view is locked, so recoil still shows.
  if (m_Camera) m_Camera->setLocalEulerAngles({pitch_, 0, 0});
  Player().LookDirection.Set(m_Camera ? m_Camera->forward() : transform().forward());
}

void FirstPersonController::move(Vec2 input, float dt) {
  PlayerEventHandler& p = Player();
  p.MovementInput.Set(input);
  const bool moving = input.x != 0 || input.y != 0;
  if (moving) p.Walk.TryStart(); else p.Walk.TryStop();
  // Tried every frame while the button is held, so a run begins as soon as its conditions are met.
  if (Input::button("Run") && moving) p.Run.TryStart(); else p.Run.TryStop();
  if (Input::buttonDown("Crouch")) p.Crouch.Active() ? (void)p.Crouch.TryStop() : (void)p.Crouch.TryStart();
  if (Input::buttonDown("Jump")) p.Jump.TryStart();

  if (p.Run.Active()) {
    p.Stamina.Set(std::max(0.0f, p.Stamina.Get() - m_RunStaminaPerSecond * dt));
    if (p.Stamina.Get() <= 0) p.Run.TryStop();
  }
  // Crouching takes precedence over running, and running over walking.
  const float speed = (p.Crouch.Active() ? m_CrouchSpeed : p.Run.Active() ? m_RunSpeed : m_WalkSpeed) *
                      p.MovementSpeedFactor.Get();
  Vec3 wish = transform().right() * input.x + transform().forward() * input.y;
  wish.y = 0;
  // Only shortens: diagonals get no extra speed, and a half-pushed stick still walks slowly.
  if (wish.length() > 1) wish = wish.normalized();
  verticalSpeed_ -= m_Gravity * dt;
  // Taken before the move and before the grounded clamp below, which would cut every landing to 1.
  // Positive means downwards.
  const float fallSpeed = -verticalSpeed_;
  body_->move((wish * speed + Vec3::up() * verticalSpeed_) * dt);
  const bool grounded = body_->isGrounded();
  if (grounded) {
    // Only the change from air to ground counts as a landing. Ending Jump here is what lets the
    // next jump start, since an active activity refuses to start again.
    if (!wasGrounded_) {
      p.Land.Send(fallSpeed);
      p.Jump.TryStop();
    }
    verticalSpeed_ = std::max(verticalSpeed_, -1.0f);  // keeps it pressed to the ground
  }
  wasGrounded_ = grounded;
  p.IsGrounded.Set(grounded);
  p.Velocity.Set(body_->velocity());
}

void FirstPersonController::onFrame() {
  const float dt = Time::deltaTime();
  // With no time passing, neither view nor movement changes.
  if (dt <= 0) return;
  // While a window has the pointer, the mouse moves it, not the view.
  look(viewTakesInput(*this) ? Vec2{Input::axis("Mouse X"), Input::axis("Mouse Y")} : Vec2{});
  Vec2 input{Input::axis("Horizontal"), Input::axis("Vertical")};
  if (input.length() > 1) input = input.normalized();
  move(input, dt);
}

void FirstPersonController::describe(TypeInfo<FirstPersonController>& t) {
  t.field("m_Camera", &FirstPersonController::m_Camera);
  t.field("m_WalkSpeed", &FirstPersonController::m_WalkSpeed);
  t.field("m_RunSpeed", &FirstPersonController::m_RunSpeed);
  t.field("m_CrouchSpeed", &FirstPersonController::m_CrouchSpeed);
  t.field("m_JumpHeight", &FirstPersonController::m_JumpHeight);
  t.field("m_Gravity", &FirstPersonController::m_Gravity);
  t.field("m_StandHeight", &FirstPersonController::m_StandHeight);
  t.field("m_CrouchHeight", &FirstPersonController::m_CrouchHeight);
  t.field("m_LookSensitivity", &FirstPersonController::m_LookSensitivity);
  t.field("m_MaxPitch", &FirstPersonController::m_MaxPitch);
  t.field("m_RunStaminaPerSecond", &FirstPersonController::m_RunStaminaPerSecond);
  t.field("m_JumpStamina", &FirstPersonController::m_JumpStamina);
  t.field("m_MinRunStamina", &FirstPersonController::m_MinRunStamina);
}

// ---- head bob ----

void HeadBob::onCreate() {
  // The bob is always computed from this position, and onDisable restores it.
  rest_ = transform().localPosition();
  player_ = object().getComponentInParent<PlayerEventHandler>();
}

void HeadBob::onDisable() { transform().setLocalPosition(rest_); }

void HeadBob::onFrame() {
  if (!player_) return;
  Vec3 v = player_->Velocity.Get();
  v.y = 0;
  // No bobbing in the air.
  const float speed = player_->IsGrounded.Get() ? v.length() : 0;
  // Advances with distance covered, not time: at 3.5 units per second and 0.6 cycles per unit,
  // that is 2.1 cycles per second.
  phase_ = std::fmod(phase_ + speed * Time::deltaTime() * m_StepsPerUnit * 2 * kPi, 2 * kPi);
  const float amplitude = speed <= 0.01f ? 0 : player_->Run.Active() ? m_RunAmplitude : m_WalkAmplitude;
  // When standing still, the height returns to rest at 1 unit per second instead of snapping.
  const float settle = speed <= 0.01f ? moveTowards(transform().localPosition().y, rest_.y, Time::deltaTime()) : 0;
  Vec3 p = rest_;
  p.y = speed <= 0.01f ? settle : rest_.y + std::sin(phase_) * amplitude;
  p.x = rest_.x + std::cos(phase_ * 0.5f) * amplitude * 0.5f;
  transform().setLocalPosition(p);
}

void HeadBob::describe(TypeInfo<HeadBob>& t) {
  t.field("m_WalkAmplitude", &HeadBob::m_WalkAmplitude);
  t.field("m_RunAmplitude", &HeadBob::m_RunAmplitude);
  t.field("m_StepsPerUnit", &HeadBob::m_StepsPerUnit);
}

SEA_REGISTER(FirstPersonController);
SEA_REGISTER(HeadBob);

}  // namespace sea
