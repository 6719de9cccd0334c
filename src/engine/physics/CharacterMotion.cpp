// CharacterController::move: the capsule is swept through the world and
// slides along what it meets. A move is lifted by the step offset, goes
// sideways, and is set down again; a step that would put the character on
// ground steeper than the slope limit is taken back and the move is made
// without it.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsQueries.h"
#include "platform/time.h"

namespace sea {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-5f;
// Two normals closer than this (cosine) describe the same surface.
constexpr float kSameSurface = 0.996f;
// How far beyond a contact (along the move, and above it) the ground under it is looked for.
constexpr float kProbeAhead = 0.05f;

enum class Phase { Sideways, Up, Down };

class Mover {
 public:
  Mover(PhysicsWorld& physics, ColliderEntry& self, const CharacterController& cc)
      : physics_(physics),
        radius_(std::max(cc.radius, 1e-3f)),
        halfHeight_(std::max(cc.height / 2, radius_)),
        capsule_(radius_, std::max(cc.height - 2 * radius_, 0.0f)),
        skin_(std::max(cc.skinWidth, 0.0f)),
        cosSlope_(std::cos(clamp(cc.slopeLimit, 0.0f, 90.0f) * kDeg2Rad)) {
    filter_.triggers = false;
    filter_.ignore = &self;
    filter_.ignoreTree = &cc.object();  // what the character carries does not stop it
    filter_.collidesWithLayer = cc.object().layer();
  }

  // Pushes the capsule out of whatever it overlaps.
  Vec3 recover(Vec3 pos) {
    for (int i = 0; i < kRecoverIterations; ++i) {
      Push push;
      if (!deepestOverlap(physics_, capsule_, {pos, Quat::identity()}, filter_, push) || push.depth < 1e-4f) break;
      pos += push.normal * (push.depth + 1e-4f);
    }
    return pos;
  }

  // One attempt at the whole move from `pos`, lifted by `step` first.
  Vec3 attempt(Vec3 pos, Vec3 sideways, float vertical, float step) {
    flags = CollisionFlags::None;
    steepLanding = false;
    heading_ = sideways.normalized();
    float lifted = 0;
    maxFoot_ = kInfinity;
    if (step > 0 && sideways.lengthSquared() > kTiny * kTiny) {
      const Vec3 before = pos;
      pos = slide(before, Vec3::up() * step, Phase::Up, false);
      lifted = pos.y - before.y;
      // Ground above the lifted feet is an edge the step did not clear.
      maxFoot_ = pos.y - halfHeight_ + 0.01f;
    }
    pos = slide(pos, sideways, Phase::Sideways, true);
    if (vertical > 0) pos = slide(pos, Vec3::up() * vertical, Phase::Up, true);
    const float down = lifted + std::max(0.0f, -vertical);
    if (down > 0) pos = slide(pos, Vec3::down() * down, Phase::Down, true);
    return pos;
  }

  CollisionFlags flags = CollisionFlags::None;
  bool steepLanding = false;

 private:
  bool walkable(Vec3 n) const { return n.y >= cosSlope_ - 1e-4f; }

  // The surface under a contact, a little way along the move: a capsule
  // meeting an edge gets a slanted contact normal, but steps onto the face
  // beyond it.
  QueryHit surfaceUnder(const QueryHit& hit) {
    const Vec3 above = hit.point + heading_ * kProbeAhead + Vec3::up() * kProbeAhead;
    QueryHit ground;
    if (castRayAt(*hit.collider, above, Vec3::down(), 2 * kProbeAhead, ground)) return ground;
    return hit;
  }

  Vec3 slide(Vec3 pos, Vec3 motion, Phase phase, bool report) {
    Vec3 remaining = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
      const float dist = remaining.length();
      if (dist < kTiny) break;
      const Vec3 dir = remaining / dist;
      QueryHit hit;
      if (!sweep(physics_, capsule_, Quat::identity(), pos, pos + dir * (dist + skin_), filter_, hit) ||
          hit.distance - skin_ >= dist) {
        pos += remaining;
        break;
      }
      const float travel = std::max(0.0f, hit.distance - skin_);
      pos += dir * travel;
      remaining = dir * (dist - travel);
      const Vec3 n = hit.normal;
      CollisionFlags touched = CollisionFlags::None;
      if (phase == Phase::Sideways) {
        if (walkable(n) && dot(surfaceUnder(hit).normal, n) > kSameSurface) {
          touched = CollisionFlags::Below;  // walking up a slope it may climb
          remaining -= n * dot(remaining, n);
        } else {
          touched = CollisionFlags::Sides;  // a wall, an edge or a slope too steep: no climbing it
          const Vec3 across = Vec3{n.x, 0, n.z}.normalized();
          remaining -= across * dot(remaining, across);
          remaining.y = 0;
        }
      } else if (phase == Phase::Up) {
        touched = CollisionFlags::Above;
        remaining -= n * dot(remaining, n);
        if (remaining.y <= 0) remaining = Vec3::zero();
      } else if (const QueryHit ground = surfaceUnder(hit); walkable(ground.normal) && ground.point.y <= maxFoot_) {
        touched = CollisionFlags::Below;
        remaining = Vec3::zero();
      } else {
        touched = CollisionFlags::Sides;  // sliding down ground too steep to stand on
        steepLanding = true;
        remaining -= n * dot(remaining, n);
        if (remaining.y >= 0) remaining = Vec3::zero();
      }
      if (report) flags = flags | touched;
    }
    return pos;
  }

  PhysicsWorld& physics_;
  float radius_;
  float halfHeight_;
  btCapsuleShape capsule_;
  float skin_;
  float cosSlope_;
  QueryFilter filter_;
  Vec3 heading_;  // the sideways direction of the move
  float maxFoot_ = kInfinity;  // the highest ground a stepped move may stand on
};

}  // namespace

CollisionFlags CharacterController::move(Vec3 motion) {
  PhysicsWorld& physics = Engine::current().physics();
  ColliderEntry* self = physics.liveCollider(*this);
  if (!self || !self->object || !std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
    flags_ = CollisionFlags::None;
    velocity_ = Vec3::zero();
    return flags_;
  }
  const Vec3 start = PhysicsWorld::characterPose(*this).position;
  Mover mover(physics, *self, *this);
  const Vec3 from = mover.recover(start);
  const Vec3 sideways{motion.x, 0, motion.z};
  const float step = clamp(stepOffset, 0.0f, height);
  Vec3 end = mover.attempt(from, sideways, motion.y, step);
  if (mover.steepLanding && step > 0) end = mover.attempt(from, sideways, motion.y, 0);
  transform().setPosition(transform().position() + (end - start));
  physics.moveSolo(*self, PhysicsWorld::characterPose(*this));
  const float dt = Time::deltaTime();
  velocity_ = dt > 0 ? (end - start) / dt : Vec3::zero();
  flags_ = mover.flags;
  return flags_;
}

}  // namespace sea
