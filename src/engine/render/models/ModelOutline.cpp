// Extruded outlines: a side silhouette in the Z–Y plane, cut into
// triangles by clipping ears (any simple outline, either way round), made
// solid across X with flat walls.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/models/ModelSurface.h"

namespace sea {

namespace {

float cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

// Triangles over a simple polygon wound anticlockwise, as index triples.
std::vector<int> clipEars(const std::vector<Vec2>& poly) {
  std::vector<int> left(poly.size());
  for (size_t i = 0; i < poly.size(); ++i) left[i] = int(i);
  std::vector<int> out;
  size_t guard = poly.size() * poly.size() + 8;  // a self-crossing outline still ends
  while (left.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      if (cross2(poly[size_t(a)], poly[size_t(b)], poly[size_t(c)]) <= 1e-9f) continue;  // a reflex corner
      bool empty = true;
      for (int other : left)
        if (other != a && other != b && other != c &&
            inside(poly[size_t(other)], poly[size_t(a)], poly[size_t(b)], poly[size_t(c)])) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      left.erase(left.begin() + std::ptrdiff_t(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
  return out;
}

}  // namespace

ModelSurface extrudeSurface(const ExtrudeShape& e) {
  ModelSurface s;
  s.faceted = true;
  std::vector<Vec2> poly = e.outline;
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 &a = poly[i], &b = poly[(i + 1) % poly.size()];
    area += double(a.x) * b.y - double(b.x) * a.y;
  }
  if (area < 0) std::reverse(poly.begin(), poly.end());
  const float half = e.depth * 0.5f;
  // u runs along z and v along y; the faces stand at x = ±half.
  auto at = [&](Vec2 p, float x) { return Vec3{x, p.y, p.x}; };
  const std::vector<int> tris = clipEars(poly);
  for (float side : {half, -half}) {
    std::vector<int> face;
    for (const Vec2& p : poly) face.push_back(s.vertex(at(p, side)));
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
      s.triangleFacing(face[size_t(tris[i])], face[size_t(tris[i + 1])], face[size_t(tris[i + 2])], {side, 0, 0});
  }
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 &a = poly[i], &b = poly[(i + 1) % poly.size()];
    // Anticlockwise in (u, v): the outside of an edge lies to its right.
    Vec2 edge = b - a;
    Vec3 out{0, -edge.x, edge.y};
    int p0 = s.vertex(at(a, half)), p1 = s.vertex(at(b, half)), p2 = s.vertex(at(b, -half)), p3 = s.vertex(at(a, -half));
    s.triangleFacing(p0, p1, p2, out);
    s.triangleFacing(p0, p2, p3, out);
  }
  return s;
}

}  // namespace sea
