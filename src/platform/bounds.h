// Axis-aligned boxes: mesh and renderer bounds, and the boxes scripts test
// points against. Plain C++20.
#pragma once

#include <algorithm>

#include "platform/math.h"

namespace sea {

// An axis-aligned box given by its centre and half-size.
struct Bounds {
  Vec3 center;
  Vec3 extents;

  constexpr Bounds() = default;
  // `size` is the full size along each axis.
  constexpr Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
  static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  // Inside or on the surface.
  bool contains(Vec3 p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Grows the box to take in `p`.
  void encapsulate(Vec3 p) {
    Vec3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    *this = fromMinMax(lo, hi);
  }
  // The box around this one's eight corners after `m`.
  Bounds transformed(const Mat4& m) const {
    Bounds out(m.transformPoint(center), Vec3::zero());
    for (int i = 0; i < 8; ++i) {
      Vec3 corner = center + Vec3{i & 1 ? extents.x : -extents.x, i & 2 ? extents.y : -extents.y,
                                  i & 4 ? extents.z : -extents.z};
      out.encapsulate(m.transformPoint(corner));
    }
    return out;
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace sea
