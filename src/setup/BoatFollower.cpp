// The boat follower.
#include "setup/BoatFollower.h"

#include <cmath>

#include "setup/KeptHull.h"

namespace sea {

void BoatFollower::onStart() { follow(); }

void BoatFollower::onLateFrame() { follow(); }

void BoatFollower::follow() {
  SceneObject* boat = keptHull(*playerHolder);
  if (!boat || !boat->activeInHierarchy()) return;
  const Transform& hull = boat->transform();
  // Only the heading: the camera does not roll and pitch with the waves.
  Vec3 ahead = hull.forward();
  float heading = std::atan2(ahead.x, ahead.z) * kRad2Deg;
  transform().setPositionAndRotation(hull.position(), Quat::euler({0, heading, 0}));
}

void BoatFollower::describe(TypeInfo<BoatFollower>& t) { t.field("playerHolder", &BoatFollower::playerHolder); }

SEA_REGISTER(BoatFollower);

}  // namespace sea
