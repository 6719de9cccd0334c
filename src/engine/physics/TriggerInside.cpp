// The short way for trigger boxes and what reaches into them.
#include "engine/physics/TriggerInside.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <new>

namespace sea {

namespace {

bool isTriggerBox(const btCollisionObjectWrapper* w) {
  return w->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
         (w->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// A point inside a convex shape: the mean of its farthest points along its
// six axes (the mean of points of a convex shape lies in it).
btVector3 pointInside(const btCollisionObjectWrapper* w) {
  const auto* convex = static_cast<const btConvexShape*>(w->getCollisionShape());
  btVector3 sum(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis)
    for (btScalar sign : {btScalar(1), btScalar(-1)}) {
      btVector3 direction(0, 0, 0);
      direction[axis] = sign;
      sum += convex->localGetSupportingVertex(direction);
    }
  return w->getWorldTransform()(sum / btScalar(6));
}

// How deep `p` lies inside the box (to its nearest face); negative outside.
btScalar depthInBox(const btCollisionObjectWrapper* box, const btVector3& p) {
  const btVector3 half = static_cast<const btBoxShape*>(box->getCollisionShape())->getHalfExtentsWithMargin();
  const btVector3 local = box->getWorldTransform().invXform(p);
  btScalar depth = BT_LARGE_FLOAT;
  for (int axis = 0; axis < 3; ++axis) depth = std::min(depth, half[axis] - btFabs(local[axis]));
  return depth;
}

// How far apart the two convex shapes are, margins included (Bullet's
// shapes are their cores grown by their margins); at most 0 when they
// overlap. False when the search fails, which it may for shapes that are
// all but flat.
bool gapBetween(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, btScalar& gap) {
  const auto* shapeA = static_cast<const btConvexShape*>(a->getCollisionShape());
  const auto* shapeB = static_cast<const btConvexShape*>(b->getCollisionShape());
  const btVector3 guess = b->getWorldTransform().getOrigin() - a->getWorldTransform().getOrigin();
  btGjkEpaSolver2::sResults r;
  if (btGjkEpaSolver2::Distance(shapeA, a->getWorldTransform(), shapeB, b->getWorldTransform(), guess, r)) {
    gap = r.distance - shapeA->getMargin() - shapeB->getMargin();
    return true;
  }
  gap = -1;  // the cores overlap
  return r.status == btGjkEpaSolver2::sResults::Penetrating;
}

class TriggerInsideAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  TriggerInsideAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* a,
                         const btCollisionObjectWrapper* b, btCollisionAlgorithmCreateFunc* bullets)
      : btActivatingCollisionAlgorithm(ci, a, b), bullets_(bullets) {}

  ~TriggerInsideAlgorithm() override {
    dropBullets();
    dropManifold();
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    // Which side is the trigger box can change after the pair was made (a
    // collider made a trigger or solid again).
    const btCollisionObjectWrapper* box = isTriggerBox(a) ? a : isTriggerBox(b) ? b : nullptr;
    const btVector3 inside = box ? pointInside(box == a ? b : a) : btVector3(0, 0, 0);
    btScalar depth = box ? depthInBox(box, inside) : -1;
    // Reaching in only in part: whether the two overlap at all is all a
    // trigger needs, not how deep (Bullet's search for that is the dear part).
    btScalar gap = 0;
    if (depth < 0 && !(box && gapBetween(a, b, gap))) {
      dropManifold();
      if (!bullet_) {
        btCollisionAlgorithmConstructionInfo ci;  // no shared manifold: the algorithm makes its own
        ci.m_dispatcher1 = m_dispatcher;
        bullet_ = bullets_->CreateCollisionAlgorithm(ci, a, b);
      }
      bullet_->processCollision(a, b, info, result);
      return;
    }
    dropBullets();
    if (depth < 0) depth = -gap;
    if (depth < 0) {  // apart
      dropManifold();
      return;
    }
    if (!manifold_) manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    manifold_->clearManifold();
    result->setPersistentManifold(manifold_);
    // The normal points from the box's side to the other object.
    const btVector3 up = box->getWorldTransform().getBasis().getColumn(1);
    result->addContactPoint(box == a ? up : -up, inside, -depth);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
    if (bullet_) bullet_->getAllContactManifolds(manifolds);
  }

 private:
  void dropBullets() {
    if (!bullet_) return;
    bullet_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(bullet_);
    bullet_ = nullptr;
  }
  void dropManifold() {
    if (!manifold_) return;
    m_dispatcher->releaseManifold(manifold_);
    manifold_ = nullptr;
  }

  btCollisionAlgorithmCreateFunc* bullets_;
  btCollisionAlgorithm* bullet_ = nullptr;  // Bullet's own, while the bounds stick out
  btPersistentManifold* manifold_ = nullptr;  // ours, while they are inside
};

// Trigger boxes get the algorithm above, everything else Bullet's own.
struct TriggerInsideCreateFunc : btCollisionAlgorithmCreateFunc {
  explicit TriggerInsideCreateFunc(btCollisionAlgorithmCreateFunc* bullets) : bullets(bullets) {}
  btCollisionAlgorithmCreateFunc* bullets;

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    if (!isTriggerBox(a) && !isTriggerBox(b)) return bullets->CreateCollisionAlgorithm(ci, a, b);
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerInsideAlgorithm));
    return new (memory) TriggerInsideAlgorithm(ci, a, b, bullets);
  }
};

}  // namespace

TriggerInside::TriggerInside(btCollisionDispatcher& dispatcher, btCollisionConfiguration& config) {
  auto wrap = [&](int first, int second) {
    btCollisionAlgorithmCreateFunc* bullets = config.getCollisionAlgorithmCreateFunc(first, second);
    funcs_.push_back(std::make_unique<TriggerInsideCreateFunc>(bullets));
    dispatcher.registerCollisionCreateFunc(first, second, funcs_.back().get());
  };
  // Convex shapes with a box on either side (a box with a box once). A
  // compound body meets the box child by child, each child through these,
  // so every point still names the child it belongs to.
  for (int other = 0; other < CONCAVE_SHAPES_START_HERE; ++other) {
    wrap(BOX_SHAPE_PROXYTYPE, other);
    if (other != BOX_SHAPE_PROXYTYPE) wrap(other, BOX_SHAPE_PROXYTYPE);
  }
}

TriggerInside::~TriggerInside() = default;

}  // namespace sea
