// Building the Bullet side of bodies and colliders: a body's shape from its
// solid colliders, a collider's own collision object, and a body's mass,
// kind and other settings from its Rigidbody.
#include <algorithm>

#include "engine/core/shell/Log.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsWorld.h"

namespace sea {

namespace {

// Floor for a body's mass. Bullet takes mass 0 as immovable, so applySettings turns a zero,
// negative or NaN mass into this value and the body stays dynamic.
constexpr float kMinMass = 1e-7f;

// A body that moves more than half its thinnest size in one step is swept
// along the way with a ball as thick as it is at its thinnest, and stopped
// where the ball meets something (SweptWorld): a thin or fast body (a blade,
// a shot) meets the floor's triangles instead of passing them between two
// steps. A body without solid colliders sweeps nothing.
void sweepFastMoves(btRigidBody& body, bool hasSolids) {
  btScalar thinnest = 0;
  if (hasSolids) {
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    // A box measuring 1 x 0.1 x 0.02 gives 0.02, so threshold and ball radius both become 0.01.
    // The outer max keeps an inside-out box from giving a negative size.
    thinnest = std::max(btScalar(0), std::min({size.x(), size.y(), size.z()}));
  }
  // A threshold of 0 switches Bullet's continuous detection off for the body.
  body.setCcdMotionThreshold(thinnest * 0.5f);
  body.setCcdSweptSphereRadius(thinnest * 0.5f);
}

}  // namespace

// Makes the Bullet object with a placeholder shape and leaves it outside the world. shapeDirty
// marks the real shape as still to be built; rebuildBody does that, applies the settings and adds
// the body.
void PhysicsWorld::createBody(BodyEntry& b) {
  Rigidbody& rb = *b.component;
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, emptyShape_.get());
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  auto body = std::make_unique<btRigidBody>(info);
  // Cast to Actor* before it becomes a void pointer, because it is read back as an Actor and the
  // base may sit at another address than the entry.
  body->setUserPointer(static_cast<Actor*>(&b));
  // Without this flag, adding the body to the world would overwrite the gravity that applySettings
  // gives it.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.pose = {rb.transform().position(), rb.transform().rotation()};
  body->setWorldTransform(b.pose.toBt());
  // Bullet derives a kinematic body's velocity from the step between this transform and the
  // current one; left at the origin, it would show a false jump.
  body->setInterpolationWorldTransform(b.pose.toBt());
  b.object = std::move(body);
  b.layer = rb.object().layer();
  b.group = b.id;
  b.moves = true;
  b.shapeDirty = true;
}

void PhysicsWorld::rebuildBody(BodyEntry& b) {
  removeFromWorld(b, true);
  // Must come before the sort, whose comparison dereferences each entry.
  std::erase(b.solids, nullptr);
  // Id order makes the child numbers independent of the order in which colliders were attached.
  std::sort(b.solids.begin(), b.solids.end(), [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
  b.store.clear();
  const SceneObject& bodyObject = b.component->object();
  std::vector<btCollisionShape*> shapes;
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderEntry& s = *b.solids[i];
    s.child = int(i);
    s.builtShape = s.component->shape();
    s.builtScale = s.component->transform().lossyScale();
    s.builtLocal = poseInBody(s.component->object(), bodyObject, s.builtShape.center);
    s.layer = s.component->object().layer();
    std::string error;
    // Asks for the hull of a mesh, since Bullet's triangle mesh shapes cannot serve as moving
    // bodies.
    btCollisionShape* shape = buildShape(s.builtShape, s.builtScale, true, b.store, error);
    if (!shape) log().write(LogLevel::Error, s.component->Component::describe() + ": " + error);
    s.hasShape = shape != nullptr;
    shapes.push_back(shape ? shape : emptyShape_.get());  // keeps child i standing for solids[i]
  }
  btCollisionShape* top = emptyShape_.get();
  b.compound = false;
  // One collider lying exactly on the body's frame needs no compound. A centre of (0, 1, 0)
  // already does, because the child's offset has to be kept somewhere.
  if (shapes.size() == 1 && b.solids[0]->builtLocal == Pose{}) {
    top = shapes[0];
  } else if (!shapes.empty()) {
    auto compound = std::make_unique<btCompoundShape>(true, int(shapes.size()));
    for (size_t i = 0; i < shapes.size(); ++i) compound->addChildShape(b.solids[i]->builtLocal.toBt(), shapes[i]);
    top = compound.get();
    b.store.shapes.push_back(std::move(compound));
    b.compound = true;
  }
  // The shape has to be in place before the next two calls: one measures its box, the other
  // computes inertia from it.
  b.rigid()->setCollisionShape(top);
  sweepFastMoves(*b.rigid(), !shapes.empty());
  applySettings(b, true);
  addToWorld(b);
  b.shapeDirty = false;
}

void PhysicsWorld::buildSolo(ColliderEntry& c) {
  const bool character = c.placement == ColliderEntry::Placement::Character;
  c.builtShape = c.component->shape();
  // A character's capsule ignores the object's scale, as CharacterController::move does when it
  // sweeps with the plain radius and height.
  c.builtScale = character ? Vec3::one() : c.component->transform().lossyScale();
  std::string error;
  btCollisionShape* shape = buildShape(c.builtShape, c.builtScale, false, c.store, error);
  c.hasShape = shape != nullptr;
  if (!shape) {
    log().write(LogLevel::Error, c.component->Component::describe() + ": " + error);
    return;
  }
  std::unique_ptr<btCollisionObject> object;
  if (character) {
    auto capsule = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape));
    capsule->setCollisionFlags(capsule->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // The capsule is moved by code, so Bullet must not put it to sleep.
    capsule->forceActivationState(DISABLE_DEACTIVATION);
    object = std::move(capsule);
    c.pose = characterPose(static_cast<const CharacterController&>(*c.component));
  } else {
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    c.pose = soloPose(*c.component, c.builtShape, c.builtScale);
  }
  // Contacts with a trigger are still found, and ContactTracker reads them, but the solver pushes
  // nothing apart.
  if (c.trigger) object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  object->setUserPointer(static_cast<Actor*>(&c));
  object->setWorldTransform(c.pose.toBt());
  object->setInterpolationWorldTransform(c.pose.toBt());
  c.object = std::move(object);
  addToWorld(c);
}

// Compares the component with the values last applied, kept in the entry, and passes on just what
// changed. `rebuilt` forces everything through, as a new shape changes the inertia even at equal
// mass.
void PhysicsWorld::applySettings(BodyEntry& b, bool rebuilt) {
  Rigidbody& rb = *b.component;
  btRigidBody& body = *b.rigid();
  const float mass = rb.mass > kMinMass ? rb.mass : kMinMass;
  // A negative mass marks an entry that has had no settings yet; applied masses are at least
  // kMinMass.
  const bool first = b.mass < 0;
  if (rebuilt || mass != b.mass || rb.isKinematic != b.kinematic) {
    const bool toggled = !first && rb.isKinematic != b.kinematic;
    // Bullet sorts a body by its flags when it is added, so a change of kind takes it out first
    // and puts it back after. During rebuildBody it is already out, and the caller adds it.
    const bool readd = b.inWorld && toggled;
    if (readd) removeFromWorld(b, false);
    if (first) {
      body.setLinearVelocity(toBt(rb.velocity_));
      body.setAngularVelocity(toBt(rb.angularVelocity_));
    }
    if (toggled) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (rb.isKinematic) {
      body.setMassProps(0, btVector3(0, 0, 0));
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      btVector3 inertia(0, 0, 0);
      body.getCollisionShape()->calculateLocalInertia(mass, inertia);
      body.setMassProps(mass, inertia);
      body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      // Forced, because a body that was kinematic is in the never-sleep state, which an ordinary
      // state change does not leave. A new mass alone wakes nothing.
      if (first || toggled) body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    // Stores the clamped mass, so a component mass of 0 compares equal next time and is not
    // applied again.
    b.mass = mass;
    b.kinematic = rb.isKinematic;
    if (readd) addToWorld(b);
  }
  if (rebuilt || rb.useGravity != b.gravity) {
    b.gravity = rb.useGravity;
    body.setGravity(b.gravity ? toBt(gravity_) : btVector3(0, 0, 0));
  }
  if (rebuilt || rb.constraints != b.constraints) {
    b.constraints = rb.constraints;
    auto free = [&](RigidbodyConstraints bit) { return has(b.constraints, bit) ? 0.0f : 1.0f; };
    using C = RigidbodyConstraints;
    // A factor of 0 blocks motion along that world axis and 1 leaves it free: freezing only
    // position Y gives (1, 0, 1).
    body.setLinearFactor({free(C::FreezePositionX), free(C::FreezePositionY), free(C::FreezePositionZ)});
    body.setAngularFactor({free(C::FreezeRotationX), free(C::FreezeRotationY), free(C::FreezeRotationZ)});
  }
  if (rebuilt || rb.sleepThreshold != b.sleepThreshold) {
    // The raw value is remembered, so a negative threshold, applied as 0, does not look changed on
    // the next call.
    b.sleepThreshold = rb.sleepThreshold;
    const float t = std::max(0.0f, rb.sleepThreshold);
    body.setSleepingThresholds(t, t);
  }
}

}  // namespace sea
