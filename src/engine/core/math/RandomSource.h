// The engine's random number generator: xoshiro256** seeded through
// splitmix64, so a seed gives the same sequence on every machine and
// standard library. The engine owns one per run; platform/random.h reaches it.
#pragma once

#include <cstdint>

namespace sea {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed);

  // Restarts the sequence as if newly made with `seed`.
  void reseed(uint64_t seed);
  // Next raw 64-bit value.
  uint64_t next();
  // Float in [0, 1], both ends included.
  float value01();
  // Float in [min, max].
  float range(float min, float max);
  // Integer in [min, max), every value equally likely; min when max <= min.
  int range(int min, int max);

 private:
  uint64_t state_[4];
};

}  // namespace sea
