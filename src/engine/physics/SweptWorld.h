// Bullet's dynamics world with the engine's own continuous collision. A body
// that would move farther in one step than its motion threshold is swept
// along the way with a ball of its swept radius, and the step stops where
// the ball meets something solid, with the body's motion into what it met.
// Bullet's own sweep covers only convex bodies (a body of several colliders,
// or of one set off from its centre of mass, is a compound) and starts the
// ball where the body is, so a body already lying within a ball's width of
// a surface is not stopped by it; this one sweeps every body and starts the
// ball a ball's width behind.
#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace sea {

class SweptWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void integrateTransforms(btScalar timeStep) override;

 private:
  // Moves a body that goes faster than its motion threshold as far as its
  // sweep lets it; false when the body is left to Bullet's own step.
  bool sweepFastBody(btRigidBody& body, btScalar timeStep);
};

}  // namespace sea
