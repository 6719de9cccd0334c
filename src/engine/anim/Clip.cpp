// Curve sampling by binary search (the sampling itself is inline in
// Clip.h) and the finishing of clips.
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>

namespace sea {

namespace {

// Turns keys into curves that can be sampled, and samples them by time. ClipBuilder gathers curves
// and events in one Clip; finish() then settles the length, derives the slopes at the keys, turns
// them into one polynomial per pair of keys and sorts the events. Sampling between keys reads
// those pieces and rates, so it has to wait for finish(). The finished clip is moved out, so a
// builder serves for one clip.
Vec4 add(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vec4 sub(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
Vec4 mul(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
float dot4(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Catmull-Rom slopes (value change per second) at the keys; a looping curve whose ends meet takes its end slopes
// across the seam so the loop has no kink.
std::vector<Vec4> tangents(const Curve& c, float length, bool loop) {
  const size_t n = c.times.size();
  std::vector<Vec4> out(n, Vec4{});
  if (n < 2) return out;
  // Keys at 0, 1 and 3 s with values 0, 2 and 6 give the middle key a slope of 6 / 3 = 2.
  // Increasing times keep the divisor above 0.
  for (size_t i = 1; i + 1 < n; ++i)
    out[i] = mul(sub(c.values[i + 1], c.values[i - 1]), 1.0f / (c.times[i + 1] - c.times[i - 1]));
  Vec4 seam = sub(c.values.back(), c.values.front());
  bool closed =
      loop && n > 2 && c.times.front() == 0 && std::fabs(c.times.back() - length) < 1e-5f && dot4(seam, seam) < 1e-10f;
  if (closed) {
    // The seconds from the last key but one, across the seam, to the second key: times 0, 0.5, 1.5
    // and 2 in a clip of 2 s give 0.5 + 0.5 = 1.
    float span = c.times[1] + (length - c.times[n - 2]);
    out.front() = out.back() = mul(sub(c.values[1], c.values[n - 2]), 1.0f / span);
  } else {
    out.front() = mul(sub(c.values[1], c.values[0]), 1.0f / (c.times[1] - c.times[0]));
    out.back() = mul(sub(c.values[n - 1], c.values[n - 2]), 1.0f / (c.times[n - 1] - c.times[n - 2]));
  }
  return out;
}

// Each piece's polynomial, from its keys and their tangents (Hermite); a
// linear piece has only a and b.
void computePieces(Curve& c, const std::vector<Vec4>& slopes) {
  const size_t n = c.times.size();
  c.pieces.assign(n > 0 ? n - 1 : 0, CurvePiece{});
  c.rates.assign(c.pieces.size(), 0);
  for (size_t i = 0; i + 1 < n; ++i) {
    const float h = c.times[i + 1] - c.times[i];
    const Vec4 v0 = c.values[i], v1 = c.values[i + 1];
    CurvePiece& p = c.pieces[i];
    c.rates[i] = 1.0f / h;
    p.a = v0;
    if (c.interpolation == Interpolation::Linear) {
      p.b = sub(v1, v0);
      continue;
    }
    // Slopes are per second but s runs 0 … 1 over h seconds, hence the factor h. From 0 to 1 with
    // m0 = m1 = 0, c is 3 and d is -2, so s = 0.5 gives 0.75 - 0.25 = 0.5.
    const Vec4 m0 = mul(slopes[i], h), m1 = mul(slopes[i + 1], h);
    p.b = m0;
    p.c = sub(sub(mul(sub(v1, v0), 3), mul(m0, 2)), m1);
    p.d = add(add(mul(sub(v0, v1), 2), m0), m1);
  }
}

}  // namespace

Vec4 Curve::sample(float t) const {
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // The first key later than t, less one. The two returns above keep the index between 0 and the
  // last key but one, so a next key exists.
  return between(size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1, t);
}

size_t Curve::search(float t) const {
  return size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
}

Quat Curve::slerpBetween(size_t i, float s) const { return slerp(toQuat(values[i]), toQuat(values[i + 1]), s); }

ClipBuilder::ClipBuilder(std::string name, float length, bool loop) {
  clip_.name = std::move(name);
  clip_.length = length;
  clip_.loop = loop;
}

void ClipBuilder::curve(const std::string& path, CurveProperty property, Interpolation interpolation,
                        const std::vector<std::pair<float, Vec3>>& keys) {
  Curve c;
  c.path = path;
  c.property = property;
  c.interpolation = interpolation;
  for (const auto& [t, v] : keys) {
    c.times.push_back(t);
    if (property == CurveProperty::Rotation) {
      Quat q = Quat::euler(v);
      Vec4 value{q.x, q.y, q.z, q.w};
      // q and -q are the same rotation; taking the sign nearer the previous stored key keeps
      // interpolation on the short way round.
      if (!c.values.empty() && dot4(value, c.values.back()) < 0) value = mul(value, -1.0f);
      c.values.push_back(value);
    } else {
      c.values.push_back({v.x, v.y, v.z, 0});
    }
  }
  clip_.curves.push_back(std::move(c));
}

void ClipBuilder::event(float normalizedTime, std::string function, Value arg) {
  clip_.events.push_back({normalizedTime, std::move(function), std::move(arg)});
}

Clip ClipBuilder::finish() {
  if (clip_.length <= 0) {
    float last = 0;
    for (const Curve& c : clip_.curves) last = std::max(last, c.times.back());
    clip_.length = last > 0 ? last : 1;
  }
  for (Curve& c : clip_.curves) {
    computePieces(c, tangents(c, clip_.length, clip_.loop));
    c.first = c.sample(0);
  }
  // Stable, so events at the same time keep the order they were added in.
  std::stable_sort(clip_.events.begin(), clip_.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return std::move(clip_);
}

}  // namespace sea
