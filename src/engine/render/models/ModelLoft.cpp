// Lofts: cross-sections joined along Z (hulls, bodies), with smooth steps
// between the stations given, caps on the ends and a lid over an open top.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/models/ModelSurface.h"

namespace sea {

namespace {

// Catmull–Rom through p1 and p2 at t (0 … 1).
Vec2 spline(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// The stations with `segments` smooth steps between each two.
std::vector<LoftStation> smoothStations(const LoftShape& l) {
  if (l.segments <= 1) return l.stations;
  const auto& st = l.stations;
  const size_t n = st.size();
  auto at = [&](std::ptrdiff_t i) -> const LoftStation& { return st[size_t(std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(n) - 1))]; };
  std::vector<LoftStation> out;
  for (size_t i = 0; i + 1 < n; ++i)
    for (int k = 0; k < l.segments; ++k) {
      float t = float(k) / float(l.segments);
      const LoftStation &s0 = at(std::ptrdiff_t(i) - 1), &s1 = at(std::ptrdiff_t(i)), &s2 = at(std::ptrdiff_t(i) + 1),
                        &s3 = at(std::ptrdiff_t(i) + 2);
      LoftStation made;
      made.z = s1.z + (s2.z - s1.z) * t;
      for (size_t j = 0; j < s1.points.size(); ++j)
        made.points.push_back(spline(s0.points[j], s1.points[j], s2.points[j], s3.points[j], t));
      out.push_back(std::move(made));
    }
  out.push_back(st.back());
  // A half section keeps to its side of the middle however the curve swings.
  if (l.mirrored)
    for (LoftStation& s : out)
      for (Vec2& p : s.points) p.x = std::max(p.x, 0.0f);
  return out;
}

// The whole section of a station: a half runs down its right side and back
// up its left; points on x = 0 are not doubled.
std::vector<Vec2> wholeSection(const LoftStation& s, bool mirrored) {
  if (!mirrored) return s.points;
  std::vector<Vec2> out = s.points;
  const auto& half = s.points;
  for (size_t i = half.size(); i-- > 0;) {
    bool onAxis = half[i].x <= 1e-6f;
    if (onAxis && (i == half.size() - 1 || i == 0)) continue;
    out.push_back({-half[i].x, half[i].y});
  }
  return out;
}

Vec2 middleOf(const std::vector<Vec2>& points) {
  Vec2 sum;
  for (const Vec2& p : points) sum = sum + p;
  return sum * (1.0f / float(points.size()));
}

// A whole section that runs round, station to station.
void ringLoft(ModelSurface& s, const std::vector<LoftStation>& stations) {
  std::vector<std::vector<int>> rows;
  for (const LoftStation& st : stations) {
    std::vector<int> row;
    for (const Vec2& p : st.points) row.push_back(s.vertex({p.x, p.y, st.z}));
    rows.push_back(std::move(row));
  }
  const size_t around = rows.front().size();
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    for (size_t j = 0; j < around; ++j) {
      size_t k = (j + 1) % around;
      s.triangle(rows[i][j], rows[i][k], rows[i + 1][k]);
      s.triangle(rows[i][j], rows[i + 1][k], rows[i + 1][j]);
    }
  s.windOutward();
}

// One strake of a half section on one side (`side` +1 right, -1 left), facing
// away from the middle of the whole section.
void strakeStrip(ModelSurface& s, const std::vector<LoftStation>& stations, const LoftStrake& strake, float side) {
  std::vector<std::vector<int>> rows;
  std::vector<Vec2> middles;
  for (const LoftStation& st : stations) {
    std::vector<int> row;
    for (int j = strake.first; j <= strake.last; ++j) {
      const Vec2& p = st.points[size_t(j)];
      row.push_back(s.vertex({p.x * side, p.y, st.z}, strake.color));
    }
    rows.push_back(std::move(row));
    middles.push_back({0, middleOf(st.points).y});
  }
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    for (size_t j = 0; j + 1 < rows[i].size(); ++j) {
      int a = rows[i][j], b = rows[i][j + 1], c = rows[i + 1][j + 1], d = rows[i + 1][j];
      Vec3 mid = (s.positions[size_t(a)] + s.positions[size_t(b)] + s.positions[size_t(c)] + s.positions[size_t(d)]) * 0.25f;
      Vec3 out{mid.x, mid.y - middles[i].y, 0};
      s.triangleFacing(a, b, c, out, strake.subMesh);
      s.triangleFacing(a, c, d, out, strake.subMesh);
    }
}

// A flat cap over a station's whole section, facing along `outward`.
void capSection(ModelSurface& s, const LoftStation& st, bool mirrored, Vec3 outward, const LoftStrake& look) {
  std::vector<int> ring;
  for (const Vec2& p : wholeSection(st, mirrored)) ring.push_back(s.vertex({p.x, p.y, st.z}, look.color));
  const size_t first = s.triangles.size();
  capRing(s, ring, outward);
  s.colors.back() = look.color;
  for (size_t i = first; i < s.triangles.size(); ++i) s.triangles[i].subMesh = look.subMesh;
}

// Inside the gunwale: a wall down from each top edge, then the deck between them.
void lidOver(ModelSurface& s, const LoftShape& l, const std::vector<LoftStation>& stations) {
  const int sub = l.lidSubMesh;
  const Vec3 drop{0, l.lidDrop, 0};
  std::vector<int> rightTop, rightLow, leftTop, leftLow, deckRight, deckLeft;
  for (const LoftStation& st : stations) {
    Vec3 r{st.points.front().x, st.points.front().y, st.z}, lft{-r.x, r.y, r.z};
    rightTop.push_back(s.vertex(r, l.lidColor));
    rightLow.push_back(s.vertex(r - drop, l.lidColor));
    leftTop.push_back(s.vertex(lft, l.lidColor));
    leftLow.push_back(s.vertex(lft - drop, l.lidColor));
    deckRight.push_back(s.vertex(r - drop, l.lidColor));
    deckLeft.push_back(s.vertex(lft - drop, l.lidColor));
  }
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    if (l.lidDrop > 0) {
      s.triangleFacing(rightTop[i], rightLow[i], rightLow[i + 1], {-1, 0, 0}, sub);
      s.triangleFacing(rightTop[i], rightLow[i + 1], rightTop[i + 1], {-1, 0, 0}, sub);
      s.triangleFacing(leftTop[i], leftLow[i], leftLow[i + 1], {1, 0, 0}, sub);
      s.triangleFacing(leftTop[i], leftLow[i + 1], leftTop[i + 1], {1, 0, 0}, sub);
    }
    s.triangleFacing(deckRight[i], deckLeft[i], deckLeft[i + 1], {0, 1, 0}, sub);
    s.triangleFacing(deckRight[i], deckLeft[i + 1], deckRight[i + 1], {0, 1, 0}, sub);
  }
}

}  // namespace

ModelSurface loftSurface(const LoftShape& l) {
  ModelSurface s;
  const std::vector<LoftStation> stations = smoothStations(l);
  const int lastPoint = int(stations.front().points.size()) - 1;
  const LoftStrake whole{0, lastPoint, ModelSurface::kPartColor, -1};
  if (!l.mirrored) {
    ringLoft(s, stations);
  } else {
    for (const LoftStrake& strake : l.strakes.empty() ? std::vector<LoftStrake>{whole} : l.strakes)
      for (float side : {1.0f, -1.0f}) strakeStrip(s, stations, strake, side);
  }
  const LoftStrake& capLook = l.strakes.empty() ? whole : l.strakes.front();
  if (l.capStart) capSection(s, stations.front(), l.mirrored, {0, 0, -1}, capLook);
  if (l.capEnd) capSection(s, stations.back(), l.mirrored, {0, 0, 1}, capLook);
  if (l.lid) lidOver(s, l, stations);
  return s;
}

}  // namespace sea
