// Seedable random numbers for game code. One generator per run, seeded by
// `--seed`; the same seed gives the same sequence on every machine.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace sea {

struct Random {
  // Float in [min, max].
  static float range(float min, float max);
  // Integer in [min, max) as the game's scripts expect; min when max <= min.
  static int range(int min, int max);
  // Float in [0, 1].
  static float value();
  // Uniform point inside the unit sphere / unit circle.
  static Vec3 insideUnitSphere();
  static Vec2 insideUnitCircle();
};

}  // namespace sea
