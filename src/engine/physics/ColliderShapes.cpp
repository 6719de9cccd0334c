// Bullet shapes for the game's colliders: boxes, spheres, capsules along one
// axis, convex hulls and triangle meshes, each scaled by its object's scale;
// and the poses they sit at, in the world or in their body.
#include "engine/physics/ColliderShapes.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>

namespace sea {

namespace {

// This bounds half sizes and radii, so a box of size 0 along an axis ends up 2e-4 thick.
constexpr float kMinExtent = 1e-4f;  // shapes thinner than this are made this thin
constexpr float kBoxMargin = 0.04f;
constexpr float kHullMargin = 0.005f;

Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float component(Vec3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The store owns the shape and the returned pointer lasts as long as it does; growth of the vector
// moves the owners, not the shapes.
btCollisionShape* keep(ShapeStore& store, std::unique_ptr<btCollisionShape> shape) {
  store.shapes.push_back(std::move(shape));
  return store.shapes.back().get();
}

// Expects `k` without signs. Size (2, 1, 0) at scale (1, 2, 1) gives half sizes (1, 1, 1e-4).
btCollisionShape* buildBox(const ColliderShape& s, Vec3 k, ShapeStore& store) {
  Vec3 half = scale(absolute(s.size), k) * 0.5f;
  half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)};
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // Bullet takes a box's margin out of its half sizes, so it must stay below the thinnest one. A
  // half size of 0.1 gives a margin of 0.025 instead of 0.04.
  box->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.25f));
  return keep(store, std::move(box));
}

btCollisionShape* buildCapsule(const ColliderShape& s, Vec3 k, ShapeStore& store, std::string& error) {
  if (s.axis < 0 || s.axis > 2) {
    error = "capsule direction must be 0, 1 or 2, got " + std::to_string(s.axis);
    return nullptr;
  }
  // The larger scale of the two other axes widens the capsule. For axis 1 and scale (1, 2, 3) that
  // is 3, so radius 0.5 becomes 1.5.
  float across = std::max(component(k, (s.axis + 1) % 3), component(k, (s.axis + 2) % 3));
  float radius = std::max(std::fabs(s.radius) * across, kMinExtent);
  // Bullet's height leaves out the round caps. In the same example height 2 becomes 4, less 3 for
  // the caps, leaving 1. A capsule shorter than its caps becomes a sphere.
  float cylinder = std::max(std::fabs(s.height) * component(k, s.axis) - 2 * radius, 0.0f);
  if (s.axis == 0) return keep(store, std::make_unique<btCapsuleShapeX>(radius, cylinder));
  if (s.axis == 1) return keep(store, std::make_unique<btCapsuleShape>(radius, cylinder));
  return keep(store, std::make_unique<btCapsuleShapeZ>(radius, cylinder));
}

bool checkVertices(const ColliderShape& s, std::string& error) {
  if (!s.vertices || s.vertices->empty()) {
    error = "the mesh has no vertices";
    return false;
  }
  for (size_t i = 0; i < s.vertices->size(); ++i)
    if (!finite((*s.vertices)[i])) {
      error = "vertex " + std::to_string(i) + " is not a finite position";
      return false;
    }
  return true;
}

// Needs checkVertices to have passed, since it reads the vertex count. With 8 vertices the highest
// valid index is 7.
bool checkIndices(const ColliderShape& s, std::string& error) {
  const std::vector<int>& idx = *s.indices;
  if (idx.empty()) {
    error = "the mesh has no triangles";
    return false;
  }
  if (idx.size() % 3 != 0) {
    error = "the mesh has " + std::to_string(idx.size()) + " indices, not a multiple of 3";
    return false;
  }
  for (size_t i = 0; i < idx.size(); ++i)
    if (idx[i] < 0 || size_t(idx[i]) >= s.vertices->size()) {
      error = "index " + std::to_string(i) + " (" + std::to_string(idx[i]) + ") is outside the " +
              std::to_string(s.vertices->size()) + " vertices";
      return false;
    }
  return true;
}

btCollisionShape* buildHull(const ColliderShape& s, Vec3 k, ShapeStore& store) {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, which would otherwise run for each point;
  // recalcLocalAabb then does it once. The scale keeps its sign, so a mirrored object gets a
  // mirrored hull.
  for (Vec3 v : *s.vertices) hull->addPoint(toBt(scale(v, k)), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return keep(store, std::move(hull));
}

btCollisionShape* buildTriangles(const ColliderShape& s, Vec3 k, ShapeStore& store) {
  // Triangles are added with three vertices of their own each, so large meshes need the 32-bit
  // indices asked for here.
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  const std::vector<Vec3>& v = *s.vertices;
  const std::vector<int>& idx = *s.indices;
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    mesh->addTriangle(toBt(scale(v[size_t(idx[i])], k)), toBt(scale(v[size_t(idx[i + 1])], k)),
                      toBt(scale(v[size_t(idx[i + 2])], k)));
  auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  // The Bullet shape refers to the mesh without owning it, so the store must keep both.
  store.meshes.push_back(std::move(mesh));
  return keep(store, std::move(shape));
}

}  // namespace

Vec3 scaledCenter(const ColliderShape& s, Vec3 k) { return scale(s.center, k); }

// `body` must be `obj` itself or one of its ancestors, or the walk goes on to the root and the
// pose isn't relative to the body.
Pose poseInBody(const SceneObject& obj, const SceneObject& body, Vec3 center) {
  const Vec3 bodyScale = body.transform().lossyScale();
  if (&obj == &body) return {scale(bodyScale, center), Quat::identity()};
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &obj; o && o != &body; o = o->parent()) chain.push_back(o);
  Mat4 m;
  Quat r;
  // The chain was gathered from the object upwards, so it is read backwards to apply the outermost
  // transform first. Rotation is multiplied up separately because the matrix also carries scale.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform& t = (*it)->transform();
    m = m * Mat4::trs(t.localPosition(), t.localRotation(), t.localScale());
    r = r * t.localRotation();
  }
  // The body's scale goes on last: a child at (1, 0, 0) in a body scaled by 2 sits at (2, 0, 0).
  return {scale(bodyScale, m.transformPoint(center)), r.normalized()};
}

Pose soloPose(const Collider& c, const ColliderShape& shape, Vec3 objectScale) {
  const Transform& t = c.transform();
  const Quat r = t.rotation();
  // The centre is scaled before it is rotated, so the scale acts along the object's own axes.
  return {t.position() + r * scaledCenter(shape, objectScale), r};
}

btCollisionShape* buildShape(const ColliderShape& s, Vec3 k, bool asConvex, ShapeStore& store, std::string& error) {
  // Mesh vertices aren't covered here; checkVertices tests them for the mesh kinds.
  if (!finite(s.center) || !finite(s.size) || !std::isfinite(s.radius) || !std::isfinite(s.height) || !finite(k)) {
    error = "the shape has a value that is not a finite number";
    return nullptr;
  }
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      // Boxes, spheres and capsules look the same mirrored, so the scale's sign is dropped. Meshes
      // below keep it.
      return buildBox(s, absolute(k), store);
    case ColliderShape::Kind::Sphere: {
      Vec3 a = absolute(k);
      // A sphere can't be stretched, so the largest scale wins: radius 0.5 at scale (1, 3, 2)
      // gives 1.5.
      float radius = std::max(std::fabs(s.radius) * std::max({a.x, a.y, a.z}), kMinExtent);
      return keep(store, std::make_unique<btSphereShape>(radius));
    }
    case ColliderShape::Kind::Capsule:
      return buildCapsule(s, absolute(k), store, error);
    case ColliderShape::Kind::ConvexMesh:
      return checkVertices(s, error) ? buildHull(s, k, store) : nullptr;
    case ColliderShape::Kind::TriangleMesh:
      if (!checkVertices(s, error) || !checkIndices(s, error)) return nullptr;
      // The hull uses every vertex, even those no triangle refers to, yet the indices must still
      // be valid.
      return asConvex ? buildHull(s, k, store) : buildTriangles(s, k, store);
  }
  // Each case returns, so this is reached only by a kind outside those listed.
  error = "unknown shape kind";
  return nullptr;
}

}  // namespace sea
