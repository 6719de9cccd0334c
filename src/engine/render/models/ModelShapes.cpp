// The round and simple shapes of described models: boxes, balls, tubes
// along a path, lathed profiles and ribbons.
#include <algorithm>
#include <cmath>

#include "engine/render/models/ModelSurface.h"

namespace sea {

// Builds each shape as a ModelSurface in its own space, mostly by placing vertices in rows (rings
// round an axis or path) that joinRows stitches into triangles. Winding is settled in one of two
// ways. Where the outward direction of a face is known, triangleFacing compares the triangle's
// normal with it and swaps two corners if they disagree. Where it is not, joinRows winds the whole
// mesh one consistent way and windOutward then flips all of it or none. Vertices must be added
// before the triangles that index them, and windOutward must run after joinRows.
void ModelSurface::triangleFacing(int a, int b, int c, Vec3 outward, int subMesh) {
  Vec3 n = cross(positions[size_t(b)] - positions[size_t(a)], positions[size_t(c)] - positions[size_t(a)]);
  if (dot(n, outward) < 0) std::swap(b, c);
  triangles.push_back({a, b, c, subMesh});
}

// The sum below is six times the signed volume of the tetrahedra between the middle and each
// triangle. Corners (1,0,0), (0,1,0), (0,0,1) about the middle add +1, and the same corners with
// two swapped add -1. Only the total decides, so the triangles must already be wound consistently
// with each other: a single stray one is not put right here.
void ModelSurface::windOutward(size_t first) {
  // With no triangles to turn there may be no vertices either, and front() below needs one.
  if (first >= triangles.size()) return;
  Vec3 lo = positions.front(), hi = positions.front();
  for (const Vec3& p : positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // For a closed surface the volume is the same about any point. An open tube has no such
  // guarantee, so the point is taken inside its bounds, where outward faces count as positive.
  const Vec3 mid = (lo + hi) * 0.5f;
  double volume = 0;
  for (size_t i = first; i < triangles.size(); ++i) {
    const Triangle& t = triangles[i];
    Vec3 a = positions[size_t(t.a)] - mid, b = positions[size_t(t.b)] - mid, c = positions[size_t(t.c)] - mid;
    volume += double(dot(a, cross(b, c)));
  }
  if (volume >= 0) return;
  for (size_t i = first; i < triangles.size(); ++i) std::swap(triangles[i].b, triangles[i].c);
}

namespace {

// A deterministic roughness in -1 … 1 for a direction and a seed.
float lumpAt(Vec3 d, uint32_t seed) {
  // The remainder keeps the offset below about 1369, where a float still resolves small steps of
  // the direction. Seeds 7 and 1007 therefore give the same lumps.
  float s = float(seed % 1000) * 1.37f;
  return (perlin(d.x * 1.9f + s, d.y * 1.9f + d.z * 1.3f) - 0.5f) * 2.0f +
         (perlin(d.z * 3.7f - s, d.x * 3.1f + d.y * 2.3f) - 0.5f);
}

// A unit vector at right angles to `v`.
Vec3 across(Vec3 v) {
  Vec3 c = cross(v, Vec3{0, 1, 0});
  // A vector along the y axis has no cross product with it, so x serves instead. The limit is on
  // the squared length, meaning a length below 0.001.
  if (c.lengthSquared() < 1e-6f) c = cross(v, Vec3{1, 0, 0});
  return c.normalized();
}

// The way a path runs at its point i: from the point before to the one after.
Vec3 tangentAt(const std::vector<Vec3>& path, size_t i) {
  // At either end the missing neighbour is replaced by the point itself, so the tangent there is
  // that of the first or last segment. The path needs two distinct points to have a direction.
  return (path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]).normalized();
}

// Rows of vertices joined into quads: row i, column j; `wrap` joins the last column to the first.
void joinRows(ModelSurface& s, const std::vector<std::vector<int>>& rows, bool wrap) {
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const auto &r0 = rows[i], &r1 = rows[i + 1];
    // Rows may differ in length only when one of them is a pole. With 1 and 8 vertices n is 8, and
    // the clamped indices below repeat the single vertex for every column.
    size_t n = std::max(r0.size(), r1.size());
    size_t columns = wrap ? n : n - 1;
    for (size_t j = 0; j < columns; ++j) {
      size_t k = (j + 1) % n;
      // A row of one vertex is a pole: its quads are triangles.
      int a = r0[std::min(j, r0.size() - 1)], b = r0[std::min(k, r0.size() - 1)];
      int c = r1[std::min(j, r1.size() - 1)], d = r1[std::min(k, r1.size() - 1)];
      // At a pole two corners of the quad are the same vertex, so the triangle holding both would
      // have no area and is left out. Both triangles run round the quad in the same sense, which
      // windOutward relies on.
      if (a != b) s.triangle(a, b, d);
      if (c != d) s.triangle(a, d, c);
    }
  }
}

}  // namespace

// Reuses the ring's vertices and adds only the middle, giving one triangle per ring vertex. The
// ring must not be empty, since its size divides the sum.
void capRing(ModelSurface& s, const std::vector<int>& ring, Vec3 outward) {
  Vec3 centre;
  for (int i : ring) centre += s.positions[size_t(i)];
  centre = centre * (1.0f / float(ring.size()));
  int mid = s.vertex(centre);
  for (size_t j = 0; j < ring.size(); ++j) s.triangleFacing(mid, ring[j], ring[(j + 1) % ring.size()], outward);
}

ModelSurface boxSurface(const BoxShape& shape) {
  ModelSurface s;
  s.faceted = true;
  const Vec3 h = shape.size * 0.5f;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n = axes[axis] * side, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
      auto corner = [&](float a, float b) {
        // Corners are worked out on a cube from -1 to 1 and then scaled by the half size: for size
        // (2, 4, 6) the corner (1, -1, -1) becomes (1, -2, -3). Each face makes its own four
        // vertices, so the box has 24.
        Vec3 p = n + u * a + v * b;
        return s.vertex({p.x * h.x, p.y * h.y, p.z * h.z});
      };
      int c0 = corner(-1, -1), c1 = corner(1, -1), c2 = corner(1, 1), c3 = corner(-1, 1);
      // The same corner order serves both sides of an axis. It winds towards +axis, so on the
      // negative side triangleFacing swaps it.
      s.triangleFacing(c0, c1, c2, n);
      s.triangleFacing(c0, c2, c3, n);
    }
  return s;
}

ModelSurface ballSurface(const BallShape& b) {
  ModelSurface s;
  std::vector<std::vector<int>> rows;
  for (int i = 0; i <= b.rings; ++i) {
    float theta = kPi * float(i) / float(b.rings);
    std::vector<int> row;
    // The first and last rings shrink to a point, so each is one vertex, which joinRows treats as
    // a pole.
    int columns = i == 0 || i == b.rings ? 1 : b.sides;
    for (int j = 0; j < columns; ++j) {
      float phi = 2 * kPi * float(j) / float(b.sides);
      Vec3 d{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
      // The noise depends on the direction alone and scales all three radii alike, so a lump moves
      // the vertex straight along its line from the centre.
      float k = 1 + b.lumps * lumpAt(d, b.seed);
      row.push_back(s.vertex({d.x * b.radii.x * k, d.y * b.radii.y * k, d.z * b.radii.z * k}));
    }
    rows.push_back(std::move(row));
  }
  joinRows(s, rows, true);
  s.windOutward();
  return s;
}

ModelSurface tubeSurface(const TubeShape& t) {
  ModelSurface s;
  const size_t n = t.path.size();
  std::vector<Vec3> tangents(n);
  for (size_t i = 0; i < n; ++i) tangents[i] = tangentAt(t.path, i);
  // A frame carried along the path without twisting.
  Vec3 side = across(tangents[0]);
  std::vector<std::vector<int>> rows;
  auto ring = [&](Vec3 centre, Vec3 tangent, Vec3 sideways, float radius) {
    Vec3 other = cross(tangent, sideways);
    std::vector<int> row;
    for (int j = 0; j < t.sides; ++j) {
      float a = 2 * kPi * float(j) / float(t.sides);
      row.push_back(s.vertex(centre + (sideways * std::cos(a) + other * std::sin(a)) * radius));
    }
    return row;
  };
  for (size_t i = 0; i < n; ++i) {
    // The smallest rotation from the last tangent to this one is applied to the side vector.
    // Working it out afresh with across() could make it jump where the path nears vertical, and
    // the columns of neighbouring rings would no longer line up.
    if (i > 0) side = (Quat::fromToRotation(tangents[i - 1], tangents[i]) * side).normalized();
    rows.push_back(ring(t.path[i], tangents[i], side, t.radius[i]));
  }
  if (t.ends == TubeEnds::Round) {
    // Half a ball on each end: rings closing in on a tip a radius beyond it.
    auto dome = [&](size_t end, float way, Vec3 sideways) {
      std::vector<std::vector<int>> cap{rows[end]};
      for (int k = 1; k <= 3; ++k) {
        // Angles of 30, 60 and 90 degrees: for radius 1 the rings lie 0.5 and 0.87 beyond the end
        // with radii 0.87 and 0.5, and the third is the tip at 1.
        float a = kPi / 2 * float(k) / 3;
        Vec3 centre = t.path[end] + tangents[end] * (way * t.radius[end] * std::sin(a));
        if (k == 3) cap.push_back({s.vertex(centre)});
        else cap.push_back(ring(centre, tangents[end], sideways, t.radius[end] * std::cos(a)));
      }
      return cap;
    };
    Vec3 endSide = side;
    // The first ring was built with this same side vector, so the dome's columns match it. The
    // back dome needs the side as carried to the end of the path.
    auto front = dome(0, -1, across(tangents[0]));
    auto back = dome(n - 1, 1, endSide);
    // The dome runs from the tube outwards, but the rows must run from the front tip to the back
    // tip.
    std::reverse(front.begin(), front.end());
    front.pop_back();  // the first ring of the tube itself
    rows.insert(rows.begin(), front.begin(), front.end());
    // Skips the dome's first row, which is the tube's last ring and already in the list.
    rows.insert(rows.end(), back.begin() + 1, back.end());
    joinRows(s, rows, true);
    s.windOutward();
    return s;
  }
  joinRows(s, rows, true);
  // Runs before the caps are added: each cap triangle is turned by its own outward direction, and
  // a later flip of the whole mesh could undo that.
  s.windOutward();
  if (t.ends == TubeEnds::Flat) {
    capRing(s, rows.front(), -tangents.front());
    capRing(s, rows.back(), tangents.back());
  }
  return s;
}

ModelSurface latheSurface(const LatheShape& l) {
  ModelSurface s;
  std::vector<std::vector<int>> rows;
  for (const Vec2& p : l.profile) {
    std::vector<int> row;
    // A profile point on the axis becomes a pole and closes the shape there. The profile may run
    // up or down, as windOutward settles the facing.
    if (p.x <= 0) {
      row.push_back(s.vertex({0, p.y, 0}));
    } else {
      for (int j = 0; j < l.sides; ++j) {
        float a = 2 * kPi * float(j) / float(l.sides);
        row.push_back(s.vertex({std::cos(a) * p.x, p.y, std::sin(a) * p.x}));
      }
    }
    rows.push_back(std::move(row));
  }
  joinRows(s, rows, true);
  s.windOutward();
  return s;
}

ModelSurface ribbonSurface(const RibbonShape& r) {
  ModelSurface s;
  const size_t n = r.path.size();
  const Vec3 up = r.up.normalized();
  std::vector<Vec3> left, right;
  for (size_t i = 0; i < n; ++i) {
    Vec3 tangent = tangentAt(r.path, i);
    Vec3 side = cross(up, tangent);
    // Where the path runs along `up` the cross product vanishes, and any direction at right angles
    // to the path is taken.
    if (side.lengthSquared() < 1e-6f) side = across(tangent);
    side = side.normalized() * (r.width[i] * 0.5f);
    left.push_back(r.path[i] - side);
    right.push_back(r.path[i] + side);
  }
  // Each side of the strip has vertices of its own, so each is lit as seen.
  for (float facing : {1.0f, -1.0f}) {
    std::vector<int> l, rr;
    for (size_t i = 0; i < n; ++i) {
      l.push_back(s.vertex(left[i]));
      rr.push_back(s.vertex(right[i]));
    }
    for (size_t i = 0; i + 1 < n; ++i) {
      Vec3 along = r.path[i + 1] - r.path[i];
      Vec3 face = cross(right[i] - left[i], along);
      // The raw normal can point either way. With up = y and a path along z, the side is x and x
      // cross z is -y, so it is negated to give the upper face before `facing` picks the side
      // being built.
      if (dot(face, up) < 0) face = -face;
      face = face * facing;
      s.triangleFacing(l[i], rr[i], rr[i + 1], face);
      s.triangleFacing(l[i], rr[i + 1], l[i + 1], face);
    }
  }
  return s;
}

}  // namespace sea
