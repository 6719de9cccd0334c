// Per-bone sums of clip samples and the override / additive laying of layers.
#include "engine/anim/PoseMixer.h"

#include <algorithm>

namespace sea {

namespace {

float dot4(Vec4 a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

void addScaled(Vec4& sum, Vec4 q, float w) {
  sum.x += q.x * w;
  sum.y += q.y * w;
  sum.z += q.z * w;
  sum.w += q.w * w;
}

// The quaternion on the same hemisphere as `reference`.
Vec4 aligned(Vec4 q, Quat reference) { return dot4(q, reference) < 0 ? Vec4{-q.x, -q.y, -q.z, -q.w} : q; }

// Quat::operator*, and a normalised lerp, written out here and forced
// inline: as calls, most of their time went on passing quaternions through
// the stack.
[[gnu::always_inline]] inline Quat product(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

[[gnu::always_inline]] inline Quat nlerp(Quat a, Quat b, float t) {
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return unitQuat({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

}  // namespace

// An additive layer's change, by the layer weight.
void PoseMixer::addOnto(const BoneSum& s, BonePose& p, float weight) {
  if (s.positionWeight > 0) p.position += s.position * weight;
  if (s.scaleWeight > 0) p.scale += s.scale * weight;
  if (s.rotationWeight > 0) {
    Vec4 sum = s.rotation;
    sum.w += 1 - std::min(s.rotationWeight, 1.0f);
    const Quat full = unitQuat(sum);
    p.rotation = product(p.rotation, weight >= 1 ? full : nlerp(Quat::identity(), full, weight));
  }
}

// An override layer's pose, the weight its clips leave filled from below,
// then laid over the pose by the layer weight.
void PoseMixer::layOver(const BoneSum& s, BonePose& p, float weight) {
  if (s.positionWeight > 0) {
    Vec3 value = s.position + p.position * (1 - std::min(s.positionWeight, 1.0f));
    p.position += (value - p.position) * weight;
  }
  if (s.scaleWeight > 0) {
    Vec3 value = s.scale + p.scale * (1 - std::min(s.scaleWeight, 1.0f));
    p.scale += (value - p.scale) * weight;
  }
  if (s.rotationWeight > 0) {
    Vec4 sum = s.rotation;
    addScaled(sum, {p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w}, 1 - std::min(s.rotationWeight, 1.0f));
    const Quat value = unitQuat(sum);
    p.rotation = weight >= 1 ? value : nlerp(p.rotation, value, weight);
  }
}

void PoseMixer::reset(const std::vector<BonePose>& rest, const BonePose& root) {
  pose_ = rest;
  if (!pose_.empty()) pose_[size_t(kRootBone)] = root;
  if (sums_.size() < rest.size()) sums_.resize(rest.size());
}

void PoseMixer::beginLayer(bool additive, bool soleClip) {
  additive_ = additive;
  soleClip_ = soleClip;
}

PoseMixer::BoneSum& PoseMixer::touch(size_t bone) {
  BoneSum& s = sums_[bone];
  if (!s.touched) {
    s.touched = true;
    touched_.push_back(uint32_t(bone));
  }
  return s;
}

void PoseMixer::add(const ClipUse& use, float time, float weight, const uint8_t* mask, bool rootMotion,
                    uint16_t* cursors) {
  const std::vector<Curve>& curves = use.clip->curves;
  for (size_t k = 0; k < curves.size(); ++k) {
    const Curve& c = curves[k];
    const size_t bone = size_t(use.curveBone[k]);
    if (mask && !mask[bone]) continue;
    if (rootMotion && bone == size_t(kRootBone) && c.property != CurveProperty::Scale) continue;
    BoneSum& s = touch(bone);
    uint32_t cursor = cursors[k];
    const Vec4 v = c.sample(time, cursor, !soleClip_);
    cursors[k] = uint16_t(std::min<uint32_t>(cursor, UINT16_MAX));
    switch (c.property) {
      case CurveProperty::Position:
        s.position += (additive_ ? toVec3(v) - toVec3(c.first) : toVec3(v)) * weight;
        s.positionWeight += weight;
        break;
      case CurveProperty::Scale:
        s.scale += (additive_ ? toVec3(v) - toVec3(c.first) : toVec3(v)) * weight;
        s.scaleWeight += weight;
        break;
      case CurveProperty::Rotation:
        if (additive_) {
          Quat change = product(toQuat(c.first).inverse(), toQuat(v));
          addScaled(s.rotation, aligned({change.x, change.y, change.z, change.w}, Quat::identity()), weight);
        } else {
          addScaled(s.rotation, aligned(v, pose_[bone].rotation), weight);
        }
        s.rotationWeight += weight;
        break;
    }
  }
}

// One loop for each kind of layer, so that the bones' work can overlap.
void PoseMixer::endLayer(float weight) {
  if (weight > 0 && additive_)
    for (uint32_t b : touched_) addOnto(sums_[b], pose_[b], weight);
  else if (weight > 0)
    for (uint32_t b : touched_) layOver(sums_[b], pose_[b], weight);
  for (uint32_t b : touched_) sums_[b] = {};
  touched_.clear();
}

}  // namespace sea
