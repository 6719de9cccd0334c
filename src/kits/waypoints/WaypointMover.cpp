// The waypoint path mover (see kits/waypoints/WaypointMover.h).
#include "kits/waypoints/WaypointMover.h"

#include <algorithm>

namespace sea {

// Moves its object along the waypoints at a set speed, spending each frame's distance across as
// many points as it reaches. onFrame does the travelling, headForNext picks the next index or ends
// the path, and face turns the object along the last stretch. target_ and finished_ carry the
// progress between frames.
bool WaypointMover::anyWaypointLeft() const {
  return std::any_of(waypoints.begin(), waypoints.end(), [](const Ref<Transform>& w) { return bool(w); });
}

void WaypointMover::headForNext() {
  if (target_ + 1 < int(waypoints.size())) {
    ++target_;
  } else if (loop) {
    target_ = 0;
  } else {
    finished_ = true;
  }
}

void WaypointMover::onFrame() {
  float dt = Time::deltaTime();
  if (finished_ || dt <= 0 || !anyWaypointLeft()) return;
  // The list may have shrunk since the last frame. anyWaypointLeft has ruled out an empty one, so
  // the upper bound is at least 0.
  target_ = std::clamp(target_, 0, int(waypoints.size()) - 1);
  float budget = std::max(0.0f, speed) * dt;
  Vec3 way;
  // One lap at most: a path whose waypoints all sit on one spot would never use the budget up.
  for (size_t passed = 0; budget > 0 && !finished_ && passed <= waypoints.size(); ++passed) {
    Transform* next = waypoints[size_t(target_)].get();
    if (!next) {
      headForNext();
      continue;
    }
    Vec3 from = transform().position(), to = next->position();
    float gap = distance(from, to);
    if (gap > 0) way = to - from;
    if (gap > budget) {
      transform().setPosition(from + (to - from) * (budget / gap));
      break;
    }
    transform().setPosition(to);
    // The rest goes into the next stretch: a budget of 1.5 and a gap of 1 leave 0.5.
    budget -= gap;
    headForNext();
  }
  if (faceDirection) face(way, dt);
}

void WaypointMover::face(Vec3 direction, float dt) {
  // A frame without travel gives no direction, so the rotation stays.
  if (direction.lengthSquared() == 0) return;
  Quat wanted = Quat::lookRotation(direction);
  Quat now = transform().rotation();
  transform().setRotation(turnSpeed > 0 ? rotateTowards(now, wanted, turnSpeed * dt) : wanted);
}

void WaypointMover::inspect(Value& out) const {
  Value path;
  path.set("targetIndex", target_);
  path.set("finished", finished_);
  out.set("waypoints", std::move(path));
}

void WaypointMover::describe(TypeInfo<WaypointMover>& t) {
  t.field("waypoints", &WaypointMover::waypoints);
  t.field("speed", &WaypointMover::speed);
  t.field("loop", &WaypointMover::loop);
  t.field("faceDirection", &WaypointMover::faceDirection);
  t.field("turnSpeed", &WaypointMover::turnSpeed);
}

SEA_REGISTER(WaypointMover);

}  // namespace sea
