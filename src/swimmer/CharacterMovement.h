// A simple keyboard walker for a capsule character controller in the
// swimmer's demonstration scene: W, S, A, D walk (doubled with left Shift),
// Space jumps, and only W acts in the air.
#pragma once

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

class CharacterMovement : public Script {
 public:
  float speed = 7;
  float gravity = 10;
  Ref<CharacterController> controller;
  Vec3 moveDirection;  // only its Y part is used: the vertical speed

  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<CharacterMovement>& t);

 private:
  // A walk at `velocity` units/s along the ground; the controller's own
  // gravity pulls it down and the vertical part is ignored.
  void groundMove(Vec3 velocity);
  float groundFallSpeed_ = 0;
};

}  // namespace sea
