// The shark model's controller, from the animal model pack. Game scripts
// steer a SharkController with four inputs and make it bite; it swims the
// shark's Rigidbody (on the same object) accordingly.
//
// It is a script: the engine calls it in every physics step (0.02 s of game
// time), before the physics service moves the world. Each step:
//   - speed: the speed along the shark's nose follows forward × `swimSpeed`
//     at `acceleration` per second; sideways and vertical drift is damped at
//     `sideDrag` per second (a shark goes where its nose points), and the
//     shark is held up against gravity if its body uses gravity;
//   - turning: the shark's turning follows, at `angularResponse` per second,
//     turn × `turnRate` about its own up axis (positive: to the right),
//     up-down × `pitchRate` about its own right axis (positive: nose up)
//     and roll × `rollRate` about its nose (positive: right side up);
//   - swim animation, when the object has an Animator (looked for once, the
//     first time the shark animates or bites): the float parameter
//     `speedParameter` gets the forward speed in units of `swimSpeed`, the
//     bool `swimParameter` whether the shark is swimming (faster than a tenth
//     of `swimSpeed`). Each is written only when the controller's reading of
//     it changes, so other scripts may set them too; an empty name leaves
//     that parameter alone.
// Inputs are clamped: forward to -1 … 2 (beyond 1 the shark dashes, up to
// twice `swimSpeed`), the others to -1 … 1. They keep their value until set
// again.
//
// bite() counts the call and, unless a bite is under way, starts one: the
// Animator's trigger `biteTrigger` is set and isBiting() holds for
// `biteDuration` seconds of game time. A shark that is told to bite in
// every step therefore bites once every `biteDuration`.
#pragma once

#include <string>

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class Animator;

class SharkController : public Script {
 public:
  float swimSpeed = 4;        // units per second at forward input 1
  float acceleration = 2;     // per second: how quickly the speed follows
  float sideDrag = 3;         // per second, of drift across the nose
  float turnRate = 90;        // degrees per second at turn input 1
  float pitchRate = 90;       // degrees per second at up-down input 1
  float rollRate = 90;        // degrees per second at roll input 1
  float angularResponse = 5;  // per second: how quickly the turning follows
  float biteDuration = 0.6f;  // seconds
  std::string speedParameter = "Speed";
  std::string swimParameter = "isSwiming";
  std::string biteTrigger = "bite";

  void setForward(float v) { forward_ = clamp(v, -1.0f, 2.0f); }
  void setTurn(float v) { turn_ = clamp(v, -1.0f, 1.0f); }
  void setUpDown(float v) { upDown_ = clamp(v, -1.0f, 1.0f); }
  void setRoll(float v) { roll_ = clamp(v, -1.0f, 1.0f); }
  float forward() const { return forward_; }
  float turn() const { return turn_; }
  float upDown() const { return upDown_; }
  float roll() const { return roll_; }

  void bite();
  // A bite is under way.
  bool isBiting() const;
  // How many times bite() was called.
  int biteCount() const { return bites_; }

  void onPhysicsStep() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<SharkController>& t);

 private:
  Rigidbody* body();
  Animator* animator();
  void animate(float forwardSpeed);

  float forward_ = 0, turn_ = 0, upDown_ = 0, roll_ = 0;
  int bites_ = 0;
  double biteUntil_ = -1;
  Ref<Rigidbody> body_;
  Ref<Animator> animator_;
  bool animatorLookedFor_ = false;
  bool missingBodyReported_ = false;
  float shownSpeed_ = 0;
  bool shownSwimming_ = false;
};

}  // namespace sea
