// The support probe's ray.
#include "kits/survival/StabilityPoint.h"

namespace sea {

// Casts the probe's ray in the piece's pose, with the origin scaled but the length not. It goes
// through all hits, because the piece's own colliders or its children's may be among them and
// don't count as support.
bool StabilityPoint::IsStable(const BuildingPiece& piece, uint32_t mask) const {
  const Transform& t = piece.transform();
  const Vec3 s = t.lossyScale();
  const Vec3 origin = t.position() + t.rotation() * Vec3{m_Position.x * s.x, m_Position.y * s.y, m_Position.z * s.z};
  const Vec3 direction = t.rotation() * m_Direction;
  for (const RaycastHit& hit : Physics::raycastAll(Ray{origin, direction}, m_Distance, mask, TriggerQuery::Ignore)) {
    const Transform& other = hit.collider->transform();
    if (&other != &t && !other.isChildOf(t)) return true;
  }
  return false;
}

}  // namespace sea
