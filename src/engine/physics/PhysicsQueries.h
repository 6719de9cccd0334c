// Queries on the physics world: rays, convex sweeps and overlaps, with the
// filters that game queries (layer masks, triggers) and the character
// controller (its own capsule left out, the collision matrix) need.
#pragma once

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace sea {

struct QueryFilter {
  uint32_t layerMask = kAllLayers;
  bool triggers = true;
  const Actor* ignore = nullptr;              // left out (a character's own capsule)
  const SceneObject* ignoreTree = nullptr;    // colliders on it and below it are left out
  // 0 … 31: what collides with this layer, by the collision matrix, instead of the mask.
  int collidesWithLayer = -1;
};

struct QueryHit {
  ColliderEntry* collider = nullptr;
  float distance = 0;
  Vec3 point;
  Vec3 normal;
};

// Hits along the ray from `origin` in the unit direction `dir`, one per
// collider, nearest first (only the nearest with `nearestOnly`).
std::vector<QueryHit> castRay(PhysicsWorld& physics, Vec3 origin, Vec3 dir, float maxDistance, const QueryFilter& filter,
                              bool nearestOnly);
// The ray against one collider.
bool castRayAt(ColliderEntry& collider, Vec3 origin, Vec3 dir, float maxDistance, QueryHit& hit);
// The world-space box around one collider's shape; false when it has none.
bool boundsOf(const ColliderEntry& collider, Vec3& min, Vec3& max);
// The first collider `shape` meets moving from `from` to `to` (rotation
// `rotation`); hits it is moving away from do not count.
bool sweep(PhysicsWorld& physics, const btConvexShape& shape, Quat rotation, Vec3 from, Vec3 to,
           const QueryFilter& filter, QueryHit& hit);
// Colliders overlapping `shape` at `pose`, in the order they were added.
std::vector<ColliderEntry*> overlapping(PhysicsWorld& physics, const btCollisionShape& shape, const Pose& pose,
                                        const QueryFilter& filter);
// How far and which way `shape` at `pose` must move to leave what it overlaps
// (the deepest overlap), or nothing.
struct Push {
  Vec3 normal;
  float depth = 0;
};
bool deepestOverlap(PhysicsWorld& physics, const btCollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                    Push& push);

RaycastHit toRaycastHit(const QueryHit& hit);
// How far a query from `origin` can go before it has left everything in the world.
float worldReach(PhysicsWorld& physics, Vec3 origin);

}  // namespace sea
