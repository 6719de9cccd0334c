// The swimmer's water step (under water or not, swim layer, drag and
// gravity, swimming up and down, floating up when left alone, jumping out
// near the surface) and its ledge step (grab a ledge from the water, hang
// from it, climb onto it).
#include <algorithm>

#include "platform/input.h"
#include "swimmer/Character3rdPerson.h"

namespace sea {

namespace {

// Only the all-zero quaternion counts as no rotation; identity has w = 1 and passes.
bool holdsRotation(Quat q) { return q.x != 0 || q.y != 0 || q.z != 0 || q.w != 0; }

// Normalised linear blend of two rotations, the short way round.
Quat blendRotation(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation, so flipping one end is harmless and
  // shortens the path.
  if (dot(from, to) < 0) to = {-to.x, -to.y, -to.z, -to.w};
  // A straight blend cuts inside the unit sphere: halfway between two quaternions with dot 0 the
  // length is about 0.71, hence the normalising.
  return Quat{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
              from.w + (to.w - from.w) * t}
      .normalized();
}

}  // namespace

void Character3rdPerson::waterStep() {
  const float now = Time::time();
  const Vec3 judge = transform().transformPoint({0, characterWaterLevelHeight, 0});
  const Vec3 p = transform().position();
  // Decided afresh each frame. `waterSurfaceDistance` is not reset, so it is meaningful only while
  // `underwater` is true.
  underwater = false;
  for (const Ref<SceneObject>& water : waterObjects) {
    Collider* collider = water ? water->getComponent<Collider>() : nullptr;
    if (!collider) continue;
    const Bounds b = collider->bounds();
    if (!(b.min().x < p.x && p.x < b.max().x && b.min().z < p.z && p.z < b.max().z)) continue;
    RaycastHit hit;
    // The judging point is under water when a ray straight up from it meets the water's collider;
    // the hit distance is then the depth below the surface.
    if (collider->raycast(Ray{judge, Vec3::up()}, hit)) {
      underwater = true;
      waterSurfaceDistance = hit.distance;
    }
  }

  Rigidbody* b = body();
  if (underwater) {
    // Just after a jump out the swim weight is not raised again, even if the judging point is
    // still under the surface.
    if (now > lastWaterJumpOutTime + waterJumpOutNoDragTime) targetSwimWeight = 1;
    if (b) {
      b->drag = waterDrag;
      b->useGravity = false;
    }
  } else {
    targetSwimWeight = 0;
    if (b) {
      b->drag = 0;
      b->useGravity = true;
    }
  }

  targetSwimVerticalInput = 0;
  if (Input::button(jumpButton)) targetSwimVerticalInput += 1;
  if (Input::button(crouchButton)) targetSwimVerticalInput -= 1;
  floatUp();

  // Must follow the drag setting above, which would otherwise put `waterDrag` back. floatUp does
  // nothing while jump is active, so the two never compete for the vertical speed.
  if (underwater && waterSurfaceDistance < waterJumpOutDistance && Input::button(jumpButton)) {
    if (b) b->drag = 0;
    setVerticalVelocity(waterJumpOutVelocity);
    lastWaterJumpOutTime = now;
  }
}

void Character3rdPerson::floatUp() {
  const bool steered = Input::button(jumpButton) || Input::button(crouchButton);
  if (!underwater || steered || dangle || climb || waterSurfaceDistance <= floatDepth) return;
  // The speed shrinks with the remaining depth, so the swimmer settles at `floatDepth` instead of
  // shooting past: one unit too deep gives `floatRisePerDepth`, capped at `maxFloatSpeed`.
  setVerticalVelocity(std::min(maxFloatSpeed, (waterSurfaceDistance - floatDepth) * floatRisePerDepth));
}

// The order lets one frame pass through several stages: a ledge grabbed here is hung from at once,
// and a climb begun in hang takes its first step right away.
void Character3rdPerson::ledgeStep() {
  if (underwater) grabLedge();
  if (dangle) hang();
  if (climb) climbStep();
}

void Character3rdPerson::grabLedge() {
  const Vec3 p = transform().position();
  // Looks down from above and in front of the swimmer. A hit counts as a ledge only if it lies at
  // least 1 above the position: at height 2, from 3 upwards.
  const Vec3 probe = transform().transformPoint({0, 3.3f, 0.7f});
  const RaycastHit* ledge = nullptr;
  const std::vector<RaycastHit> hits = Physics::raycastAll(Ray{probe, Vec3::down()});
  for (const RaycastHit& hit : hits)
    if (!hit.collider->isTrigger && hit.point.y >= p.y + 1.0f) {
      ledge = &hit;
      break;
    }
  if (!ledge || dangle || !Input::button(jumpButton)) return;

  dangle = true;
  dangleHandPosition = ledge->point;
  // Starts behind the body and just under the ledge's top, so the forward ray meets the wall face
  // below the lip. It may cross the swimmer, which is why own colliders are skipped.
  const Vec3 wallProbe = Vec3{p.x, ledge->point.y - 0.1f, p.z} - transform().forward();
  const RaycastHit* wall = nullptr;
  const std::vector<RaycastHit> wallHits = Physics::raycastAll(Ray{wallProbe, transform().forward()});
  for (const RaycastHit& hit : wallHits)
    if (!isOwnCollider(hit.collider) &&
        (!wall || distance(hit.point, ledge->point) < distance(wall->point, ledge->point)))
      wall = &hit;
  if (wall) {
    // The hand point takes its height from the ledge and its horizontal place from the wall face,
    // which puts it on the edge. The body turns against the flattened normal and so stays upright.
    dangleHandPosition.x = wall->point.x;
    dangleHandPosition.z = wall->point.z;
    dangleBodyRotation = Quat::lookRotation(-Vec3{wall->normal.x, 0, wall->normal.z});
  }
  // Sets the current weight, not the target, so the swim pose drops at once instead of fading.
  currentSwimWeight = 0;
}

void Character3rdPerson::hang() {
  const float dt = Time::deltaTime();
  Transform& self = transform();
  // Farther than 3 from the hand point the grip is lost and swimming resumes.
  if (distance(dangleHandPosition, self.position()) <= 3) {
    const Vec3 handTarget = dangleHandPosition + self.rotation() * danglePositionOffset;
    self.setPosition(lerp(self.position(), SetBonePosition(*rightHand, handTarget), std::min(1.0f, dt * 8)));
    if (holdsRotation(dangleBodyRotation))
      self.setRotation(blendRotation(self.rotation(), dangleBodyRotation, std::min(1.0f, dt * 10)));
    targetSwimWeight = 0;
    targetAirWeight = 1;
    targetRotationInput = 0;
    targetSpeedInput = 0;
    targetStrafeInput = 0;
    targetSwimVerticalInput = 0;
    // Cleared every frame, or speed built up by physics would pull against the hold.
    if (Rigidbody* b = body()) b->setVelocity(Vec3::zero());
  } else {
    dangle = false;
    currentSwimWeight = 1;
  }
  if (!Input::button(jumpButton)) {
    dangle = false;
    targetSwimWeight = 1;
    targetAirWeight = 0;
  }
  if (Input::axis("Vertical") > 0.5f && !climb) {
    const Vec3 probe = self.transformPoint({0, 3.0f, 1.0f});
    const RaycastHit* stand = nullptr;
    const std::vector<RaycastHit> hits = Physics::raycastAll(Ray{probe, Vec3::down()});
    for (const RaycastHit& hit : hits) {
      if (isOwnCollider(hit.collider) || hit.collider->isTrigger) continue;
      const float d = distance(hit.point, dangleHandPosition);
      // Of the surfaces within 1.5 of the hand point the nearest wins, so a floor far below is not
      // taken as the place to stand.
      if (d <= 1.5f && (!stand || d < distance(stand->point, dangleHandPosition))) stand = &hit;
    }
    if (stand) {
      climb = true;
      dangle = false;
      animator->setBool("Climb", true);
      climbStartTime = Time::time();
      standPositionAfterClimb = stand->point;
    }
  }
}

void Character3rdPerson::climbStep() {
  const float dt = Time::deltaTime();
  const float t = Time::time() - climbStartTime;
  // The arms hold the body at the ledge: it does not fall away while it pulls itself up.
  if (Rigidbody* b = body()) b->setVelocity(Vec3::zero());
  // With a `totalClimbTime` of 2 s the body waits until 0.8 s, then eases to the standing point,
  // with a small extra lift until 1 s to help it over the edge; the climb ends after 2 s.
  if (t <= 0.4f * totalClimbTime) return;
  Transform& self = transform();
  Vec3 p = lerp(self.position(), standPositionAfterClimb, std::min(1.0f, dt * 6));
  if (t < 0.5f * totalClimbTime) p.y += dt * 0.3f;
  self.setPosition(p);
  if (t > totalClimbTime) {
    animator->setBool("Climb", false);
    climb = false;
  }
}

}  // namespace sea
