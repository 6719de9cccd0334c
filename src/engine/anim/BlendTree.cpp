// Blend tree weights: 1D, simple directional and freeform directional.
#include "engine/anim/BlendTree.h"

#include <algorithm>
#include <cmath>

namespace sea {

namespace {

// Turns blend parameters into one weight per child, adding up to 1 apart from rounding, so that
// nested trees can multiply them. prepareBlendTree() must run on a motion first: it sorts 1D
// children and fills in the lengths, angles, centre and ring that the directional modes read.
// childWeights() then picks the function for the motion's kind.
float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Signed angle in radians from a to b, counter-clockwise positive.
float signedAngle(Vec2 a, Vec2 b) { return std::atan2(cross2(a, b), dot2(a, b)); }
// An angle difference brought into (-pi, pi].
float wrapAngle(float a) {
  // One turn is enough, because the inputs are differences of two atan2 angles: 3 - (-3) = 6
  // becomes about -0.283.
  if (a > kPi) a -= 2 * kPi;
  if (a <= -kPi) a += 2 * kPi;
  return a;
}

void weights1D(const Motion& m, float x, float* out) {
  const auto& c = m.children;
  const size_t n = c.size();
  std::fill(out, out + n, 0.0f);
  // Beyond either end the outermost child plays alone. At least one child is required.
  if (x <= c.front().threshold) {
    out[0] = 1;
    return;
  }
  if (x >= c.back().threshold) {
    out[n - 1] = 1;
    return;
  }
  for (size_t i = 0; i + 1 < n; ++i)
    if (x <= c[i + 1].threshold) {
      // Thresholds 0, 2, 6 and x = 3 give t = 0.25, so weights 0.75 and 0.25. x is above
      // c[i].threshold here, or an earlier test would have caught it, so equal thresholds do not
      // lead to a division by zero.
      const float t = (x - c[i].threshold) / (c[i + 1].threshold - c[i].threshold);
      out[i] = 1 - t;
      out[i + 1] = t;
      return;
    }
}

void weightsSimpleDirectional(const Motion& m, Vec2 p, float* out) {
  const auto& c = m.children;
  const size_t n = c.size();
  std::fill(out, out + n, 0.0f);
  const int centre = m.centre;
  const std::vector<int>& around = m.ring;
  if (around.empty()) {
    out[centre] = 1;
    return;
  }
  // So near the origin p has no usable direction.
  if (length(p) < 1e-6f) {
    if (centre >= 0) {
      out[centre] = 1;
    } else {
      for (int i : around) out[i] = 1.0f / float(around.size());
    }
    return;
  }
  // The neighbours (A, B), counter-clockwise, whose directions enclose p.
  int a = -1, b = -1;
  for (size_t k = 0; k < around.size() && around.size() > 1; ++k) {
    int i = around[k], j = around[(k + 1) % around.size()];
    Vec2 pa = c[i].position, pb = c[j].position;
    float gap = signedAngle(pa, pb);
    if (gap <= 0) gap += 2 * kPi;
    float at = signedAngle(pa, p);
    if (at < 0) at += 2 * kPi;
    // A gap of half a turn or more encloses nothing. With children at 0° and 90°, p at 200° meets
    // only the 270° gap and is left to the fallback below.
    if (at <= gap && gap < kPi) {
      a = i;
      b = j;
      break;
    }
  }
  if (a < 0) {
    // No enclosing pair: the child nearest in direction takes p's projection.
    int best = around.front();
    for (int i : around)
      if (std::fabs(signedAngle(c[i].position, p)) < std::fabs(signedAngle(c[best].position, p))) best = i;
    Vec2 d = c[best].position;
    // Clamped, so a p beyond the child gives it full weight and a p pointing away gives it none.
    float along = clamp01(dot2(p, d) / dot2(d, d));
    if (centre >= 0) {
      out[best] = along;
      out[centre] = 1 - along;
    } else {
      out[best] = 1;
    }
    return;
  }
  Vec2 pa = c[a].position, pb = c[b].position;
  const float det = cross2(pa, pb);
  // Solves p = wa * pa + wb * pb, the centre taking the rest. With pa (1, 0), pb (0, 1) and p
  // (0.25, 0.5), the weights are 0.25, 0.5 and 0.25. The gap test above keeps det positive.
  float wa = cross2(p, pb) / det, wb = cross2(pa, p) / det;
  float wc = 1 - wa - wb;
  // Past the line from A to B, or without a centre, the two share everything: p (1, 1) gives 0.5
  // each.
  if (centre < 0 || wc < 0) {
    const float s = wa + wb;
    wa /= s;
    wb /= s;
    wc = 0;
  }
  out[a] = wa;
  out[b] = wb;
  if (centre >= 0) out[centre] = wc;
}

// Gradient band interpolation in polar space: each child's influence is
// the least, over every other child, of how far p still is from passing
// that other child, measured in (relative magnitude, angle × 2).
void weightsFreeformDirectional(const Motion& m, Vec2 p, float* out) {
  constexpr float kAngleFactor = 2;
  const auto& c = m.children;
  const size_t n = c.size();
  const float mp = length(p), angleP = mp > 0 ? std::atan2(p.y, p.x) : 0;
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    const float mi = c[i].length;
    float h = 1;
    for (size_t j = 0; j < n && h > 0; ++j) {
      if (j == i) continue;
      const float mj = c[j].length;
      const float mean = (mi + mj) / 2;
      // A child at the origin has no angle, so the other child's is used.
      const float reference = mi > 0 ? c[i].angle : c[j].angle;
      const float angleIJ = (mi > 0 && mj > 0) ? wrapAngle(c[j].angle - c[i].angle) : 0;
      const float angleIP = mp > 0 ? wrapAngle(angleP - reference) : 0;
      const Vec2 vij{(mj - mi) / mean, angleIJ * kAngleFactor};
      const Vec2 vip{(mp - mi) / mean, angleIP * kAngleFactor};
      // 1 when p is on child i, 0 when it is level with child j. For lengths 1 and 3 in one
      // direction and p at 1.5, the two children get 0.75 and 0.25.
      h = std::min(h, 1 - dot2(vip, vij) / dot2(vij, vij));
    }
    out[i] = std::max(h, 0.0f);
    total += out[i];
  }
  if (total <= 0) {
    // Outside every band: the nearest child.
    size_t best = 0;
    for (size_t i = 1; i < n; ++i)
      if (length(c[i].position - p) < length(c[best].position - p)) best = i;
    out[best] = total = 1;
  }
  // The influences need not add up to 1 by themselves.
  for (size_t i = 0; i < n; ++i) out[i] /= total;
}

}  // namespace

void prepareBlendTree(Motion& m) {
  for (MotionChild& c : m.children) {
    c.length = length(c.position);
    c.angle = c.length > 0 ? std::atan2(c.position.y, c.position.x) : 0;
  }
  // weights1D() searches in threshold order; the stable sort keeps children with equal thresholds
  // in their given order.
  if (m.kind == MotionKind::Blend1D)
    std::stable_sort(m.children.begin(), m.children.end(),
                     [](const MotionChild& a, const MotionChild& b) { return a.threshold < b.threshold; });
  if (m.kind != MotionKind::SimpleDirectional) return;
  m.centre = -1;
  m.ring.clear();
  for (size_t i = 0; i < m.children.size(); ++i) {
    if (m.children[i].position == Vec2{})
      m.centre = int(i);
    else
      m.ring.push_back(int(i));
  }
  // By angle, so that neighbours in the ring are neighbours in direction.
  std::sort(m.ring.begin(), m.ring.end(),
            [&](int a, int b) { return m.children[size_t(a)].angle < m.children[size_t(b)].angle; });
}

// `out` needs room for one float per child; a clip motion writes nothing.
void childWeights(const Motion& m, float x, float y, float* out) {
  switch (m.kind) {
    case MotionKind::Blend1D: weights1D(m, x, out); return;
    case MotionKind::SimpleDirectional: weightsSimpleDirectional(m, {x, y}, out); return;
    case MotionKind::FreeformDirectional: weightsFreeformDirectional(m, {x, y}, out); return;
    case MotionKind::Clip: return;
  }
}

}  // namespace sea
