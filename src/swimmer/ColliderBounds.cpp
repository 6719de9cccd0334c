// World boxes of collider shapes.
#include "swimmer/ColliderBounds.h"

namespace sea {

// Builds a box around the shape in the collider's own space, then carries it into the world with
// the object's matrix. A mesh without vertices keeps a box of size zero at the shape's centre.
Bounds colliderWorldBounds(const Collider& collider) {
  const ColliderShape s = collider.shape();
  const Mat4 toWorld = collider.transform().localToWorldMatrix();
  Bounds local(s.center, Vec3::zero());
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      local = Bounds(s.center, s.size);
      break;
    case ColliderShape::Kind::Sphere:
      local = Bounds(s.center, Vec3::one() * (2 * s.radius));
      break;
    case ColliderShape::Kind::Capsule: {
      // The long side is at least the diameter: radius 0.5 with height 0.4 gives 1.
      Vec3 size = Vec3::one() * (2 * s.radius);
      (s.axis == 0 ? size.x : s.axis == 1 ? size.y : size.z) = std::max(s.height, 2 * s.radius);
      local = Bounds(s.center, size);
      break;
    }
    case ColliderShape::Kind::ConvexMesh:
    case ColliderShape::Kind::TriangleMesh:
      if (s.vertices && !s.vertices->empty()) {
        // Starts from a real vertex, since starting at the centre would stretch the box to a point
        // the mesh may not reach.
        local = Bounds(s.center + (*s.vertices)[0], Vec3::zero());
        for (const Vec3& v : *s.vertices) local.encapsulate(s.center + v);
      }
      break;
  }
  return local.transformed(toWorld);
}

}  // namespace sea
