// The survival kit's first-person player on its capsule character
// controller: walking, running (on stamina), jumping, crouching, looking
// with the mouse, gravity and landing. It answers the hub's Walk, Run,
// Crouch and Jump activities and publishes movement input, look direction,
// velocity and ground contact. HeadBob sways the camera while walking.
#pragma once

#include "platform/physics.h"
#include "kits/survival/PlayerEventHandler.h"

namespace sea {

class FirstPersonController : public Script {
 public:
  Ref<Transform> m_Camera;  // the head: it pitches, the root yaws
  float m_WalkSpeed = 3.5f;
  float m_RunSpeed = 6.5f;
  float m_CrouchSpeed = 1.8f;
  float m_JumpHeight = 1.1f;
  float m_Gravity = 20;
  float m_StandHeight = 1.8f;
  float m_CrouchHeight = 1.1f;
  float m_LookSensitivity = 2;  // degrees per unit of "Mouse X" / "Mouse Y"
  float m_MaxPitch = 85;
  float m_RunStaminaPerSecond = 12;
  float m_JumpStamina = 10;
  float m_MinRunStamina = 5;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override;
  // Kicks the view up (and sideways) by degrees: a weapon's recoil.
  void AddRecoil(float pitch, float yaw);

  static void describe(TypeInfo<FirstPersonController>& t);

 private:
  PlayerEventHandler& Player();
  void look(Vec2 input);
  void move(Vec2 input, float dt);
  void setCrouched(bool crouched);

  Ref<PlayerEventHandler> player_;
  Ref<CharacterController> body_;
  float pitch_ = 0;
  float verticalSpeed_ = 0;
  bool wasGrounded_ = true;
  float headHeight_ = 1.6f;
};

class HeadBob : public Script {
 public:
  float m_WalkAmplitude = 0.04f;
  float m_RunAmplitude = 0.08f;
  float m_StepsPerUnit = 0.6f;  // bob cycles per unit walked

  void onCreate() override;
  void onFrame() override;
  void onDisable() override;
  static void describe(TypeInfo<HeadBob>& t);

 private:
  Ref<PlayerEventHandler> player_;
  Vec3 rest_;
  float phase_ = 0;
};

}  // namespace sea
