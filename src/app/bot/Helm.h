// Steering the boat towards a point, round whatever solid stands in the
// way: every few frames it looks ahead along the way to the point and, when
// something solid is near, along ever wider angles to either side, and
// takes the clear heading nearest the wanted one. Sharks, stops and other
// trigger volumes do not count as in the way.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace sea {

class Transform;

struct HelmOrder {
  float throttle = 0;  // -1 … 1, the "Vertical" axis
  float steer = 0;     // -1 … 1, the "Horizontal" axis
};

class Helm {
 public:
  // The order for this frame; `frame` paces the looks ahead.
  HelmOrder steerTowards(const Transform& boat, Vec3 target, int64_t frame);
  // Forgets the heading chosen round an obstacle (a new level).
  void reset() { lastLook_ = -1; }

 private:
  // The heading (degrees about +Y, 0 is +Z) to take for `wanted`, after a look ahead.
  float clearHeading(Vec3 from, float wanted, float distance) const;

  int64_t lastLook_ = -1;
  float heading_ = 0;  // the clear heading found at the last look
  float wanted_ = 0;   // the heading wanted at the last look
};

// The heading of a direction on the sea, degrees about +Y (0 is +Z, 90 is +X).
float headingOf(Vec3 direction);
// `to` − `from` wrapped into -180 … 180.
float headingDifference(float from, float to);

}  // namespace sea
