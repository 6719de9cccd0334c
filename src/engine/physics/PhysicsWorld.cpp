// The physics service: the Bullet world, the records of bodies and
// colliders, placing colliders on bodies or in the world, keeping everything
// where the transforms say, and the step.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/SweptWorld.h"

namespace sea {

namespace {

// Two solid objects of which neither is a dynamic body (static colliders,
// kinematic bodies, characters) are neither pushed apart nor told of their
// contacts: nothing reads what the narrow phase would find for them.
bool touchingTellsNothing(const btCollisionObject* a, const btCollisionObject* b) {
  // Triggers are told apart by contact response: an object without it fails this test, so a
  // trigger paired with a static or kinematic object still gets through.
  return a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject() && a->hasContactResponse() &&
         b->hasContactResponse();
}

// Only pairs that can matter reach the narrow phase: something moves, the two
// are not parts of one body, their layers collide, and a trigger or a
// dynamic body is among them. (A body made kinematic or dynamic, and a
// collider made a trigger or solid, goes into the world again, so its
// pairs are looked at again.)
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& physics) : physics_(physics) {}
  // The pair cache asks when two bounding boxes begin to overlap and then keeps the pair, so a
  // later change of layer, group or flags goes unseen until the object leaves the world and comes
  // back.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const Actor* a = actorOf(o0);
    const Actor* b = actorOf(o1);
    if (!a || !b) return true;
    if (!a->moves && !b->moves) return false;
    if (touchingTellsNothing(o0, o1)) return false;
    // Group 0 means "none", so two ungrouped actors must not count as parts of one body.
    if (a->group != 0 && a->group == b->group) return false;
    return !physics_.ignoresLayers(a->layer, b->layer);
  }

 private:
  const PhysicsWorld& physics_;
};

const TypeDesc* rigidbodyType() {
  static const TypeDesc* type = &typeOf<Rigidbody>();
  return type;
}

// Takes the entry with this id out of an id-ordered list.
template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& list, uint64_t id) {
  // Binary search, so the list must be sorted by id. The id must also be in it, because the
  // iterator is used without a check against the end.
  auto it = std::lower_bound(list.begin(), list.end(), id, [](const auto& e, uint64_t i) { return e->id < i; });
  std::unique_ptr<T> out = std::move(*it);
  list.erase(it);
  return out;
}

class BodyWaker : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Static and kinematic bodies are passed over. The forced activation also restarts the body's
    // sleep timer, so it does not doze off again at once.
    if (const btRigidBody* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
    return true;
  }
};

}  // namespace

// Turns Bullet's view of a contact into a collider. A body's shape children line up with `solids`,
// so with solids [A, B, C] index 2 gives C, and a slot emptied since the build gives nullptr.
ColliderEntry* colliderAt(const btCollisionObject* o, int index) {
  Actor* a = actorOf(o);
  if (!a) return nullptr;
  if (a->kind == Actor::Kind::Collider) {
    auto* c = static_cast<ColliderEntry*>(a);
    return c->removed ? nullptr : c;
  }
  auto* b = static_cast<BodyEntry*>(a);
  // Without a compound shape there are no children to index, so `index` is ignored and the sole
  // solid, if there is one, is the answer.
  if (!b->compound) return b->solids.size() == 1 ? b->solids[0] : nullptr;
  return index >= 0 && size_t(index) < b->solids.size() ? b->solids[size_t(index)] : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), tracker_(engine.world()) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  triggerInside_ = std::make_unique<TriggerInside>(*dispatcher_, *config_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<SweptWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  // Bullet copies the world's gravity into bodies as they are added, so it is set before the first
  // body arrives.
  world_->setGravity(toBt(gravity_));
  // Bounds of sleeping and static objects are refreshed when they move, not every step.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<PairFilter>(*this);
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  emptyShape_ = std::make_unique<btEmptyShape>();
}

// The entries are declared after `world_` and so are destroyed before it. Taking them out here
// keeps Bullet from holding pointers to freed objects, and clearing `entry_` lets components
// outlive the service.
PhysicsWorld::~PhysicsWorld() {
  for (auto& j : joints_) {
    dropJoint(*j);
    j->component->entry_ = nullptr;
  }
  for (auto& c : colliders_) {
    removeFromWorld(*c, false);
    c->component->entry_ = nullptr;
  }
  for (auto& b : bodies_) {
    removeFromWorld(*b, false);
    b->component->entry_ = nullptr;
  }
}

Log& PhysicsWorld::log() { return engine_.log(); }

// ---- components coming and going ----

void PhysicsWorld::addBody(Rigidbody& rb) {
  // Adding twice does nothing. The entry is just a record at this point; its Bullet object is made
  // by the next ensureStructure.
  if (rb.entry_) return;
  auto entry = std::make_unique<BodyEntry>(nextId_++, rb);
  rb.entry_ = entry.get();
  bodies_.push_back(std::move(entry));  // ids only grow: the list stays in id order
  markDirty();
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
  BodyEntry* b = rb.entry_;
  if (!b) return;
  // Cleared first, so that desiredPlacement no longer finds this body when its colliders look for
  // a new home.
  rb.entry_ = nullptr;
  if (b->object) {
    // The velocities are read back while the Bullet body still exists, so the component keeps them
    // after its entry is gone.
    rb.velocity_ = toVec(b->rigid()->getLinearVelocity());
    rb.angularVelocity_ = toVec(b->rigid()->getAngularVelocity());
  }
  removeFromWorld(*b, true);
  forgetJointFrames(rb);
  // Solids have no collision object of their own to remove, so resetting the links is enough.
  // Being Unplaced, they differ from their desired placement and are placed afresh by the next
  // ensureStructure.
  for (ColliderEntry* s : b->solids)
    if (s) {
      s->placement = ColliderEntry::Placement::Unplaced;
      s->body = nullptr;
      s->child = -1;
    }
  // Walks a copy, because unplace erases the collider from `riders` and would upset a loop over
  // the list itself.
  for (ColliderEntry* r : std::vector<ColliderEntry*>(b->riders)) unplace(*r);
  retire(takeOut(bodies_, b->id));
  markDirty();
}

void PhysicsWorld::addCollider(Collider& c) {
  if (c.entry_) return;
  auto entry = std::make_unique<ColliderEntry>(nextId_++, c);
  entry->character = dynamic_cast<CharacterController*>(&c) != nullptr;
  c.entry_ = entry.get();
  colliders_.push_back(std::move(entry));
  markDirty();
}

void PhysicsWorld::removeCollider(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  c.entry_ = nullptr;
  // Unplacing comes before the entry moves to the graveyard, so its object has left the Bullet
  // world and its body's lists no longer point to it.
  unplace(*e);
  e->removed = true;
  graveyard_.push_back(takeOut(colliders_, e->id));  // allocated while its Exits go out
  tracker_.colliderLeaving(*e);
  if (!tracker_.busy()) graveyard_.clear();
}

void PhysicsWorld::retire(std::unique_ptr<Actor> a) {
  // When no contacts are being delivered the pointer is not stored, and the entry is freed as this
  // function returns.
  if (tracker_.busy()) graveyard_.push_back(std::move(a));
}

// ---- placing colliders ----

ColliderEntry::Placement PhysicsWorld::desiredPlacement(const ColliderEntry& c, BodyEntry*& body) const {
  // Walks from the collider's own object up through its parents and takes the first Rigidbody that
  // has an entry. One without an entry is passed over, so the search goes on to the next body
  // above it.
  body = nullptr;
  if (c.character) return ColliderEntry::Placement::Character;
  for (const SceneObject* o = &c.component->object(); o; o = o->parent())
    for (const auto& comp : o->components())
      if (&comp->type() == rigidbodyType())
        if (BodyEntry* b = static_cast<const Rigidbody&>(*comp).entry_) {
          body = b;
          return c.component->isTrigger ? ColliderEntry::Placement::Rider : ColliderEntry::Placement::Solid;
        }
  return ColliderEntry::Placement::Static;
}

void PhysicsWorld::ensureStructure() {
  if (filterDirty_) refilterAll();
  if (!structureDirty_) return;
  // The order matters: bodies get their objects first, then colliders join or leave them, and
  // shapes are rebuilt last. Ten colliders added to one body thus cost one rebuild.
  for (auto& b : bodies_)
    if (!b->object) createBody(*b);
  for (auto& c : colliders_) {
    BodyEntry* body = nullptr;
    const auto where = desiredPlacement(*c, body);
    const bool trigger = where != ColliderEntry::Placement::Character && c->component->isTrigger;
    if (where == c->placement && body == c->body && trigger == c->trigger) continue;
    unplace(*c);
    place(*c, where, body);
  }
  for (auto& b : bodies_)
    if (b->shapeDirty) rebuildBody(*b);
  // Cleared at the end because unplace sets it again when a solid leaves its body, and the loop
  // above has already dealt with that.
  structureDirty_ = false;
}

void PhysicsWorld::place(ColliderEntry& c, ColliderEntry::Placement where, BodyEntry* body) {
  using P = ColliderEntry::Placement;
  c.placement = where;
  c.body = body;
  c.trigger = where != P::Character && c.component->isTrigger;
  c.layer = c.component->object().layer();
  // Entry ids start at 1, so a body's id can serve as the group without clashing with 0 for
  // "none".
  c.group = body ? body->id : 0;
  c.moves = where != P::Static;
  // A solid gets no object of its own. It takes the next slot in the body's list and becomes part
  // of the shape when ensureStructure rebuilds it.
  if (where == P::Solid) {
    c.child = int(body->solids.size());
    body->solids.push_back(&c);
    body->shapeDirty = true;
    return;
  }
  if (where == P::Rider) body->riders.push_back(&c);
  buildSolo(c);
}

void PhysicsWorld::unplace(ColliderEntry& c) {
  using P = ColliderEntry::Placement;
  if (c.placement == P::Solid && c.body) {
    // The slot is emptied, not erased, so the other indices still match the shape in use. Removing
    // B from [A, B, C] leaves [A, nullptr, C], and C is still child 2 until the rebuild.
    c.body->solids[size_t(c.child)] = nullptr;
    c.body->shapeDirty = true;
    markDirty();
  } else if (c.placement != P::Unplaced) {
    if (c.placement == P::Rider && c.body) std::erase(c.body->riders, &c);
    // Must come before the object and its shapes are freed: the removal reads the shape's bounds,
    // and Bullet still points to the object until then.
    removeFromWorld(c, true);
    c.object.reset();
    c.store.clear();
  }
  // The list holds raw pointers that the next step follows, so a collider must not stay in it once
  // its entry may be freed.
  std::erase(wokenStatics_, &c);
  c.placement = P::Unplaced;
  c.body = nullptr;
  c.child = -1;
  c.hasShape = false;
}

// ---- the Bullet world ----

void PhysicsWorld::addToWorld(Actor& a) {
  if (a.inWorld || !a.object) return;
  if (auto* rb = btRigidBody::upcast(a.object.get())) {
    // The group and mask values decide nothing here, since the pair cache's filter callback
    // replaces Bullet's own test of them.
    world_->addRigidBody(rb, 1, -1);
    if (!rb->isStaticOrKinematicObject()) rb->activate(true);
  } else {
    world_->addCollisionObject(a.object.get(), 1, -1);
  }
  a.inWorld = true;
  if (a.kind == Actor::Kind::Collider && static_cast<ColliderEntry&>(a).placement == ColliderEntry::Placement::Static)
    wakeStatic(static_cast<ColliderEntry&>(a));
}

void PhysicsWorld::wakeStatic(ColliderEntry& c) {
  c.object->forceActivationState(ACTIVE_TAG);
  // A static collider that moves twice before a step is listed once.
  if (std::find(wokenStatics_.begin(), wokenStatics_.end(), &c) == wokenStatics_.end()) wokenStatics_.push_back(&c);
  btVector3 min, max;
  c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), min, max);
  wakeBodiesIn(min, max);
}

void PhysicsWorld::removeFromWorld(Actor& a, bool wakeNeighbours) {
  if (!a.inWorld) return;
  // Constraints refer to their bodies, so they go first. updateJoints makes them again in the next
  // step if both bodies are back.
  if (a.kind == Actor::Kind::Body) dropJointsOf(static_cast<const BodyEntry&>(a));
  btVector3 min, max;
  // The bounds are taken before the removal, so that bodies resting on or leaning against the
  // object can be woken once it is gone.
  a.object->getCollisionShape()->getAabb(a.object->getWorldTransform(), min, max);
  if (auto* rb = btRigidBody::upcast(a.object.get())) {
    world_->removeRigidBody(rb);
  } else {
    world_->removeCollisionObject(a.object.get());
  }
  a.inWorld = false;
  if (wakeNeighbours) wakeBodiesIn(min, max);
}

void PhysicsWorld::wakeBodiesIn(const btVector3& min, const btVector3& max) {
  // Resting bodies may have bounds that stop just short of the box. With its top at y = 1.00, the
  // search reaches 1.05 and so finds a body whose bounds start at 1.03.
  const btVector3 slack(0.05f, 0.05f, 0.05f);
  BodyWaker waker;
  broadphase_->aabbTest(min - slack, max + slack, waker);
}

// Pairs are filtered when they form, so a new collision matrix takes effect by taking the present
// objects out and adding them again. Waiting for the flag lets several matrix changes share one
// pass.
void PhysicsWorld::refilterAll() {
  filterDirty_ = false;
  std::vector<Actor*> present;
  for (auto& b : bodies_)
    if (b->inWorld) present.push_back(b.get());
  for (auto& c : colliders_)
    if (c->inWorld) present.push_back(c.get());
  for (Actor* a : present) removeFromWorld(*a, false);
  for (Actor* a : present) addToWorld(*a);
}

void PhysicsWorld::setGravity(Vec3 g) {
  gravity_ = g;
  world_->setGravity(toBt(g));
  // Bullet's own setGravity passes over sleeping bodies, so the new value is given to each body
  // that uses gravity, and dynamic ones are woken to feel it.
  for (auto& b : bodies_)
    if (b->object && b->gravity) {
      b->rigid()->setGravity(toBt(g));
      if (!b->kinematic) b->rigid()->activate(true);
    }
}

bool PhysicsWorld::setIgnoreLayers(int a, int b, bool ignore) {
  for (int layer : {a, b})
    if (layer < 0 || layer > 31) {
      log().write(LogLevel::Error, "ignoreLayerCollision: layer " + std::to_string(layer) + " is outside 0 … 31");
      return false;
    }
  // An unchanged setting returns early and so avoids a full refilter.
  if (ignoresLayers(a, b) == ignore) return true;
  // The matrix is kept symmetric: ignoring 2 and 5 sets bit 5 of row 2 and bit 2 of row 5, so
  // ignoresLayers answers alike in either order.
  auto set = [&](int x, int y) {
    if (ignore) ignored_[size_t(x)] |= 1u << y;
    else ignored_[size_t(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
  filterDirty_ = true;
  return true;
}

// ---- keeping up with the scene ----

void PhysicsWorld::checkBody(BodyEntry& b) {
  const SceneObject& obj = b.component->object();
  if (obj.layer() != b.layer) {
    b.layer = obj.layer();
    // Going out and in again makes the broadphase ask the filter about the body's pairs with its
    // new layer. addToWorld wakes the body if it is dynamic.
    removeFromWorld(b, false);
    addToWorld(b);
  }
  for (ColliderEntry* s : b.solids) {
    if (!s) continue;
    s->layer = s->component->object().layer();
    const ColliderShape shape = s->component->shape();
    if (!(shape == s->builtShape) || s->component->transform().lossyScale() != s->builtScale ||
        poseInBody(s->component->object(), obj, shape.center) != s->builtLocal) {
      // Just marks the change. The ensureStructure call at the start of syncTransforms does the
      // rebuild, still ahead of the simulation in the same step.
      b.shapeDirty = true;
      markDirty();
    }
  }
}

void PhysicsWorld::checkCollider(ColliderEntry& c) {
  using P = ColliderEntry::Placement;
  // Where it belongs changes only with the tree and its components.
  if (const uint64_t now = engine_.world().changeCount(); c.wantedAt != now) {
    // The walk up the tree is repeated only when the world's change count has moved, which keeps
    // this check cheap for a settled scene.
    c.wanted = desiredPlacement(c, c.wantedBody);
    c.wantedAt = now;
  }
  BodyEntry* body = c.wantedBody;
  const auto where = c.wanted;
  if (where != c.placement || body != c.body || (where != P::Character && c.component->isTrigger) != c.trigger) {
    markDirty();
    return;
  }
  if (c.placement == P::Solid) return;  // checkBody looks after it
  const ColliderShape shape = c.component->shape();
  // Characters ignore the object's scale, so a fixed scale of one keeps scaling from triggering a
  // rebuild.
  const Vec3 k = c.character ? Vec3::one() : c.component->transform().lossyScale();
  if (!(shape == c.builtShape) || k != c.builtScale) {
    removeFromWorld(c, true);
    c.object.reset();
    c.store.clear();
    std::erase(wokenStatics_, &c);
    buildSolo(c);
    return;
  }
  if (const int layer = c.component->object().layer(); layer != c.layer) {
    c.layer = layer;
    removeFromWorld(c, false);
    addToWorld(c);
  }
}

void PhysicsWorld::syncTransforms() {
  ensureStructure();
  for (auto& b : bodies_) syncBodyPose(*b);
  for (auto& c : colliders_)
    if (c->object) syncSoloPose(*c);
}

void PhysicsWorld::syncBodyPose(BodyEntry& b) {
  if (!b.inWorld) return;
  Transform& t = b.component->transform();
  if (b.movePosition || b.moveRotation) {
    // A request for one part keeps the other from the transform: movePosition alone leaves the
    // rotation as it is.
    t.setPositionAndRotation(b.movePosition.value_or(t.position()), b.moveRotation.value_or(t.rotation()));
    b.movePosition.reset();
    b.moveRotation.reset();
  }
  const Pose now{t.position(), t.rotation()};
  // An unchanged pose must stop here, or each sync would wake sleeping dynamic bodies.
  if (now == b.pose) return;
  b.pose = now;
  btRigidBody& body = *b.rigid();
  body.setWorldTransform(now.toBt());
  // A kinematic body keeps last step's pose as its interpolation pose, so
  // the step sees it move (and push) from there to here.
  if (!b.kinematic) {
    body.setInterpolationWorldTransform(now.toBt());
    body.activate(true);
  }
  // Bullet's own refresh skips objects that are not active, so the bounds of a moved body are
  // brought up to date here.
  world_->updateSingleAabb(&body);
}

void PhysicsWorld::syncSoloPose(ColliderEntry& c) {
  const Pose now = c.character ? characterPose(static_cast<const CharacterController&>(*c.component))
                               : soloPose(*c.component, c.builtShape, c.builtScale);
  if (now == c.pose) return;
  moveSolo(c, now);
  if (c.placement == ColliderEntry::Placement::Static) wakeStatic(c);
}

Pose PhysicsWorld::characterPose(const CharacterController& cc) {
  const Transform& t = cc.transform();
  // The centre turns with the object but is not scaled, and the capsule itself stays upright. At
  // (4, 2, 0) with centre (0, 1, 0) and no rotation, the capsule sits at (4, 3, 0).
  return {t.position() + t.rotation() * cc.center, Quat::identity()};
}

void PhysicsWorld::moveSolo(ColliderEntry& c, const Pose& pose) {
  c.pose = pose;
  c.object->setWorldTransform(pose.toBt());
  world_->updateSingleAabb(c.object.get());
}

void PhysicsWorld::applyRequests(BodyEntry& b, float dt) {
  const Vec3 acceleration = b.acceleration, angular = b.angularAcceleration;
  // Requests last one step. They are cleared before the checks below, so those made for a body
  // outside the world are dropped and not saved up.
  b.acceleration = b.angularAcceleration = Vec3::zero();
  if (!b.inWorld) return;
  btRigidBody& body = *b.rigid();
  if (!b.kinematic && (acceleration != Vec3::zero() || angular != Vec3::zero())) body.activate(true);
  if (!b.kinematic && body.isActive()) {
    const Rigidbody& rb = *b.component;
    // The factors scale each axis, so an axis whose factor is 0 gains no speed from the request.
    btVector3 v = body.getLinearVelocity() + toBt(acceleration * dt) * body.getLinearFactor();
    btVector3 w = body.getAngularVelocity() + toBt(angular * dt) * body.getAngularFactor();
    // With drag 2 and dt 0.02 the factor is 0.96, so a speed of 10 becomes 9.6. With drag 60 it
    // would be -0.2; the clamp stops the body instead of reversing it.
    if (rb.drag > 0) v *= std::max(0.0f, 1 - rb.drag * dt);
    if (rb.angularDrag > 0) w *= std::max(0.0f, 1 - rb.angularDrag * dt);
    body.setLinearVelocity(v);
    body.setAngularVelocity(w);
  }
  // Taken after requests and drag but before the simulation, so it holds the speed from before
  // this step's contacts changed it.
  b.stepStartVelocity = toVec(body.getLinearVelocity());
}

void PhysicsWorld::writeBack() {
  for (auto& b : bodies_) {
    // Kinematic bodies follow their transforms, not the other way round, and sleeping ones have
    // nothing new to report.
    if (!b->inWorld || b->kinematic || !b->rigid()->isActive()) continue;
    const Pose p = Pose::from(b->rigid()->getWorldTransform());
    Transform& t = b->component->transform();
    t.setPositionAndRotation(p.position, p.rotation);
    // Read back from the transform, since storing a pose under a parent may round it. Keeping
    // Bullet's value could make the next sync see a false move and wake the body.
    b->pose = {t.position(), t.rotation()};
  }
}

// ---- the step ----

void PhysicsWorld::step(float dt) {
  // What scripts changed since the last step: components, fields, parents, layers.
  ensureStructure();
  for (auto& b : bodies_) {
    applySettings(*b, false);
    checkBody(*b);
  }
  for (auto& c : colliders_) checkCollider(*c);
  // Transforms in, then the step's own requests (accelerations, drag).
  syncTransforms();
  // Layer changes above take bodies out and drop their joints, so joints are restored here, after
  // the bodies are back and before the simulation needs them.
  updateJoints();
  for (auto& b : bodies_) applyRequests(*b, dt);
  // With no substeps allowed, Bullet advances once by exactly `dt` and carries no leftover time
  // into the next call.
  world_->stepSimulation(dt, 0, dt);
  writeBack();
  for (ColliderEntry* c : wokenStatics_)
    if (c->object) c->object->forceActivationState(ISLAND_SLEEPING);
  wokenStatics_.clear();
  tracker_.record(*dispatcher_);
}

void PhysicsWorld::deliverContacts() {
  // Scripts run in here and may remove colliders or bodies. Those entries wait in the graveyard
  // and are freed once the tracker has finished.
  tracker_.deliver();
  if (!tracker_.busy()) graveyard_.clear();
}

BodyEntry* PhysicsWorld::liveBody(const Rigidbody& rb) {
  // Lets a body added a moment ago be used before the next step by building it on demand.
  if (rb.entry_ && !rb.entry_->inWorld) ensureStructure();
  return rb.entry_ && rb.entry_->inWorld ? rb.entry_ : nullptr;
}

ColliderEntry* PhysicsWorld::liveCollider(const Collider& c) {
  ensureStructure();
  // Tests the placement, not `inWorld`, because a solid lives in its body's shape and has no
  // object of its own in the world.
  return c.entry_ && c.entry_->placement != ColliderEntry::Placement::Unplaced ? c.entry_ : nullptr;
}

}  // namespace sea
