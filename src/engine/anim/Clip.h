// Animation clips: keyframed curves of position, rotation and scale on bone
// paths (child paths of the animated object; "" is the object itself), a
// length, a loop flag and events at normalised times. Clips are immutable
// once built and shared between controllers.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/value.h"

namespace sea {

enum class CurveProperty { Position, Rotation, Scale };
enum class Interpolation { Linear, Cubic };

// One curve. Values are four floats: x, y, z (position, scale) or a unit
// quaternion x, y, z, w (rotation, kept on one hemisphere key to key).
struct Curve {
  std::string path;
  CurveProperty property = CurveProperty::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;  // increasing, seconds
  std::vector<Vec4> values;
  std::vector<Vec4> tangents;  // per key, for cubic curves (value change per second)
  Vec4 first;                  // the value at time 0: the reference of additive layers

  Vec4 sample(float t) const;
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
  // Computes tangents and references; a length of 0 becomes the last key's
  // time, or 1 s for a still pose.
  Clip finish();

 private:
  Clip clip_;
};

}  // namespace sea
