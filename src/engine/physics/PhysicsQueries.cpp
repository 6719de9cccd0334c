// Rays, sweeps and overlaps against the Bullet world, mapped back to the
// game's colliders and filtered by layer, triggers and the collision matrix.
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace sea {

namespace {

// Rays longer than this are cast again near each hit, so that a long ray
// measures its hits as exactly as a short one.
constexpr float kRefineBeyond = 20;
// How far the second cast reaches to either side of the first answer: a hit at 50 is cast again
// from 49 to 51.
constexpr float kRefineSpan = 1;
// Bullet's GJK ray cast meets convex shapes exactly; its default does not.
constexpr unsigned kExactRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The layer a collider meets others with: a body's solids use the body's.
int collisionLayer(const ColliderEntry& c) {
  // Riders, static colliders and characters have their own collision objects and so use their own
  // layer.
  return c.placement == ColliderEntry::Placement::Solid && c.body ? c.body->layer : c.layer;
}

// An object counts as under itself, so ignoring a tree ignores its root too.
bool under(const SceneObject& obj, const SceneObject& root) {
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

bool accepts(const PhysicsWorld& w, const QueryFilter& f, const ColliderEntry& c) {
  if (f.ignore == &c || (c.trigger && !f.triggers)) return false;
  if (f.ignoreTree && under(c.component->object(), *f.ignoreTree)) return false;
  // With collidesWithLayer set, the matrix alone decides and layerMask is not looked at.
  if (f.collidesWithLayer >= 0) return !w.ignoresLayers(f.collidesWithLayer, collisionLayer(c));
  // The mask tests the collider's own layer, even for a solid that collides with its body's layer.
  // A mask of 5 (binary 101) accepts layers 0 and 2 and refuses layer 1.
  return (f.layerMask >> c.layer) & 1u;
}

// Whether anything of this collision object may pass (a body's colliders are
// then looked at one by one).
bool admits(const PhysicsWorld& w, const QueryFilter& f, const btCollisionObject* o) {
  const Actor* a = actorOf(o);
  if (!a || a == f.ignore) return false;
  if (a->kind == Actor::Kind::Collider) return accepts(w, f, static_cast<const ColliderEntry&>(*a));
  // The matrix can rule out a body as a whole, since its solids all meet others with the body's
  // layer. Mask, triggers and ignored objects differ between its colliders, so the collectors test
  // those with accepts at each hit.
  return f.collidesWithLayer < 0 || !w.ignoresLayers(f.collidesWithLayer, a->layer);
}

Vec3 worldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
  // A normal in the object's own space only needs the object's rotation, not its position.
  return toVec(inWorld ? n : o->getWorldTransform().getBasis() * n).normalized();
}

// For a compound, Bullet puts the child's index in the triangle field; -1 says that no part was
// named.
int shapeIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  struct Hit {
    ColliderEntry* collider;
    float fraction;
    Vec3 normal;
  };
  RayCollector(const PhysicsWorld& w, const QueryFilter& f, bool nearest) : world_(w), filter_(f), nearest_(nearest) {
    m_flags = kExactRays;
  }

  // This replaces Bullet's own test of groups and masks, so the filter and the collision matrix
  // are what count.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return admits(world_, filter_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderEntry* c = colliderAt(r.m_collisionObject, shapeIndex(r.m_localShapeInfo));
    // Bullet meets a rounded shape (a capsule's ends, a sphere) at once from
    // a start inside its rounding; a ray that starts inside a collider does
    // not hit it.
    if (!c || !(r.m_hitFraction > 0) || !accepts(world_, filter_, *c)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    const Hit hit{c, r.m_hitFraction, worldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace)};
    // A collider can be reported several times, for instance once per triangle of a mesh. Reports
    // at 0.6 and then 0.4 leave one hit at 0.4.
    auto same = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.collider == c; });
    if (same == hits.end()) hits.push_back(hit);
    else if (hit.fraction < same->fraction) *same = hit;
    // Shortening the ray lets Bullet skip what lies farther away. When all hits are wanted the
    // fraction stays at its start value, so nothing is cut off.
    if (nearest_) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }
  std::vector<Hit> hits;

 private:
  const PhysicsWorld& world_;
  const QueryFilter& filter_;
  bool nearest_;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const PhysicsWorld& w, const QueryFilter& f, Vec3 dir) : world_(w), filter_(f), dir_(dir) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return admits(world_, filter_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    ColliderEntry* c = colliderAt(r.m_hitCollisionObject, shapeIndex(r.m_localShapeInfo));
    if (!c || !accepts(world_, filter_, *c)) return m_closestHitFraction;
    const Vec3 n = worldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    // The normal of a surface being approached points against the motion. A shape sliding along a
    // floor has a dot product of 0 with the floor's normal, so the floor does not stop it.
    if (dot(n, dir_) >= 0) return m_closestHitFraction;  // moving away from it
    // The first hit is taken whatever its fraction: the closest fraction starts at 1, and a hit
    // exactly at the end of the sweep would fail the comparison.
    if (!best || r.m_hitFraction < m_closestHitFraction) {
      best = c;
      normal = n;
      point = toVec(r.m_hitPointLocal);  // Bullet gives it in world space
      m_closestHitFraction = r.m_hitFraction;
    }
    return m_closestHitFraction;
  }
  ColliderEntry* best = nullptr;
  Vec3 normal, point;

 private:
  const PhysicsWorld& world_;
  const QueryFilter& filter_;
  Vec3 dir_;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const PhysicsWorld& w, const QueryFilter& f, const btCollisionObject& probe)
      : world_(w), filter_(f), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return admits(world_, filter_, static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points where the shapes are near but still apart; their distance is
    // positive. Exactly 0 counts as touching.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the probe as either of the two objects, so the collider found is on the
    // other side.
    const bool probeFirst = w0->getCollisionObject() == &probe_;
    ColliderEntry* c = probeFirst ? colliderAt(w1->getCollisionObject(), index1)
                                  : colliderAt(w0->getCollisionObject(), index0);
    if (!c || !accepts(world_, filter_, *c)) return 0;
    // Two shapes usually meet in several points, but the collider is listed once.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    if (-cp.getDistance() > deepest.depth) {
      // The normal on B points from B to A: towards the probe when it is A.
      deepest = {toVec(probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB), -cp.getDistance()};
    }
    return 0;
  }
  std::vector<ColliderEntry*> found;
  Push deepest;

 private:
  const PhysicsWorld& world_;
  const QueryFilter& filter_;
  const btCollisionObject& probe_;
};

// The shape and world transform of one collider as Bullet holds it.
struct Geometry {
  // Borrowed from the entry or its body; a Geometry must not outlive a rebuild of either.
  btCollisionObject* object = nullptr;
  const btCollisionShape* shape = nullptr;
  btTransform transform;
};

bool geometryOf(const ColliderEntry& c, Geometry& g) {
  if (!c.hasShape) return false;
  if (c.object) {
    g = {c.object.get(), c.object->getCollisionShape(), c.object->getWorldTransform()};
    return true;
  }
  // A solid has no object of its own and is found through its body's shape.
  if (c.placement != ColliderEntry::Placement::Solid || !c.body || !c.body->object) return false;
  btCollisionObject* body = c.body->object.get();
  const btCollisionShape* top = body->getCollisionShape();
  // Without a compound the body's shape is this collider's shape, already in the body's frame.
  if (!c.body->compound) {
    g = {body, top, body->getWorldTransform()};
    return true;
  }
  auto* compound = static_cast<const btCompoundShape*>(top);
  if (c.child < 0 || c.child >= compound->getNumChildShapes()) return false;
  // The child's pose is relative to the body: an unrotated body at (10, 0, 0) with a child at (0,
  // 2, 0) puts the shape at (10, 2, 0).
  g = {body, compound->getChildShape(c.child), body->getWorldTransform() * compound->getChildTransform(c.child)};
  return true;
}

}  // namespace

float worldReach(PhysicsWorld& physics, Vec3 origin) {
  // Pending changes go in first, so that the broadphase box covers them.
  physics.ensureStructure();
  btVector3 min, max;
  physics.bullet().getBroadphase()->getBroadphaseAabb(min, max);
  const Vec3 lo = toVec(min), hi = toVec(max);
  const Vec3 far{std::max(std::fabs(origin.x - lo.x), std::fabs(hi.x - origin.x)),
                 std::max(std::fabs(origin.y - lo.y), std::fabs(hi.y - origin.y)),
                 std::max(std::fabs(origin.z - lo.z), std::fabs(hi.z - origin.z))};
  // The distance to the farthest corner of the broadphase box, with 1 to spare; a longer ray could
  // meet nothing more. From the centre of a box reaching 3, 4 and 12 along the axes, that is 13 +
  // 1 = 14.
  return far.length() + 1;
}

namespace {

// A collision object outside the world standing for a query shape.
void placeProbe(btCollisionObject& probe, const btCollisionShape& shape, const Pose& pose) {
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(pose.toBt());
}

}  // namespace

std::vector<QueryHit> castRay(PhysicsWorld& physics, Vec3 origin, Vec3 dir, float maxDistance, const QueryFilter& filter,
                              bool nearestOnly) {
  std::vector<QueryHit> out;
  // The negated comparison refuses a NaN distance as well. An infinite one is accepted and cut by
  // worldReach below.
  if (!(maxDistance > 0) || !finite(origin) || !finite(dir) || dir == Vec3::zero()) return out;
  physics.ensureStructure();
  const float length = std::min(maxDistance, worldReach(physics, origin));
  RayCollector collector(physics, filter, nearestOnly);
  physics.bullet().rayTest(toBt(origin), toBt(origin + dir * length), collector);
  for (const RayCollector::Hit& h : collector.hits) {
    // Fractions become distances by the length alone, which holds only if `dir` has length 1.
    QueryHit hit{h.collider, h.fraction * length, origin + dir * (h.fraction * length), h.normal};
    if (length > kRefineBeyond) {
      // Near the origin the start is held at 0, so a hit at 0.5 is cast again from 0 to 1.5. If
      // the second cast misses, the first answer stands.
      const float start = std::max(0.0f, hit.distance - kRefineSpan);
      QueryHit fine;
      if (castRayAt(*h.collider, origin + dir * start, dir, hit.distance + kRefineSpan - start, fine)) {
        hit.distance = start + fine.distance;
        hit.point = origin + dir * hit.distance;
        hit.normal = fine.normal;
      }
    }
    out.push_back(hit);
  }
  std::sort(out.begin(), out.end(), [](const QueryHit& a, const QueryHit& b) {
    // Equal distances are ordered by id, so the same scene gives the same order every time.
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id < b.collider->id;
  });
  // Even the nearest-only cast can collect several hits, because Bullet may report a far collider
  // before a nearer one.
  if (nearestOnly && out.size() > 1) out.resize(1);
  return out;
}

namespace {

// A ray against a box, by its three pairs of faces: where it enters, and the
// face it enters by. Like Bullet's cast, a ray that starts inside the box
// does not meet it. False when it misses within `maxDistance`.
bool rayMeetsBox(const btBoxShape& box, const btTransform& frame, const btVector3& origin, const btVector3& dir,
                 btScalar maxDistance, btScalar& distance, btVector3& normal) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 o = frame.invXform(origin);
  // The transpose of a rotation is its inverse, so this turns the ray into the box's axes without
  // changing its length.
  const btVector3 d = frame.getBasis().transpose() * dir;
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to a pair of faces would divide by almost zero. It misses if it runs outside
    // them; otherwise this axis sets no limit.
    if (btFabs(d[axis]) < SIMD_EPSILON) {
      if (btFabs(o[axis]) > half[axis]) return false;
      continue;
    }
    // With a half extent of 1, a start at -5 and a direction of 1, the ray is between these faces
    // from 4 to 6.
    btScalar near = (-half[axis] - o[axis]) / d[axis], far = (half[axis] - o[axis]) / d[axis];
    if (near > far) std::swap(near, far);
    // The ray is inside the box only once it has passed all three pairs, so the latest entry
    // decides the distance and the face.
    if (near > enter) {
      enter = near;
      enterAxis = axis;
    }
    leave = std::min(leave, far);
  }
  // A negative entry means the ray starts inside the box or the box lies behind it. An entry after
  // the first exit means it passes by.
  if (enterAxis < 0 || enter < 0 || enter > leave || enter > maxDistance) return false;
  btVector3 local(0, 0, 0);
  // The normal faces the ray: moving towards positive, it enters by the negative face.
  local[enterAxis] = d[enterAxis] > 0 ? -1 : 1;
  distance = enter;
  normal = frame.getBasis() * local;
  return true;
}

}  // namespace

bool castRayAt(ColliderEntry& collider, Vec3 origin, Vec3 dir, float maxDistance, QueryHit& hit) {
  Geometry g;
  if (!(maxDistance > 0) || !geometryOf(collider, g)) return false;
  if (g.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    btScalar distance;
    btVector3 normal;
    if (!rayMeetsBox(*static_cast<const btBoxShape*>(g.shape), g.transform, toBt(origin), toBt(dir), maxDistance,
                     distance, normal))
      return false;
    hit = {&collider, float(distance), origin + dir * float(distance), toVec(normal).normalized()};
    return true;
  }
  const btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  result.m_flags = kExactRays;
  // The cast goes straight to this one shape, so neither the broadphase nor other children of the
  // same body play a part.
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), g.object, g.shape, g.transform, result);
  if (!result.hasHit() || !(result.m_closestHitFraction > 0)) return false;  // started inside, as above
  const float distance = result.m_closestHitFraction * maxDistance;
  hit = {&collider, distance, origin + dir * distance, toVec(result.m_hitNormalWorld).normalized()};
  return true;
}

bool boundsOf(const ColliderEntry& collider, Vec3& min, Vec3& max) {
  Geometry g;
  if (!geometryOf(collider, g)) return false;
  btVector3 lo, hi;
  // The box is aligned with the world's axes, so it grows when a long collider is turned at an
  // angle.
  g.shape->getAabb(g.transform, lo, hi);
  min = toVec(lo);
  max = toVec(hi);
  return true;
}

bool sweep(PhysicsWorld& physics, const btConvexShape& shape, Quat rotation, Vec3 from, Vec3 to,
           const QueryFilter& filter, QueryHit& hit) {
  physics.ensureStructure();
  const Vec3 delta = to - from;
  const float length = delta.length();
  // This has to come before the division by the length below; it also catches a NaN length.
  if (!(length > 0) || !finite(from) || !finite(to)) return false;
  SweepCollector collector(physics, filter, delta / length);
  const btQuaternion q = toBt(rotation);
  // Both ends have the same rotation, so the shape moves without turning.
  physics.bullet().convexSweepTest(&shape, btTransform(q, toBt(from)), btTransform(q, toBt(to)), collector);
  if (!collector.best) return false;
  // The distance is that of the shape's own travel: a fraction of 0.25 on a sweep of 8 gives 2.
  hit = {collector.best, collector.m_closestHitFraction * length, collector.point, collector.normal};
  return true;
}

std::vector<ColliderEntry*> overlapping(PhysicsWorld& physics, const btCollisionShape& shape, const Pose& pose,
                                        const QueryFilter& filter) {
  physics.ensureStructure();
  // The probe is never added to the world and has no Actor, and it lasts only for this call.
  btCollisionObject probe;
  placeProbe(probe, shape, pose);
  OverlapCollector collector(physics, filter, probe);
  physics.bullet().contactTest(&probe, collector);
  std::sort(collector.found.begin(), collector.found.end(),
            [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
  return collector.found;
}

bool deepestOverlap(PhysicsWorld& physics, const btCollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                    Push& push) {
  physics.ensureStructure();
  btCollisionObject probe;
  placeProbe(probe, shape, pose);
  OverlapCollector collector(physics, filter, probe);
  physics.bullet().contactTest(&probe, collector);
  // A shape that merely touches has a depth of 0 and needs no push, although overlapping would
  // list its collider.
  if (collector.deepest.depth <= 0) return false;
  push = collector.deepest;
  return true;
}

RaycastHit toRaycastHit(const QueryHit& hit) {
  // The rigidbody is null for a collider without a body.
  return {hit.point, hit.normal, hit.distance, hit.collider->component,
          hit.collider->body ? hit.collider->body->component : nullptr};
}

}  // namespace sea
