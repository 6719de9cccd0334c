// Continuous collision for fast bodies (see SweptWorld.h).
#include "engine/physics/SweptWorld.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace sea {

namespace {

// The nearest solid thing the swept ball moves into: not the body itself,
// not a trigger, not what the body's filters and pair rules let it pass,
// and not a surface it is leaving.
class SweepBlocker : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepBlocker(btRigidBody& body, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs,
               btDispatcher& dispatcher, btScalar allowedPenetration)
      : ClosestConvexResultCallback(from, to),
        body_(body),
        pairs_(pairs),
        dispatcher_(dispatcher),
        allowedPenetration_(allowedPenetration) {
    m_collisionFilterGroup = body.getBroadphaseProxy()->m_collisionFilterGroup;
    m_collisionFilterMask = body.getBroadphaseProxy()->m_collisionFilterMask;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == &body_ || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
    if (!pairs_.needsBroadphaseCollision(proxy, body_.getBroadphaseHandle())) return false;
    return dispatcher_.needsCollision(&body_, other) && dispatcher_.needsResponse(&body_, other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    if (r.m_hitCollisionObject == &body_ || !r.m_hitCollisionObject->hasContactResponse()) return 1;
    const btVector3 normal =
        normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration_) return 1;  // moving away
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

 private:
  btRigidBody& body_;
  btOverlappingPairCache& pairs_;
  btDispatcher& dispatcher_;
  btScalar allowedPenetration_;
};

}  // namespace

void SweptWorld::integrateTransforms(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (!sweepFastBody(*body, timeStep)) integrateTransformsInternal(&body, 1, timeStep);
  }
}

bool SweptWorld::sweepFastBody(btRigidBody& body, btScalar timeStep) {
  if (!body.isActive() || body.isStaticOrKinematicObject() || !getDispatchInfo().m_useContinuous ||
      !(body.getCcdSquareMotionThreshold() > 0))
    return false;
  btTransform predicted;
  body.predictIntegratedTransform(timeStep, predicted);
  const btVector3 from = body.getWorldTransform().getOrigin();
  const btVector3 motion = predicted.getOrigin() - from;
  if (motion.length2() <= body.getCcdSquareMotionThreshold()) return false;

  const btScalar radius = body.getCcdSweptSphereRadius();
  const btScalar length = motion.length();
  const btVector3 start = from - motion / length * radius;
  SweepBlocker blocker(body, start, predicted.getOrigin(), *getBroadphase()->getOverlappingPairCache(),
                       *getDispatcher(), getDispatchInfo().m_allowedCcdPenetration);
  btSphereShape ball(radius);
  const btMatrix3x3& turn = body.getWorldTransform().getBasis();
  convexSweepTest(&ball, btTransform(turn, start), btTransform(turn, predicted.getOrigin()), blocker);
  if (!blocker.hasHit() || !(blocker.m_closestHitFraction < 1)) return false;

  // How much of its step the body goes before the ball, started behind it, meets the surface.
  const btScalar reach = blocker.m_closestHitFraction * (length + radius) - radius;
  body.predictIntegratedTransform(timeStep * std::max(btScalar(0), reach / length), predicted);
  body.proceedToTransform(predicted);
  // The body stops going into the surface it met, so that it rests on it
  // instead of sinking through before the contacts catch it.
  const btVector3 normal = blocker.m_hitNormalWorld.normalized();
  const btVector3 velocity = body.getLinearVelocity();
  const btScalar into = velocity.dot(normal);
  if (into < 0) body.setLinearVelocity(velocity - normal * into);
  return true;
}

}  // namespace sea
