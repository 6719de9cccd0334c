// Conversions between the game's vectors and rotations and Bullet's. Both
// use the same quaternion convention, so values map member for member.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/math.h"

namespace sea {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// A rigid pose: position and rotation, no scale.
struct Pose {
  Vec3 position;
  Quat rotation;
  bool operator==(const Pose&) const = default;
  btTransform toBt() const { return btTransform(sea::toBt(rotation), sea::toBt(position)); }
  static Pose from(const btTransform& t) { return {toVec(t.getOrigin()), toQuat(t.getRotation())}; }
};

}  // namespace sea
