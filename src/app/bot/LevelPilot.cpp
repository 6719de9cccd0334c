// What the bot holds, frame by frame.
#include "app/bot/LevelPilot.h"

#include <cmath>

#include "platform/scene.h"

namespace sea {

namespace {

constexpr float kRoutePointReached = 12;  // metres
constexpr float kStopCoastFrom = 10;      // metres from a stop: engine off, the boat coasts in
constexpr float kHuntRadius = 25;         // metres round the hunting ground
constexpr float kHuntLead = 35;           // degrees ahead on the circle
constexpr float kFireReach = 15;          // metres outside the circle where fire is still worth dropping

float flatDistance(Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  d.y = 0;
  return d.length();
}

}  // namespace

HeldInput LevelPilot::hold(float throttle, float steer, bool fire) const {
  HeldInput held = {{kThrottleAxis, throttle}, {kSteerAxis, steer}};
  if (!scene_.fireInput().empty()) held.emplace_back(scene_.fireInput(), fire ? 1.0f : 0.0f);
  return held;
}

Vec3 LevelPilot::huntingCircle(Vec3 centre, Vec3 boat) {
  Vec3 out = boat - centre;
  out.y = 0;
  float angle = (out.length() < 1 ? 180.0f : headingOf(out)) + kHuntLead;
  float rad = angle * 3.14159265f / 180.0f;
  return centre + Vec3{std::sin(rad), 0, std::cos(rad)} * kHuntRadius;
}

HeldInput LevelPilot::decide(int64_t frame) {
  SceneObject* boat = scene_.boat();
  Goal goal = scene_.goal();
  if (!boat || goal.kind == Goal::Kind::Wait) return hold(0, 0, false);
  const Transform& hull = boat->transform();
  Vec3 at = hull.position();

  while (routeIndex_ < plan_.route.size() && flatDistance(at, plan_.route[routeIndex_].at) < kRoutePointReached)
    ++routeIndex_;
  if (routeIndex_ < plan_.route.size()) {
    HelmOrder o = helm_.steerTowards(hull, plan_.route[routeIndex_].at, frame);
    return hold(o.throttle, o.steer, false);
  }

  switch (goal.kind) {
    case Goal::Kind::Stop: {
      HelmOrder o = helm_.steerTowards(hull, goal.at, frame);
      bool coast = flatDistance(at, goal.at) < kStopCoastFrom;
      return hold(coast ? 0 : o.throttle, coast ? 0 : o.steer, false);
    }
    case Goal::Kind::Hunt: {
      HelmOrder o = helm_.steerTowards(hull, huntingCircle(goal.at, at), frame);
      // A press every other frame: fire drops as soon as the button has cooled down.
      bool near = flatDistance(at, goal.at) < kHuntRadius + kFireReach;
      return hold(o.throttle, o.steer, near && frame % 2 == 0);
    }
    case Goal::Kind::Drive: {
      HelmOrder o = helm_.steerTowards(hull, goal.at, frame);
      return hold(o.throttle, o.steer, false);
    }
    case Goal::Kind::Wait: break;
  }
  return hold(0, 0, false);
}

}  // namespace sea
