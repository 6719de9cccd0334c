// The built-in physics kinds: their registered fields, their lifecycle in
// the physics service, and what Rigidbody and the colliders do for scripts.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsQueries.h"

namespace sea {

namespace {

PhysicsWorld& physics() { return Engine::current().physics(); }

Value vec(Vec3 v) { return FieldCodec<Vec3>::write(v); }

// The six single-axis names have to stay first: the codec's write goes through exactly those
// entries, while read accepts all nine.
constexpr std::array<std::pair<std::string_view, RigidbodyConstraints>, 9> kConstraintNames{{
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
}};

}  // namespace

// ---- Rigidbody ----

void Rigidbody::onEnable() { physics().addBody(*this); }
void Rigidbody::onDisable() { physics().removeBody(*this); }

Vec3 Rigidbody::velocity() const {
  BodyEntry* e = physics().liveBody(*this);
  // While the body is not live, velocity_ stands in for Bullet's value, and setVelocity writes to
  // the same field.
  return e ? toVec(e->rigid()->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  BodyEntry* e = physics().liveBody(*this);
  if (!e) {
    velocity_ = v;
  } else if (!e->kinematic) {
    // setLinearVelocity does not apply the linear factor itself, so it is multiplied in to keep
    // frozen axes still: with a factor of (1, 0, 1), a velocity of (3, 4, 5) becomes (3, 0, 5). On
    // a live kinematic body the call is dropped, not stored.
    e->rigid()->setLinearVelocity(toBt(v) * e->rigid()->getLinearFactor());
    // Setting a velocity does not wake a sleeping body, and a sleeping body is not moved.
    e->rigid()->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  BodyEntry* e = physics().liveBody(*this);
  return e ? toVec(e->rigid()->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  BodyEntry* e = physics().liveBody(*this);
  if (!e) {
    angularVelocity_ = w;
  } else if (!e->kinematic) {
    // As with the linear velocity, the factor removes the frozen axes before Bullet gets the
    // value.
    e->rigid()->setAngularVelocity(toBt(w) * e->rigid()->getAngularFactor());
    e->rigid()->activate(true);
  }
}

Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
  BodyEntry* e = physics().liveBody(*this);
  // The speed of a turning point is v + w × r, with r taken from the transform's position. With w
  // = (0, 0, 2) and r = (1, 0, 0), the turning adds (0, 2, 0).
  if (!e) return velocity_ + cross(angularVelocity_, worldPoint - transform().position());
  const btRigidBody& body = *e->rigid();
  // Despite its name, Bullet's function wants the offset from the centre of mass in world axes,
  // not a point in the body's space.
  return toVec(body.getVelocityInLocalPoint(toBt(worldPoint) - body.getCenterOfMassPosition()));
}

Vec3 Rigidbody::position() const {
  BodyEntry* e = physics().liveBody(*this);
  // While the body is live its pose is read from Bullet, which can differ from the transform's.
  return e ? toVec(e->rigid()->getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
  BodyEntry* e = physics().liveBody(*this);
  return e ? toQuat(e->rigid()->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  BodyEntry* e = physics().liveBody(*this);
  // A force on a body that is kinematic or not live is lost; it is not kept until the body can
  // take it.
  if (!e || e->kinematic) return;
  btRigidBody& body = *e->rigid();
  body.activate(true);
  switch (mode) {
    case ForceMode::Force: body.applyCentralForce(toBt(force)); break;
    // Accelerations are summed in the entry for the next step, without the mass: two calls with
    // (0, 1, 0) leave (0, 2, 0).
    case ForceMode::Acceleration: e->acceleration += force; break;
    case ForceMode::Impulse: body.applyCentralImpulse(toBt(force)); break;
    case ForceMode::VelocityChange:
      // The velocity is set directly, so the linear factor has to be applied here. The force and
      // impulse calls above apply it inside Bullet.
      body.setLinearVelocity(body.getLinearVelocity() + toBt(force) * body.getLinearFactor());
      break;
  }
}

// The force is given in the body's own axes and turned into world axes with the rotation it has
// now; later turning does not change it.
void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) { addForce(rotation() * force, mode); }

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  BodyEntry* e = physics().liveBody(*this);
  if (!e || e->kinematic) return;
  btRigidBody& body = *e->rigid();
  body.activate(true);
  switch (mode) {
    case ForceMode::Force: body.applyTorque(toBt(torque)); break;
    // This is kept apart from the linear sum, and like it does not depend on how heavy or how wide
    // the body is.
    case ForceMode::Acceleration: e->angularAcceleration += torque; break;
    case ForceMode::Impulse: body.applyTorqueImpulse(toBt(torque)); break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + toBt(torque) * body.getAngularFactor());
      break;
  }
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  BodyEntry* e = physics().liveBody(*this);
  if (!e || e->kinematic) return;
  btRigidBody& body = *e->rigid();
  body.activate(true);
  // Bullet takes the place of a force as an offset from the centre of mass in world axes. Passing
  // the world point itself would give a torque that grows with the distance from the world's
  // origin.
  const btVector3 arm = toBt(worldPoint) - body.getCenterOfMassPosition();
  const float mass = e->mass;
  switch (mode) {
    case ForceMode::Force: body.applyForce(toBt(force), arm); break;
    // An off-centre push must turn the body too, so it cannot go into the entry's acceleration
    // sum. It becomes a force instead: with mass 4, an acceleration of 3 is a force of 12, and 12
    // / 4 gives 3 back.
    case ForceMode::Acceleration: body.applyForce(toBt(force * mass), arm); break;
    case ForceMode::Impulse: body.applyImpulse(toBt(force), arm); break;
    // The same conversion for an impulse: mass times the wanted change of velocity.
    case ForceMode::VelocityChange: body.applyImpulse(toBt(force * mass), arm); break;
  }
}

void Rigidbody::movePosition(Vec3 p) {
  // On a live body this is a request for the next step, and a later call before that step replaces
  // it. Otherwise the transform moves at once.
  if (BodyEntry* e = physics().liveBody(*this)) e->movePosition = p;
  else transform().setPosition(p);
}

void Rigidbody::moveRotation(Quat r) {
  // Kept apart from movePosition, so either can be requested without the other.
  if (BodyEntry* e = physics().liveBody(*this)) e->moveRotation = r;
  else transform().setRotation(r);
}

bool Rigidbody::isSleeping() const {
  BodyEntry* e = physics().liveBody(*this);
  return e && e->rigid()->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
  BodyEntry* e = physics().liveBody(*this);
  if (!e || e->kinematic) return;
  // The velocities are cleared first, or the body would go on with its old motion when it is
  // woken.
  e->rigid()->setLinearVelocity(btVector3(0, 0, 0));
  e->rigid()->setAngularVelocity(btVector3(0, 0, 0));
  // The plain setter leaves a body alone whose state disables deactivation; the forcing one
  // changes it regardless.
  e->rigid()->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  if (BodyEntry* e = physics().liveBody(*this)) e->rigid()->activate(true);
}

void Rigidbody::inspect(Value& out) const {
  out.set("velocity", vec(velocity()));
  out.set("angularVelocity", vec(angularVelocity()));
  out.set("isKinematic", isKinematic);
  out.set("sleeping", isSleeping());
}

void Rigidbody::describe(TypeInfo<Rigidbody>& t) {
  t.field("mass", &Rigidbody::mass);
  t.field("drag", &Rigidbody::drag);
  t.field("angularDrag", &Rigidbody::angularDrag);
  t.field("useGravity", &Rigidbody::useGravity);
  t.field("isKinematic", &Rigidbody::isKinematic);
  t.field("constraints", &Rigidbody::constraints);
  t.field("sleepThreshold", &Rigidbody::sleepThreshold);
}

bool FieldCodec<RigidbodyConstraints>::read(const Value& v, RigidbodyConstraints& out, RefResolver&,
                                            std::string& why) {
  // An integer is taken as the combined flags themselves. `out` is written only on success, here
  // and for a list.
  if (v.isInt()) {
    if (v.asInt() < 0 || v.asInt() > int(RigidbodyConstraints::FreezeAll)) {
      why = "constraints must be 0 … 63, got " + std::to_string(v.asInt());
      return false;
    }
    out = RigidbodyConstraints(v.asInt());
    return true;
  }
  if (!v.isList()) return codec_detail::wrongKind(v, "list of constraint names", why);
  // The flags are gathered in a local, so an unknown name late in the list leaves `out` as it was.
  // An empty list gives None, and repeated or overlapping names do no harm because they are
  // combined as bits.
  RigidbodyConstraints all = RigidbodyConstraints::None;
  for (const Value& item : v.asList()) {
    if (!item.isString()) return codec_detail::wrongKind(item, "constraint name", why);
    auto known = std::find_if(kConstraintNames.begin(), kConstraintNames.end(),
                              [&](const auto& entry) { return entry.first == item.asString(); });
    if (known == kConstraintNames.end()) {
      why = "unknown constraint '" + item.asString() + "' (FreezePositionX … FreezeRotationZ, FreezePosition, " +
            "FreezeRotation, FreezeAll)";
      return false;
    }
    all = all | known->second;
  }
  out = all;
  return true;
}

Value FieldCodec<RigidbodyConstraints>::write(RigidbodyConstraints c) {
  Value::List names;
  // Only the single-axis names are written, so a set that was read as a combined name comes out
  // axis by axis.
  for (size_t i = 0; i < 6; ++i)
    if (has(c, kConstraintNames[i].second)) names.emplace_back(std::string(kConstraintNames[i].first));
  return names;
}

// ---- colliders ----

bool ColliderShape::operator==(const ColliderShape& o) const {
  // The vertices and indices are compared as pointers, so the cost does not grow with the mesh.
  // New contents show through the counts or meshVersion.
  return kind == o.kind && center == o.center && size == o.size && radius == o.radius && height == o.height &&
         axis == o.axis && vertices == o.vertices && indices == o.indices && vertexCount == o.vertexCount &&
         indexCount == o.indexCount && meshVersion == o.meshVersion;
}

void Collider::onEnable() { physics().addCollider(*this); }
void Collider::onDisable() { physics().removeCollider(*this); }

Rigidbody* Collider::attachedRigidbody() const {
  ColliderEntry* e = physics().liveCollider(*this);
  // Null for a collider that is not live as well as for one that has no body, such as a static
  // one.
  return e && e->body ? e->body->component : nullptr;
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  PhysicsWorld& p = physics();
  ColliderEntry* e = p.liveCollider(*this);
  const Vec3 dir = ray.direction.normalized();
  if (!e || dir == Vec3::zero()) return false;
  QueryHit found;
  // This looks at the one collider only: no layer, trigger or matrix filter applies, so a trigger
  // can be hit too. The length is capped because an infinite one would put the ray's end at
  // infinity.
  if (!castRayAt(*e, ray.origin, dir, std::min(maxDistance, worldReach(p, ray.origin)), found)) return false;
  hit = toRaycastHit(found);
  return true;
}

Bounds Collider::bounds() const {
  ColliderEntry* e = physics().liveCollider(*this);
  Vec3 min, max;
  // A collider that is not live, or whose shape could not be built, gives default Bounds.
  if (!e || !boundsOf(*e, min, max)) return {};
  return Bounds::fromMinMax(min, max);
}

void Collider::describe(TypeInfo<Collider>& t) { t.field("isTrigger", &Collider::isTrigger); }

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

void BoxCollider::describe(TypeInfo<BoxCollider>& t) {
  t.base<Collider>();
  t.field("center", &BoxCollider::center);
  t.field("size", &BoxCollider::size);
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

void SphereCollider::describe(TypeInfo<SphereCollider>& t) {
  t.base<Collider>();
  t.field("center", &SphereCollider::center);
  t.field("radius", &SphereCollider::radius);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.axis = direction;
  return s;
}

void CapsuleCollider::describe(TypeInfo<CapsuleCollider>& t) {
  t.base<Collider>();
  t.field("center", &CapsuleCollider::center);
  t.field("radius", &CapsuleCollider::radius);
  t.field("height", &CapsuleCollider::height);
  t.field("direction", &CapsuleCollider::direction);
}

void MeshCollider::setMesh(std::vector<Vec3> positions, std::vector<int> triangleIndices) {
  vertices = std::move(positions);
  indices = std::move(triangleIndices);
  // Without the new version, replacing three vertices by three others would compare equal: the
  // vectors keep their addresses and the counts are the same.
  ++meshVersion_;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = convex ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh;
  // The shape points into this component's own vectors and copies nothing, so it must not be read
  // after the component is gone.
  s.vertices = &vertices;
  s.indices = &indices;
  s.vertexCount = vertices.size();
  s.indexCount = indices.size();
  s.meshVersion = meshVersion_;
  return s;
}

void MeshCollider::describe(TypeInfo<MeshCollider>& t) {
  t.base<Collider>();
  t.field("convex", &MeshCollider::convex);
  t.field("vertices", &MeshCollider::vertices);
  t.field("indices", &MeshCollider::indices);
}

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  // The axis is fixed here, whereas a CapsuleCollider takes it from its direction field.
  s.axis = 1;
  return s;
}

void CharacterController::inspect(Value& out) const {
  out.set("isGrounded", isGrounded());
  out.set("velocity", vec(velocity_));
  out.set("collisionFlags", int(flags_));
}

void CharacterController::describe(TypeInfo<CharacterController>& t) {
  t.base<Collider>();
  t.field("center", &CharacterController::center);
  t.field("height", &CharacterController::height);
  t.field("radius", &CharacterController::radius);
  t.field("stepOffset", &CharacterController::stepOffset);
  t.field("slopeLimit", &CharacterController::slopeLimit);
  t.field("skinWidth", &CharacterController::skinWidth);
}

SEA_REGISTER(Rigidbody);
SEA_REGISTER(BoxCollider);
SEA_REGISTER(SphereCollider);
SEA_REGISTER(CapsuleCollider);
SEA_REGISTER(MeshCollider);
SEA_REGISTER(CharacterController);

}  // namespace sea
