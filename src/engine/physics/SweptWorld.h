// Bullet's dynamics world with continuous collision for every body shape.
// Bullet sweeps a fast body along its step only when the body's shape is
// convex; a body of several colliders, or of one collider set off from its
// centre of mass (a sword held at its hilt), is a compound and would pass
// through a thin floor between two steps. This world sweeps those the same
// way: a ball of the body's swept radius from where the body is to where
// it would go, stopping the step where the ball meets something solid, and
// the body's motion into what it met.
#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace sea {

class SweptWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void integrateTransforms(btScalar timeStep) override;

 private:
  // Moves a compound body that goes faster than its motion threshold as far
  // as its sweep lets it; false when the body is left to Bullet.
  bool sweepCompound(btRigidBody& body, btScalar timeStep);
};

}  // namespace sea
