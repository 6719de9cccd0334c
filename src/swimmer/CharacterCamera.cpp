// The swimmer's orbit camera.
#include "swimmer/CharacterCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/anim.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace sea {

// Places the camera on a circle around the character from three values, angle, height and
// distance, which the mouse changes and onLateFrame smooths and limits. Each frame it takes in
// height and zoom, sets the position, aims at the character's smoothed body centre, and then tests
// the line of sight. Starting with the target distance equal to the current one keeps the first
// frames from zooming in from 0.
void CharacterCamera::onStart() { targetDistance = currentDistance; }

void CharacterCamera::onLateFrame() {
  const float dt = Time::deltaTime();
  angle = deltaAngle(0, angle);  // wrapped into -180 … 180

  const float y = Input::axis("Mouse Y");
  height -= 0.05f * y * std::fabs(y) * mouseSensitivity;
  if (height < buffer - 5) height = smoothDamp(height, buffer - 5, heightVelocity, 0.1f, dt);

  targetDistance = clamp(targetDistance - Input::axis("Mouse ScrollWheel") * mouseSensitivity, 3.0f, 10.0f);
  currentDistance = smoothDamp(currentDistance, targetDistance, velocityDistance, 0.2f, dt);

  if (height > 12 - buffer) height = smoothDamp(height, 12 - buffer, heightVelocity, 0.1f, dt);
  height = clamp(height, -5.0f, 12.0f);

  const float r = std::max(0.1f, currentDistance - 0.2f * height);
  const Vec3 origin = character->position();
  const float a = angle * kDeg2Rad;
  transform().setPosition(origin + Vec3{r * std::cos(a), height, r * std::sin(a)});

  const Vec3 look = character->transformPoint(lookAtOffset);
  const Animator* animator = character->object().getComponent<Animator>();
  smoothLookAtCenterTarget = (animator ? animator->bodyPosition() : origin) - origin;
  smoothLookAtCenter = smoothDamp(smoothLookAtCenter, smoothLookAtCenterTarget, smoothLookAtCenterVelocity, 0.3f, dt);
  transform().lookAt(look + smoothLookAtCenter, Vec3::up());

  const float x = Input::axis("Mouse X");
  angle -= x * std::fabs(x) * mouseSensitivity;

  // The first thing between the look point and the camera that hides the
  // character pulls the camera in front of it. Water and the character's
  // own colliders are looked through, on to whatever lies behind them, so
  // a water face flush with a wall never hides the wall.
  const Vec3 toCamera = transform().position() - look;
  for (const RaycastHit& hit : Physics::raycastAll(Ray{look, toCamera}, toCamera.length())) {
    const Transform& owner = hit.rigidbody ? hit.rigidbody->transform() : hit.collider->transform();
    if (hit.collider->object().compareTag("Water") || &owner == character.get()) continue;
    transform().setPosition(hit.point + transform().forward() * 0.1f);
    break;
  }
}

void CharacterCamera::describe(TypeInfo<CharacterCamera>& t) {
  using C = CharacterCamera;
  t.field("character", &C::character);
  t.field("lookAtOffset", &C::lookAtOffset);
  t.field("currentDistance", &C::currentDistance);
  t.field("targetDistance", &C::targetDistance);
  t.field("height", &C::height);
  t.field("angle", &C::angle);
  t.field("mouseSensitivity", &C::mouseSensitivity);
  t.field("smoothLookAtCenter", &C::smoothLookAtCenter);
}

SEA_REGISTER(CharacterCamera);

}  // namespace sea
