// The third-person swimmer: every frame it turns the player's input into
// the parameters and layer weights of the character's animation controller,
// whose root motion walks, runs, strafes, turns and swims the body. It moves
// the body itself only to jump, to jump out of the water, to hang from and
// climb onto a ledge, to reach for a sword and to turn in sword mode.
//
// One frame, in this fixed order (later steps see what earlier ones set):
// layer states, ground distance, basic movement, crouch, jump, air, water,
// ledge and climb, sword, smoothing, output to the animation controller.
//
// Animation controller: layer 0 "Stand", 1 crouch, 2 air, 3 swim, 4 held
// sword; parameters "Rotation Input", "Speed Input", "Strafe Input",
// "Swim Vertical Input", "Sword", "Stance", "Dangle", "Vertical Velocity"
// and "Climb".
#pragma once

#include <string>
#include <vector>

#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class Character3rdPerson : public Script {
 public:
  // ---- settings ----
  Ref<Transform> relativeCamera;
  float rotationSmoothTime = 0.5f;
  std::string sprintButton = "Fire2";
  float speedSmoothTime = 0.5f;
  float strafeSmoothTime = 0.5f;
  std::string crouchButton = "Fire3";
  float crouchSmoothTime = 0.05f;
  float jumpVelocity = 5;
  std::string jumpButton = "Jump";
  float minCrouchWeight = 0.5f;
  float landingCrouchSmoothTime = 0.5f;
  float airSmoothTime = 0.1f;
  float swimSmoothTime = 0.5f;
  float swimVerticalSmoothTime = 0.5f;
  float waterDrag = 5;
  float waterJumpOutVelocity = 3;
  Vec3 danglePositionOffset{0.23f, -0.13f, -0.05f};
  float swordModeTime = 3;
  float holdAttackTime = 1;

  // ---- fixed values ----
  static constexpr float gDistanceOffetRelativeToCharHeight = 2;
  static constexpr float landingCrouchGroundDistance = 0.5f;
  static constexpr float landingCrouchVerticalVelocity = -3;
  static constexpr float maxJumpGroundDistance = 0.1f;
  static constexpr float maxJumpVerticalVelocity = 0.1f;
  static constexpr float lockJumpTime = 0.1f;
  static constexpr float minAirGroundDistance = 0.4f;
  static constexpr float characterWaterLevelRelativeToCharHeight = 0.8f;
  static constexpr float waterJumpOutDistance = 1;
  static constexpr float waterJumpOutNoDragTime = 1;
  static constexpr float totalClimbTime = 1.8f;
  // Left alone under water the body floats up until its judging point rests
  // this far below the surface, rising faster the deeper it is, up to a
  // gentle top speed.
  static constexpr float floatDepth = 0.1f;
  static constexpr float floatRisePerDepth = 1.5f;  // units/s per unit of depth
  static constexpr float maxFloatSpeed = 0.4f;
  static constexpr const char* swordButton = "Fire1";
  static constexpr float maxSwordPickupDistance = 1;
  static constexpr float maxSwordVerticalDistance = 0.4f;
  static constexpr Vec3 defaultSwordLocalHandPosition{-0.07f, 0.04f, 0.3f};
  static const Quat defaultSwordLocalHandRotation;  // Euler (0, 0, 180)
  static const int stateSwordMovement;  // "Stand.Sword Movement"
  static const int statePickUpSword;    // "Stand.Pick Up Sword"

  // ---- measured at start ----
  Ref<Animator> animator;
  Ref<CapsuleCollider> capsuleCollider;
  std::vector<Ref<SceneObject>> waterObjects;
  Ref<Transform> leftHand, rightHand;
  float characterHeight = 0;
  float groundDistanceOffetRayOrigin = 0;
  float characterWaterLevelHeight = 0;
  bool hasSword = false;
  std::vector<Ref<SceneObject>> swordObjects;

  // ---- per frame ----
  float currentRotationInput = 0, targetRotationInput = 0, velocityRotationInput = 0;
  float currentSpeedInput = 0, targetSpeedInput = 0, velocitySpeedInput = 0;
  float currentStrafeInput = 0, targetStrafeInput = 0, velocityStrafeInput = 0;
  float currentCrouchWeight = 0, targetCrouchWeight = 0, velocityCrouchWeight = 0;
  float jumpImpulseCrouch = 0;
  float currentLandingCrouch = 0, velocityLandingCrouch = 0;
  float currentAirWeight = 0, targetAirWeight = 0, velocityAirWeight = 0;
  float currentSwimWeight = 0, targetSwimWeight = 0, velocitySwimWeight = 0;
  float currentSwimVerticalInput = 0, targetSwimVerticalInput = 0, velocitySwimVerticalInput = 0;
  float currentHoldSwordWeight = 0, targetHoldSwordWeight = 0, velocityHoldSwordWeight = 0;
  float groundDistance = kInfinity;
  float deltaCameraYAngle = 0;
  bool lockJump = false;
  float lastJumpTime = 0;
  AnimatorStateInfo standState, crouchState, airState, swimState;

  // water and ledges
  bool underwater = false;
  float waterSurfaceDistance = 0;
  float lastWaterJumpOutTime = 0;
  bool dangle = false;
  Vec3 dangleHandPosition;
  Quat dangleBodyRotation{0, 0, 0, 0};  // all zero: no facing found yet
  Vec3 standPositionAfterClimb;
  float climbStartTime = 0;
  bool climb = false;

  // sword
  bool sword = false;
  bool stance = false;
  bool swordMode = false;
  Ref<Transform> currentSword;
  bool pickingUpSword = false;
  Vec3 pickupSwordPosition;
  // Long before the start: no sword action or attack has happened yet.
  float lastSwordActionTime = -1e6f;
  float lastAttackTime = -1e6f;

  bool IsUnderwater() const { return underwater; }
  // Where the character's origin must be for `bone` to land on `target`.
  Vec3 SetBonePosition(const Transform& boneTransform, Vec3 target) const;

  void onStart() override;
  void onFrame() override;

  static void describe(TypeInfo<Character3rdPerson>& t);

 private:
  // The steps of one frame, in their order.
  void readLayerStates();
  void measureGround();
  void basicMovement();
  void crouchStep();
  void jumpStep();
  void airStep();
  void waterStep();
  void ledgeStep();
  void swordStep();
  void smoothing();
  void writeAnimator();

  // Parts of the water, ledge and sword steps.
  void floatUp();
  void grabLedge();
  void hang();
  void climbStep();
  void swordInput();
  void pickUpMotion();
  void swordModeUpkeep();

  Rigidbody* body() const { return getComponent<Rigidbody>(); }
  float verticalVelocity() const;
  void setVerticalVelocity(float v);
  // True for the character's own collider.
  bool isOwnCollider(const Collider* c) const;
};

}  // namespace sea
