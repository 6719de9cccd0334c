// The chase camera.
#include "setup/ChaseCamera.h"

#include <cmath>

#include "platform/physics.h"

namespace sea {

namespace {
// Beyond this the target has been moved, not driven: the camera goes straight there.
constexpr float kJump = 40;
// How far ahead the look may lead, however fast the boat goes.
constexpr float kMostLead = 6;
}  // namespace

// The next late frame then puts the camera at its wanted place instead of springing from wherever
// it was left.
void ChaseCamera::onEnable() { placed_ = false; }

// Works in the horizontal plane, so a pitching target does not swing the camera up or down; a
// target pointing straight up or down falls back to the world's z axis. At 10 m/s the camera wants
// to be 9 + 2.5 = 11.5 m behind, and the look leads by 5 m; at 20 m/s the lead of 10 m is cut to
// 6.
void ChaseCamera::aim(Vec3& at, Vec3& look) const {
  const Transform& t = *target;
  Vec3 ahead = t.forward();
  ahead.y = 0;
  ahead = ahead.lengthSquared() > 1e-6f ? ahead.normalized() : Vec3{0, 0, 1};
  float speed = Vec3{targetMotion_.x, 0, targetMotion_.z}.length();
  at = t.position() - ahead * (distance + speed * speedPullBack) + Vec3{0, height, 0};
  Vec3 lead = targetMotion_ * lookAhead;
  if (lead.length() > kMostLead) lead = lead.normalized() * kMostLead;
  look = t.position() + Vec3{0, lookHeight, 0} + Vec3{lead.x, 0, lead.z};
}

Vec3 ChaseCamera::clearOfObstacles(Vec3 pivot, Vec3 at) const {
  Vec3 way = at - pivot;
  float length = way.length();
  // Too short a way has no usable direction and would make the division by length below blow up.
  if (length < 1e-4f) return at;
  RaycastHit hit;
  // Only what stands still blocks the view: islands and docks, not the boat or a shark.
  Ray ray{pivot, way};
  float reach = length;
  for (int tries = 0; tries < 4 && Physics::sphereCast(ray, clearance, hit, reach, kAllLayers, TriggerQuery::Ignore);
       ++tries) {
    if (!hit.rigidbody) return pivot + way * (std::max(hit.distance - clearance * 0.5f, 0.0f) / length);
    // Restarts beyond a moving body: one met at 2 m moves the origin on by 3 m with the default
    // clearance, and reach shrinks by the same.
    float step = hit.distance + clearance * 2;
    ray.origin = ray.point(step);
    reach -= step;
    if (reach <= 0) break;
  }
  return at;
}

void ChaseCamera::onLateFrame() {
  if (!target) return;
  const float dt = Time::deltaTime();
  const Vec3 now = target->position();
  if (!placed_ || (now - lastTarget_).length() > kJump) {
    targetMotion_ = Vec3::zero();
    velocity_ = Vec3::zero();
  } else if (dt > 0) {
    // At dt 0.02 the motion takes in 8 % of the newest velocity, which evens out jerks; a dt of
    // zero never gets here to divide.
    targetMotion_ = lerp(targetMotion_, (now - lastTarget_) / dt, std::min(1.0f, dt * 4));
  }
  lastTarget_ = now;
  Vec3 at, look;
  aim(at, look);
  Vec3 position = placed_ ? smoothDamp(transform().position(), at, velocity_, smoothTime, dt) : at;
  placed_ = true;
  // Pulled in after the spring, since the smoothed path itself may cross an island.
  position = clearOfObstacles(now + Vec3{0, lookHeight, 0}, position);
  // Comes last, so neither the spring nor the pull-in can leave the camera lower.
  position.y = std::max(position.y, lowest);
  Vec3 view = look - position;
  transform().setPositionAndRotation(position, Quat::lookRotation(view.lengthSquared() > 1e-6f ? view : Vec3{0, 0, 1}));
}

void ChaseCamera::describe(TypeInfo<ChaseCamera>& t) {
  t.field("target", &ChaseCamera::target);
  t.field("distance", &ChaseCamera::distance);
  t.field("height", &ChaseCamera::height);
  t.field("speedPullBack", &ChaseCamera::speedPullBack);
  t.field("lookHeight", &ChaseCamera::lookHeight);
  t.field("lookAhead", &ChaseCamera::lookAhead);
  t.field("smoothTime", &ChaseCamera::smoothTime);
  t.field("clearance", &ChaseCamera::clearance);
  t.field("lowest", &ChaseCamera::lowest);
}

SEA_REGISTER(ChaseCamera);

}  // namespace sea
