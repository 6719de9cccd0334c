// Steering round islands.
#include "app/bot/Helm.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"
#include "platform/scene.h"

namespace sea {

namespace {

constexpr int64_t kLookEveryFrames = 6;
constexpr float kLookAhead = 35;       // metres: solid things nearer than this are in the way
constexpr float kLookHeight = 0.8f;    // above the boat's centre: over the waves, under anything solid
constexpr float kFullRudderAt = 25;    // degrees off the heading for full rudder
constexpr float kDegrees = 180.0f / 3.14159265f;
constexpr float kRudderSteps = 20;     // a thumb on a stick holds a few positions, not every value

Vec3 alongHeading(float heading) { return {std::sin(heading / kDegrees), 0, std::cos(heading / kDegrees)}; }

}  // namespace

float headingOf(Vec3 d) { return std::atan2(d.x, d.z) * kDegrees; }

float headingDifference(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

float Helm::clearHeading(Vec3 from, float wanted, float distance) const {
  float reach = std::min(kLookAhead, distance);
  auto clear = [&](float heading) {
    return !Physics::raycast(from, alongHeading(heading), reach, kAllLayers, TriggerQuery::Ignore);
  };
  if (clear(wanted)) return wanted;
  // Turn the way the last detour went first, so the boat does not dither.
  float side = headingDifference(wanted, heading_) >= 0 ? 1.0f : -1.0f;
  for (float off = 15; off <= 120; off += 15)
    for (float s : {side, -side})
      if (clear(wanted + s * off)) return wanted + s * off;
  return wanted;
}

HelmOrder Helm::steerTowards(const Transform& boat, Vec3 target, int64_t frame) {
  Vec3 at = boat.position();
  Vec3 to = target - at;
  to.y = 0;
  float distance = to.length();
  float wanted = headingOf(to);
  if (lastLook_ < 0 || frame - lastLook_ >= kLookEveryFrames || std::abs(headingDifference(wanted_, wanted)) > 20) {
    lastLook_ = frame;
    wanted_ = wanted;
    heading_ = clearHeading(at + Vec3{0, kLookHeight, 0}, wanted, distance);
  }
  Vec3 forward = boat.forward();
  forward.y = 0;
  float off = headingDifference(headingOf(forward), heading_);
  float steer = std::round(std::clamp(off / kFullRudderAt, -1.0f, 1.0f) * kRudderSteps) / kRudderSteps;
  return {1.0f, steer};
}

}  // namespace sea
