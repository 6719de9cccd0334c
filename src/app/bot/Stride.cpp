// Walking round obstacles and hunters.
#include "app/bot/Stride.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/bot/Helm.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace sea {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;
constexpr float kStepsAhead = 2.5f;       // metres: solid things nearer than this are in the way
constexpr float kLookHeights[] = {0.5f, 1.6f};  // above the feet: the knees and the eyes
constexpr float kBodyRadius = 0.5f;       // rays start outside the player's own capsule
constexpr float kThreatsFrom = 20;        // metres: hunters farther off do not change the way
constexpr float kKeepAway = 6;            // metres: the way keeps this far from a hunter
constexpr float kLookAhead = 3;           // metres along a heading where its distance to the hunters is judged
constexpr float kOpening = 1.5f;          // metres a heading must open the gap by to a hunter inside kKeepAway
constexpr float kRunFrom = 15;            // metres: a hunter this near makes the player run
constexpr float kTurnGain = 0.2f;         // look axis per degree off the heading
constexpr float kMostLook = 8;            // the look axis at most, a quick flick of the mouse
constexpr float kWalkWithin = 70;         // degrees off the heading where the player still walks on

Vec3 alongHeading(float heading) { return {std::sin(heading / kDegrees), 0, std::cos(heading / kDegrees)}; }

float flatDistance(Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  d.y = 0;
  return d.length();
}

}  // namespace

float Stride::clearHeading(Vec3 from, float wanted, const std::vector<Vec3>& threats) {
  auto solidAhead = [&](Vec3 dir) {
    for (float h : kLookHeights)
      if (Physics::raycast(from + Vec3{0, h, 0} + dir * kBodyRadius, dir, kStepsAhead, kAllLayers,
                           TriggerQuery::Ignore))
        return true;
    return false;
  };
  // How near the hunters come along a heading, and whether it keeps away from them.
  auto nearestThreat = [&](Vec3 dir) {
    float nearest = std::numeric_limits<float>::max();
    for (Vec3 t : threats) nearest = std::min(nearest, flatDistance(from + dir * kLookAhead, t));
    return nearest;
  };
  auto keepsAway = [&](Vec3 dir) {
    for (Vec3 t : threats) {
      float now = flatDistance(from, t);
      if (now > kThreatsFrom) continue;
      float then = flatDistance(from + dir * kLookAhead, t);
      if (then < kKeepAway && then < now + kOpening) return false;
    }
    return true;
  };
  float best = wanted, bestDistance = -1;
  for (float off = 0; off <= 180; off += 20)
    for (float s : {side_, -side_}) {
      float heading = wanted + s * off;
      Vec3 dir = alongHeading(heading);
      if (solidAhead(dir)) continue;
      if (keepsAway(dir)) {
        if (off > 0) side_ = s;
        return heading;
      }
      if (float d = nearestThreat(dir); d > bestDistance) {
        bestDistance = d;
        best = heading;
      }
      if (off == 0 || off == 180) break;
    }
  return best;
}

float Stride::degreesOff(const Transform& player, Vec3 at) {
  Vec3 forward = player.forward(), to = at - player.position();
  forward.y = to.y = 0;
  return headingDifference(headingOf(forward), headingOf(to));
}

float Stride::turnTowards(const Transform& player, Vec3 at) {
  return std::clamp(degreesOff(player, at) * kTurnGain, -kMostLook, kMostLook);
}

float Stride::degreesDown(const Transform& view, Vec3 at) {
  Vec3 to = at - view.position();
  return std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z)) * kDegrees;
}

float Stride::pitchTowards(const Transform& view, float degreesDownWanted) {
  float now = std::asin(std::clamp(-view.forward().y, -1.0f, 1.0f)) * kDegrees;
  // The view pitches down as the axis goes negative.
  return std::clamp((now - degreesDownWanted) * kTurnGain, -kMostLook, kMostLook);
}

StrideOrder Stride::walkTowards(const Transform& player, Vec3 target, const std::vector<Vec3>& threats,
                                float arrive) {
  Vec3 at = player.position();
  Vec3 to = target - at;
  to.y = 0;
  float wanted = headingOf(to);
  // A hunter too near is got away from first; at the point the player stands.
  const Vec3* nearest = nullptr;
  for (const Vec3& t : threats)
    if (flatDistance(at, t) < kKeepAway && (!nearest || flatDistance(at, t) < flatDistance(at, *nearest)))
      nearest = &t;
  if (nearest) wanted = headingOf(at - *nearest);
  else if (to.length() < arrive) return {};
  float heading = clearHeading(at, wanted, threats);
  Vec3 forward = player.forward();
  forward.y = 0;
  float off = headingDifference(headingOf(forward), heading);
  StrideOrder order;
  order.look = std::clamp(off * kTurnGain, -kMostLook, kMostLook);
  order.forward = std::abs(off) < kWalkWithin ? 1.0f : 0.0f;
  for (Vec3 t : threats)
    if (flatDistance(at, t) < kRunFrom) order.run = true;
  return order;
}

}  // namespace sea
