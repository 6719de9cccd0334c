// Walking the player on foot towards a point, as a player does with the
// movement keys and the mouse: it picks the heading nearest the wanted one
// that is clear of solid things a few steps ahead and that does not lead
// into a hunter's reach, turns the view to it with the look axis, and
// runs while a hunter is near.
#pragma once

#include <vector>

#include "platform/math.h"

namespace sea {

class Transform;

struct StrideOrder {
  float forward = 0;  // -1 … 1, the "Vertical" axis
  float look = 0;     // the "Mouse X" axis: turns the view about +Y
  bool run = false;   // the "Run" button
};

class Stride {
 public:
  // The order for this frame; `threats` are where the hunters about now stand.
  // `arrive`: metres from the point where the player stands.
  StrideOrder walkTowards(const Transform& player, Vec3 target, const std::vector<Vec3>& threats,
                          float arrive = 1);
  // The look axis that turns the player about +Y towards `at`, and the one
  // ("Mouse Y") that pitches the view `degreesDown` below the level (0 levels it).
  static float turnTowards(const Transform& player, Vec3 at);
  // Degrees the player's heading is off `at` (-180 … 180).
  static float degreesOff(const Transform& player, Vec3 at);
  static float pitchTowards(const Transform& view, float degreesDown);
  // Degrees below the level of `at` seen from `view`.
  static float degreesDown(const Transform& view, Vec3 at);

  // Forgets the side of the last detour (a new level).
  void reset() { side_ = 1; }

 private:
  // The heading (degrees about +Y, 0 is +Z) to take from `from` for `wanted`.
  float clearHeading(Vec3 from, float wanted, const std::vector<Vec3>& threats);

  float side_ = 1;  // the side the last detour went to: turn that way first
};

}  // namespace sea
