// Curve sampling: a sample that starts its key search from a cursor gives
// what a search from scratch gives, however the times move; cubic curves
// pass through their keys without jumps; rotations come out of unit length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/anim/PoseMixer.h"

namespace sea {
namespace {

// A looping clip of 2 s with one curve of each kind, keys unevenly spaced.
Clip fourCurves() {
  ClipBuilder b("four", 2, true);
  const std::vector<std::pair<float, Vec3>> keys{
      {0, {0, 0, 0}}, {0.1f, {1, 2, -1}}, {0.25f, {3, 0, 40}}, {0.9f, {-2, 5, 90}}, {1.4f, {0, 1, 170}}, {2, {0, 0, 0}}};
  b.curve("A", CurveProperty::Position, Interpolation::Cubic, keys);
  b.curve("A", CurveProperty::Rotation, Interpolation::Cubic, keys);
  b.curve("B", CurveProperty::Position, Interpolation::Linear, keys);
  b.curve("B", CurveProperty::Rotation, Interpolation::Linear, keys);
  return b.finish();
}

void expectSame(Vec4 a, Vec4 b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
  EXPECT_EQ(a.w, b.w);
}

TEST(Curve, ACursorFindsWhatASearchFromScratchFinds) {
  struct Walk {
    const char* name;
    std::vector<float> times;
  };
  std::vector<float> forward, backward;
  for (float t = -0.1f; t < 2.1f; t += 1.0f / 60) forward.push_back(t);
  backward.assign(forward.rbegin(), forward.rend());
  const Walk walks[] = {
      {"frame by frame", forward},
      {"backwards", backward},
      {"jumps both ways", {0.05f, 1.9f, 0.3f, 0.3f, 1.2f, 0.0f, 2.0f, 0.95f, 0.1f}},
      {"on the keys", {0, 0.1f, 0.25f, 0.9f, 1.4f, 2, 1.4f, 0.25f}},
      {"over a loop's end", {1.95f, 1.99f, 0.02f, 0.06f}},
  };
  const Clip clip = fourCurves();
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    for (const Curve& c : clip.curves) {
      uint32_t cursor = 12345;  // a stale cursor from another curve is only a poor guess
      for (float t : walk.times) {
        SCOPED_TRACE(t);
        expectSame(c.sample(t, cursor), c.sample(t));
      }
    }
  }
}

TEST(Curve, CubicCurvesPassThroughTheirKeysWithoutJumps) {
  const Clip clip = fourCurves();
  for (const Curve& c : clip.curves) {
    SCOPED_TRACE(std::string(c.path) + (c.property == CurveProperty::Rotation ? " rotation" : " position"));
    for (size_t k = 0; k < c.times.size(); ++k) {
      const Vec4 at = c.sample(c.times[k]), key = c.values[k];
      EXPECT_NEAR(at.x, key.x, 1e-4f);
      EXPECT_NEAR(at.y, key.y, 1e-4f);
      EXPECT_NEAR(at.z, key.z, 1e-4f);
      EXPECT_NEAR(at.w, key.w, 1e-4f);
      // Just before a key, the piece that ends there arrives at the key.
      if (k == 0) continue;
      const Vec4 before = c.sample(c.times[k] - 1e-5f);
      EXPECT_NEAR(before.x, key.x, 1e-2f);
      EXPECT_NEAR(before.y, key.y, 1e-2f);
      EXPECT_NEAR(before.z, key.z, 1e-2f);
    }
    if (c.property != CurveProperty::Rotation) continue;
    for (float t = 0; t < 2; t += 0.037f) {
      const Vec4 q = c.sample(t);
      EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-5f) << t;
    }
  }
}

TEST(Curve, ALinearCurveRunsStraightBetweenItsKeys) {
  const Clip clip = fourCurves();
  const Curve& c = clip.curves[2];
  const Vec4 mid = c.sample(0.575f);  // halfway from 0.25 s to 0.9 s
  EXPECT_NEAR(mid.x, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.y, 2.5f, 1e-5f);
  EXPECT_NEAR(mid.z, 65, 1e-4f);
}

// The mixer keeps its cursors in 16 bits: a curve with more keys than that
// still gives, sample for sample, what a search from scratch gives.
TEST(Curve, ACurveWithMoreKeysThanACursorHoldsSamplesAsASearchDoes) {
  ClipBuilder b("long", 0, false);
  std::vector<std::pair<float, Vec3>> keys;
  for (int i = 0; i < 70'000; ++i) keys.push_back({float(i) * 0.001f, {float(i % 7), float(i), 0}});
  b.curve("", CurveProperty::Position, Interpolation::Linear, keys);
  ClipUse use;
  use.clip = std::make_shared<const Clip>(b.finish());
  use.curveBone = {kRootBone};
  const Curve& curve = use.clip->curves.front();
  const std::vector<BonePose> rest(1);
  PoseMixer mixer;
  uint16_t cursor = 0;
  std::vector<float> times;
  for (float t = 65.52f; t < 65.56f; t += 0.0007f) times.push_back(t);  // across key 65,535
  for (float t = 69.99f; t > 65.50f; t -= 0.61f) times.push_back(t);
  for (float t : times) {
    mixer.reset(rest, rest.front());
    mixer.beginLayer(false, true);
    mixer.add(use, t, 1, nullptr, false, &cursor);
    mixer.endLayer(1);
    const Vec4 expected = curve.sample(t);
    EXPECT_EQ(mixer.pose().front().position.x, expected.x) << t;
    EXPECT_EQ(mixer.pose().front().position.y, expected.y) << t;
  }
}

}  // namespace
}  // namespace sea
