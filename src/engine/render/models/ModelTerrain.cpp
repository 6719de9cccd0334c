// Round terrains (islands): rings of points round a top, raised by a
// profile and roughened by noise; flat faces coloured and sorted into
// sub-meshes by height and slope, each face a shade lighter or darker so
// that the facets show.
#include <algorithm>
#include <cmath>

#include "engine/render/models/ModelSurface.h"

namespace sea {

namespace {

// The profile's height at a share of the radius, straight between its points.
float profileHeight(const std::vector<Vec2>& profile, float share) {
  if (share <= profile.front().x) return profile.front().y;
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    if (share <= profile[i + 1].x) {
      float t = (share - profile[i].x) / (profile[i + 1].x - profile[i].x);
      return profile[i].y + (profile[i + 1].y - profile[i].y) * t;
    }
  return profile.back().y;
}

const TerrainBand& bandOf(const TerrainShape& t, float height, float slope) {
  for (const TerrainBand& b : t.bands)
    if (height < b.below && (b.steeperThan < 0 || slope >= b.steeperThan)) return b;
  return t.bands.back();
}

// A shade of `c` between 0.94 and 1.06 of it, fixed for each face.
Color shaded(Color c, size_t face) {
  uint32_t h = uint32_t(face) * 2654435761u;
  float k = 0.94f + 0.12f * float((h >> 8) & 255) / 255.0f;
  return {std::min(1.0f, c.x * k), std::min(1.0f, c.y * k), std::min(1.0f, c.z * k), c.w};
}

}  // namespace

ModelSurface terrainSurface(const TerrainShape& t) {
  ModelSurface s;
  s.faceted = true;
  const float seed = float(t.seed % 1000) * 3.17f;
  auto point = [&](int ring, int k) {
    float share = float(ring) / float(t.rings);
    float r = t.radius * share;
    float a = 2 * kPi * (float(k % t.sides) + (ring % 2 ? 0.5f : 0.0f)) / float(t.sides);
    float x = std::cos(a) * r, z = std::sin(a) * r;
    // The noise dies away at the rim, so the outline of the shore is the profile's.
    float rough = t.noise * 2 * (perlin(x * t.noiseScale + seed, z * t.noiseScale - seed) - 0.5f);
    return Vec3{x, profileHeight(t.profile, share) + rough * std::min(1.0f, (1 - share) * 3), z};
  };
  size_t faces = 0;
  auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = cross(b - a, c - a).normalized();
    if (n.y < 0) n = -n;
    const TerrainBand& band = bandOf(t, (a.y + b.y + c.y) / 3, 1 - n.y);
    Color shade = shaded(band.color, faces++);
    int ia = s.vertex(a, shade), ib = s.vertex(b, shade), ic = s.vertex(c, shade);
    s.triangleFacing(ia, ib, ic, n, band.subMesh);
  };
  const Vec3 top{0, profileHeight(t.profile, 0), 0};
  for (int k = 0; k < t.sides; ++k) face(top, point(1, k), point(1, k + 1));
  for (int ring = 1; ring < t.rings; ++ring)
    for (int k = 0; k < t.sides; ++k) {
      // Odd rings sit half a step round: each point lies between two of the next ring.
      Vec3 in0 = point(ring, k), in1 = point(ring, k + 1), out0 = point(ring + 1, k), out1 = point(ring + 1, k + 1);
      if (ring % 2 == 0) {
        face(in0, out0, in1);
        face(in1, out0, out1);
      } else {
        face(out0, in0, out1);
        face(in0, out1, in1);
      }
    }
  return s;
}

}  // namespace sea
