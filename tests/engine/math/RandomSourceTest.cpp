// The engine's generator: fixed sequences per seed and the range bounds.
#include "engine/core/math/RandomSource.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace sea {
namespace {

// Pins the generator's output bit for bit, then checks what is built on it: reseeding, integer
// ranges that leave out their maximum, and float ranges that may include both ends. Seeds are
// fixed, so even the statistical checks give the same result on each run. A change to the
// algorithm or the seeding shows up in the recorded values first.
TEST(RandomSource, SeedsGiveRecordedSequences) {
  // xoshiro256** seeded through splitmix64, worked out independently.
  struct Case {
    uint64_t seed;
    uint64_t first[4];
  };
  const Case cases[] = {
      {1, {0xb3f2af6d0fc710c5ULL, 0x853b559647364ceaULL, 0x92f89756082a4514ULL, 0x642e1c7bc266a3a7ULL}},
      {0, {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL, 0x6aa594f1262d2d2cULL}},
  };
  for (const Case& c : cases) {
    RandomSource random(c.seed);
    for (uint64_t expected : c.first) EXPECT_EQ(random.next(), expected) << "seed " << c.seed;
  }
}

TEST(RandomSource, ReseedRestartsAndSeedsDiffer) {
  RandomSource a(42), b(42), other(43);
  std::vector<uint64_t> first;
  for (int i = 0; i < 16; ++i) {
    first.push_back(a.next());
    EXPECT_EQ(first.back(), b.next());
  }
  int same = 0;
  for (uint64_t v : first) same += other.next() == v;
  EXPECT_EQ(same, 0);
  // Sixteen values have been drawn by now, so the replay matches only if reseeding resets the
  // whole state.
  a.reseed(42);
  for (uint64_t v : first) EXPECT_EQ(a.next(), v);
}

TEST(RandomSource, IntegerRangeExcludesMax) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 3}, {-3, 3}, {10, 11}, {-7, -2}};
  RandomSource random(7);
  for (const Case& c : cases) {
    std::set<int> seen;
    // With at most six values in a range, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
      const int v = random.range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(int(seen.size()), c.max - c.min) << "every value of [" << c.min << ", " << c.max << ") turns up";
  }
}

TEST(RandomSource, EmptyOrReversedIntegerRangeGivesMin) {
  RandomSource random(7);
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
  // The difference of these bounds overflows an int, so the order must be tested without
  // subtracting them.
  EXPECT_EQ(random.range(INT_MAX, INT_MIN), INT_MAX);
  for (int i = 0; i < 100; ++i) {
    const int v = random.range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(RandomSource, FloatsStayInTheClosedRange) {
  RandomSource random(99);
  double sum = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    const float v = random.value01();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    const float r = random.range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 4.0f);
    // Unlike the integer form, reversed float bounds still span the interval between them.
    const float reversed = random.range(4.0f, 2.0f);
    ASSERT_GE(reversed, 2.0f);
    ASSERT_LE(reversed, 4.0f);
  }
  // The mean of 20000 draws strays by about 0.002, so 0.01 leaves ample room.
  EXPECT_NEAR(sum / draws, 0.5, 0.01);
  EXPECT_EQ(random.range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace sea
