// The demonstration scene's keyboard walker.
#include "swimmer/CharacterMovement.h"

#include <algorithm>

#include "platform/input.h"

namespace sea {

// Moves a character controller in two parts per frame: first the vertical speed kept in
// moveDirection.y, then a walk chosen from the keys. The grounded test sits between the two, so it
// sees the result of the vertical move. The keys form one chain, Space before W, S, A and D, so
// one of them acts per frame and there are no diagonals.
void CharacterMovement::onStart() { controller = getComponent<CharacterController>(); }

void CharacterMovement::groundMove(Vec3 velocity) {
  const float dt = Time::deltaTime();
  // This fall speed is separate from moveDirection.y and changes just on frames that walk on the
  // ground; being grounded sets it back to 0.
  groundFallSpeed_ = controller->isGrounded() ? 0 : groundFallSpeed_ + Physics::gravity().y * dt;
  controller->move(Vec3{velocity.x, groundFallSpeed_, velocity.z} * dt);
}

void CharacterMovement::onFrame() {
  const float dt = Time::deltaTime();
  // Gravity speeds the fall up to `gravity` units/s and no further.
  if (moveDirection.y > -gravity) moveDirection.y = std::max(moveDirection.y - gravity * dt, -gravity);
  // On the ground the speed stays at -gravity and keeps pressing the controller down, until a jump
  // replaces it with +speed. That jump first moves the body here on the next frame.
  controller->move(moveDirection * dt);

  const float pace = speed * (Input::key(KeyCode::LeftShift) ? 2.0f : 1.0f);
  const Transform& self = transform();
  if (controller->isGrounded()) {
    if (Input::keyDown(KeyCode::Space))
      moveDirection.y = speed;
    else if (Input::key(KeyCode::W))
      groundMove(self.forward() * pace);
    else if (Input::key(KeyCode::S))
      groundMove(-self.forward() * pace);
    else if (Input::key(KeyCode::A))
      groundMove(-self.right() * pace);
    else if (Input::key(KeyCode::D))
      groundMove(self.right() * pace);
  } else if (Input::key(KeyCode::W)) {
    // Adds to the vertical move already made this frame, so steering in the air leaves the fall as
    // it is.
    controller->move(self.forward() * (pace * dt));
  }
}

void CharacterMovement::describe(TypeInfo<CharacterMovement>& t) {
  t.field("speed", &CharacterMovement::speed);
  t.field("gravity", &CharacterMovement::gravity);
  t.field("controller", &CharacterMovement::controller);
  t.field("moveDirection", &CharacterMovement::moveDirection);
}

SEA_REGISTER(CharacterMovement);

}  // namespace sea
