// Character joints: the component's fields and lifecycle, and the Bullet
// constraints (cone-twist or hinge) the physics service keeps for them while
// both bodies are in the world.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace sea {

namespace {

// The joint's frame in the world: at the anchor, with the joint's axis as
// the twist axis of a cone-twist constraint (X) or the hinge axis (Z).
btTransform worldFrame(const CharacterJoint& j) {
  const Transform& t = j.transform();
  Vec3 axis = t.transformDirection(j.axis);
  // An axis of no length gives no direction to turn towards, so the object's own X stands in.
  if (axis.length() < 1e-6f) axis = t.transformDirection({1, 0, 0});
  // Turns Bullet's fixed axis onto the joint's: for a hinge about world up, Z is carried onto Y.
  const Quat turn = Quat::fromToRotation(j.hinge ? Vec3{0, 0, 1} : Vec3{1, 0, 0}, axis.normalized());
  return Pose{t.transformPoint(j.anchor), turn}.toBt();
}

}  // namespace

void PhysicsWorld::addJoint(CharacterJoint& j) {
  // A second call for a registered joint changes nothing.
  if (j.entry_) return;
  auto entry = std::make_unique<JointEntry>(nextId_++, j);
  j.entry_ = entry.get();
  joints_.push_back(std::move(entry));
}

void PhysicsWorld::removeJoint(CharacterJoint& j) {
  JointEntry* e = j.entry_;
  if (!e) return;
  j.entry_ = nullptr;
  // The constraint has to leave the world before the erase below frees its entry.
  dropJoint(*e);
  std::erase_if(joints_, [e](const auto& x) { return x.get() == e; });
}

// Removes the constraint from the world before freeing it. The measured frames stay in the entry,
// so makeJoint can restore the same joint later.
void PhysicsWorld::dropJoint(JointEntry& j) {
  if (j.constraint) world_->removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.a = j.b = nullptr;
}

// A Bullet constraint refers to both of its bodies, so this must run before b's Bullet object is
// freed.
void PhysicsWorld::dropJointsOf(const BodyEntry& b) {
  for (auto& j : joints_)
    if (j->a == &b || j->b == &b) dropJoint(*j);
}

// Makes the next makeJoint measure the frames afresh from where the bodies then are.
void PhysicsWorld::forgetJointFrames(const Rigidbody& rb) {
  for (auto& j : joints_)
    if (j->framedA == &rb || j->framedB == &rb) j->framedA = j->framedB = nullptr;
}

void PhysicsWorld::updateJoints() {
  for (auto& j : joints_) {
    const CharacterJoint& c = *j->component;
    const Rigidbody* own = c.object().getComponent<Rigidbody>();
    BodyEntry* a = own ? liveBody(*own) : nullptr;
    const Rigidbody* other = c.connectedBody.get();
    BodyEntry* b = other ? liveBody(*other) : nullptr;
    if (!a || !b || a == b) {
      dropJoint(*j);
      // Only a missing Rigidbody on the joint's own object or a joint to itself is reported, once
      // per entry. An unset or not yet live partner is simply tried again on the next call.
      if ((!own || (a && a == b)) && !j->warned) {
        j->warned = true;
        log().write(LogLevel::Error,
                    c.Component::describe() + ": a joint needs a Rigidbody on its object and another one to join");
      }
      continue;
    }
    // Limits, anchor and enableCollision are read when a constraint is made, so changing them
    // leaves an existing one as it is.
    if (j->constraint && j->a == a && j->b == b && j->hinge == c.hinge) continue;
    dropJoint(*j);
    makeJoint(*j, *a, *b);
  }
}

void PhysicsWorld::makeJoint(JointEntry& j, BodyEntry& a, BodyEntry& b) {
  const CharacterJoint& c = *j.component;
  // Frames are measured once per pair of bodies and kind. A joint remade after its bodies have
  // moved thus keeps its first rest pose.
  if (j.framedA != a.component || j.framedB != b.component || j.hinge != c.hinge) {
    const btTransform world = worldFrame(c);
    // The same world frame seen from each body: with an unrotated body at (0, 1, 0) and the anchor
    // at (0, 3, 0), the origin becomes (0, 2, 0).
    j.frameA = a.rigid()->getWorldTransform().inverse() * world;
    j.frameB = b.rigid()->getWorldTransform().inverse() * world;
    j.framedA = a.component;
    j.framedB = b.component;
    j.hinge = c.hinge;
  }
  if (c.hinge) {
    auto hinge = std::make_unique<btHingeConstraint>(*a.rigid(), *b.rigid(), j.frameA, j.frameB);
    hinge->setLimit(c.lowLimit * kDeg2Rad, c.highLimit * kDeg2Rad);
    j.constraint = std::move(hinge);
  } else {
    auto cone = std::make_unique<btConeTwistConstraint>(*a.rigid(), *b.rigid(), j.frameA, j.frameB);
    // Out-of-range angles are clamped, so 200 degrees becomes pi. One value serves both swing axes
    // and makes the cone round.
    const float swing = std::clamp(c.swingLimit, 0.0f, 180.0f) * kDeg2Rad;
    cone->setLimit(swing, swing, std::clamp(c.twistLimit, 0.0f, 180.0f) * kDeg2Rad);
    j.constraint = std::move(cone);
  }
  // Bullet's second argument switches collisions between the joined bodies off, hence the
  // negation.
  world_->addConstraint(j.constraint.get(), !c.enableCollision);
  j.a = &a;
  j.b = &b;
  // A sleeping body would not react to its new joint; kinematic ones never sleep.
  if (!a.kinematic) a.rigid()->activate(true);
  if (!b.kinematic) b.rigid()->activate(true);
}

// ---- the component ----

void CharacterJoint::onEnable() { Engine::current().physics().addJoint(*this); }
// The measured frames go with the entry, so enabling the joint again measures them anew.
void CharacterJoint::onDisable() { Engine::current().physics().removeJoint(*this); }
// An enabled joint still reports false while either body is not live.
bool CharacterJoint::isConnected() const { return entry_ && entry_->constraint; }

void CharacterJoint::describe(TypeInfo<CharacterJoint>& t) {
  t.field("connectedBody", &CharacterJoint::connectedBody);
  t.field("anchor", &CharacterJoint::anchor);
  t.field("axis", &CharacterJoint::axis);
  t.field("hinge", &CharacterJoint::hinge);
  t.field("twistLimit", &CharacterJoint::twistLimit);
  t.field("swingLimit", &CharacterJoint::swingLimit);
  t.field("lowLimit", &CharacterJoint::lowLimit);
  t.field("highLimit", &CharacterJoint::highLimit);
  t.field("enableCollision", &CharacterJoint::enableCollision);
}

SEA_REGISTER(CharacterJoint);

}  // namespace sea
