// Root motion of a clip between two normalised times.
#include "engine/anim/RootMotion.h"

#include <algorithm>
#include <cmath>

namespace sea {

namespace {

// The motion between two times of one pass of the clip.
RootDelta segment(const ClipUse& use, float t0, float t1) {
  const Clip& clip = *use.clip;
  Vec3 p0, p1;
  Quat q0, q1;
  if (use.rootPosition >= 0) {
    const Curve& c = clip.curves[size_t(use.rootPosition)];
    p0 = toVec3(c.sample(t0));
    p1 = toVec3(c.sample(t1));
  }
  if (use.rootRotation >= 0) {
    const Curve& c = clip.curves[size_t(use.rootRotation)];
    q0 = toQuat(c.sample(t0));
    q1 = toQuat(c.sample(t1));
  }
  // The move is turned back by q0 into the frame the object had at t0. RootDelta::then() expects
  // this, since it turns the next move by the rotation gathered so far.
  return {q0.inverse() * (p1 - p0), (q0.inverse() * q1).normalized()};
}

}  // namespace

RootDelta clipRootMotion(const ClipUse& use, double from, double to) {
  RootDelta total;
  if ((use.rootPosition < 0 && use.rootRotation < 0) || to <= from) return total;
  const float length = use.clip->length;
  if (!use.clip->loop) {
    // Past its end a clip that does not loop adds nothing: 0.9 to 1.3 counts as 0.9 to 1, and 1.2
    // to 1.5 as no motion.
    auto at = [&](double n) { return float(std::clamp(n, 0.0, 1.0)) * length; };
    return segment(use, at(from), at(to));
  }
  // From 0.75 to 2.25 the floors are 0 and 2: the rest of the first pass from 0.75, one whole
  // pass, then the start of the third up to 0.25.
  const double loopFrom = std::floor(from), loopTo = std::floor(to);
  const float t0 = float(from - loopFrom) * length, t1 = float(to - loopTo) * length;
  if (loopFrom == loopTo) return segment(use, t0, t1);
  total = segment(use, t0, length);
  if (loopTo - loopFrom > 1) {
    const RootDelta whole = segment(use, 0, length);
    for (double k = loopFrom + 1; k < loopTo; ++k) total.then(whole);
  }
  total.then(segment(use, 0, t1));
  return total;
}

void RootMotionSum::add(RootDelta d, float weight) {
  moves_ = true;
  blend(d, weight);
}

void RootMotionSum::addStill(float weight) { blend(RootDelta{}, weight); }

void RootMotionSum::blend(const RootDelta& d, float weight) {
  position_ += d.position * weight;
  Quat q = d.rotation;
  // q and -q are the same rotation, but summed with opposite signs they would cancel out.
  if (turn_.x * q.x + turn_.y * q.y + turn_.z * q.z + turn_.w * q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
  turn_ = {turn_.x + q.x * weight, turn_.y + q.y * weight, turn_.z + q.z * weight, turn_.w + q.w * weight};
}

}  // namespace sea
