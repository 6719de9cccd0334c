// xoshiro256** (Blackman and Vigna) with its state filled by splitmix64.
#include "engine/core/math/RandomSource.h"

namespace sea {

namespace {

uint64_t splitmix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t rotateLeft(uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }

}  // namespace

RandomSource::RandomSource(uint64_t seed) { reseed(seed); }

void RandomSource::reseed(uint64_t seed) {
  for (uint64_t& word : state_) word = splitmix64(seed);
}

uint64_t RandomSource::next() {
  const uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotateLeft(state_[3], 45);
  return result;
}

float RandomSource::value01() {
  // The top 24 bits over 2^24 − 1: exact in a float and reaching 1.
  constexpr float kMax24 = float((1u << 24) - 1);
  return float(next() >> 40) / kMax24;
}

float RandomSource::range(float min, float max) { return min + (max - min) * value01(); }

int RandomSource::range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Drop the few raw values that would make small results more likely.
  const uint64_t threshold = (0 - span) % span;
  uint64_t raw = next();
  while (raw < threshold) raw = next();
  return int(int64_t(min) + int64_t(raw % span));
}

}  // namespace sea
