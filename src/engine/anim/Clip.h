// Animation clips: keyframed curves of position, rotation and scale on bone
// paths (child paths of the animated object; "" is the object itself), a
// length, a loop flag and events at normalised times. Clips are immutable
// once built and shared between controllers.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/value.h"

namespace sea {

enum class CurveProperty { Position, Rotation, Scale };
enum class Interpolation { Linear, Cubic };

// The value of a curve between two keys: a + s·(b + s·(c + s·d)), where s
// runs from 0 at the first key to 1 at the next.
struct CurvePiece {
  Vec4 a, b, c, d;
};

// One curve. Values are four floats: x, y, z (position, scale) or a unit
// quaternion x, y, z, w (rotation, kept on one hemisphere key to key).
struct Curve {
  std::string path;
  CurveProperty property = CurveProperty::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;  // increasing, seconds
  std::vector<Vec4> values;
  // Per pair of neighbouring keys: the polynomial between them (cubic
  // curves take Catmull-Rom slopes at the keys; linear rotations slerp
  // instead) and 1 / the seconds between them.
  std::vector<CurvePiece> pieces;
  std::vector<float> rates;
  Vec4 first;  // the value at time 0: the reference of additive layers

  Vec4 sample(float t) const;
  // The same value, starting the key search from `cursor` (the key the
  // last sample of this curve by the same player began at) and leaving the
  // key found there: playing forward then needs no search.
  // With `unit` false, a cubic rotation comes as its polynomial gives it,
  // not yet of length 1, for a caller that normalises it anyway.
  // Inline: the pose mixer calls it for every curve of every clip it plays.
  Vec4 sample(float t, uint32_t& cursor, bool unit = true) const;

 private:
  // The value at t, with times[key] <= t < times[key + 1].
  Vec4 between(size_t key, float t, bool unit = true) const;
  // The key before t, by binary search.
  size_t search(float t) const;
  Quat slerpBetween(size_t key, float s) const;
};

struct ClipEvent {
  float time = 0;        // normalised, 0 … 1
  std::string function;  // operation sent to the object's scripts
  Value arg;             // null: sent without an argument
};

struct Clip {
  std::string name;
  float length = 1;  // seconds, > 0
  bool loop = false;
  std::vector<Curve> curves;
  std::vector<ClipEvent> events;  // by time
};

inline Vec3 toVec3(Vec4 v) { return {v.x, v.y, v.z}; }
inline Quat toQuat(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
// The unit quaternion in the direction of four summed or interpolated
// components (identity for a zero sum); inline, as the pose mixer makes
// several per bone and layer.
inline Quat unitQuat(Vec4 v) {
  const float lengthSquared = v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w;
  if (lengthSquared < 1e-24f) return Quat::identity();
  const float inverse = 1.0f / std::sqrt(lengthSquared);
  return {v.x * inverse, v.y * inverse, v.z * inverse, v.w * inverse};
}

inline Vec4 Curve::sample(float t, uint32_t& cursor, bool unit) const {
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // t lies inside the keys, so there is always a key after `key` to compare with.
  constexpr int kSteps = 4;
  size_t key = cursor;
  if (key + 1 < times.size() && times[key] <= t)
    for (int step = 0; step < kSteps && t >= times[key + 1]; ++step) ++key;
  if (key + 1 >= times.size() || times[key] > t || t >= times[key + 1]) key = search(t);
  cursor = uint32_t(key);
  return between(key, t, unit);
}

inline Vec4 Curve::between(size_t i, float t, bool unit) const {
  const float s = (t - times[i]) * rates[i];
  if (interpolation == Interpolation::Linear && property == CurveProperty::Rotation) {
    const Quat q = slerpBetween(i, s);
    return {q.x, q.y, q.z, q.w};
  }
  const CurvePiece& p = pieces[i];
  const Vec4 v{p.a.x + s * (p.b.x + s * (p.c.x + s * p.d.x)), p.a.y + s * (p.b.y + s * (p.c.y + s * p.d.y)),
               p.a.z + s * (p.b.z + s * (p.c.z + s * p.d.z)), p.a.w + s * (p.b.w + s * (p.c.w + s * p.d.w))};
  if (property != CurveProperty::Rotation || !unit) return v;
  const Quat q = unitQuat(v);
  return {q.x, q.y, q.z, q.w};
}

// Builds a clip key by key: the parser and the procedural generators both
// go through it, so every clip is finished the same way.
class ClipBuilder {
 public:
  ClipBuilder(std::string name, float length, bool loop);
  // A curve; rotations are given as Euler degrees. Keys must come with
  // increasing times (checked by the callers that read data).
  void curve(const std::string& path, CurveProperty property, Interpolation interpolation,
             const std::vector<std::pair<float, Vec3>>& keys);
  void event(float normalizedTime, std::string function, Value arg = {});
  // Computes the pieces and references; a length of 0 becomes the last
  // key's time, or 1 s for a still pose.
  Clip finish();

 private:
  Clip clip_;
};

}  // namespace sea
