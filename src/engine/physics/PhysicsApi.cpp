// What scripts call on `Physics`: gravity, the layer collision matrix and
// the world queries, and the accessors of Collision.
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsQueries.h"

namespace sea {

namespace {

PhysicsWorld& physics() { return Engine::current().physics(); }

// Only Include lets triggers through. The filter's other members keep their defaults, so the layer
// mask decides rather than the collision matrix.
QueryFilter filterOf(uint32_t layerMask, TriggerQuery triggers) {
  QueryFilter f;
  f.layerMask = layerMask;
  f.triggers = triggers == TriggerQuery::Include;
  return f;
}

}  // namespace

SceneObject& Collision::object() const { return collider->object(); }
Transform& Collision::transform() const { return collider->transform(); }

Vec3 Physics::gravity() { return physics().gravity(); }
void Physics::setGravity(Vec3 g) { physics().setGravity(g); }

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  physics().setIgnoreLayers(layerA, layerB, ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
  // Layers are 0 to 31, one for each bit of a 32-bit mask. A number outside that, such as 32,
  // counts as not ignored and is not passed on.
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return physics().ignoresLayers(layerA, layerB);
}

// `hit` is written only when something was met; after a false return it holds what the caller put
// there.
bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
  auto hits = castRay(physics(), ray.origin, ray.direction.normalized(), maxDistance, filterOf(layerMask, triggers), true);
  if (hits.empty()) return false;
  hit = toRaycastHit(hits.front());
  return true;
}

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      TriggerQuery triggers) {
  return raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
  RaycastHit ignored;
  return raycast(Ray{origin, direction}, ignored, maxDistance, layerMask, triggers);
}

// Each collider appears at most once, at its nearest hit, and castRay has already sorted the hits
// by distance.
std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            TriggerQuery triggers) {
  std::vector<RaycastHit> out;
  for (const QueryHit& h :
       castRay(physics(), ray.origin, ray.direction.normalized(), maxDistance, filterOf(layerMask, triggers), false))
    out.push_back(toRaycastHit(h));
  return out;
}

bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                         TriggerQuery triggers) {
  PhysicsWorld& p = physics();
  const Vec3 dir = ray.direction.normalized();
  // The negated comparison also refuses a radius that is NaN, which `radius <= 0` would let
  // through.
  if (!(radius > 0) || dir == Vec3::zero()) return false;
  // An infinite maxDistance is cut to a finite length here, because sweep refuses an end point
  // that is not finite. The radius is added since the sphere can touch things its centre never
  // reaches.
  const float length = std::min(maxDistance, worldReach(p, ray.origin) + radius);
  btSphereShape sphere(radius);
  QueryHit found;
  if (!sweep(p, sphere, Quat::identity(), ray.origin, ray.origin + dir * length, filterOf(layerMask, triggers), found))
    return false;
  // The distance reported is how far the sphere's centre travelled before touching, not the
  // distance from the origin to the contact point.
  hit = toRaycastHit(found);
  return true;
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, uint32_t layerMask, TriggerQuery triggers) {
  std::vector<Collider*> out;
  if (!(radius > 0)) return out;
  btSphereShape sphere(radius);
  // The colliders come in order of their ids, so the result does not depend on the order in which
  // Bullet finds them.
  for (ColliderEntry* c : overlapping(physics(), sphere, {center, Quat::identity()}, filterOf(layerMask, triggers)))
    out.push_back(c->component);
  return out;
}

void Physics::syncTransforms() { physics().syncTransforms(); }

}  // namespace sea
