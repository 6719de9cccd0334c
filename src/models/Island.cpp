// An island: a noisy cone of rings, 14 m in radius, with a beach (sub-mesh
// 0) below half a metre and grass (sub-mesh 1) above. Scene files name it
// "procedural:island".
#include <algorithm>
#include <cmath>

#include "platform/math.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"

namespace sea {

namespace {

MeshPtr makeIsland() {
  constexpr int kRings = 7, kAround = 20;
  constexpr float kRadius = 14;
  auto height = [](float x, float z) {
    float r = std::min(1.0f, std::sqrt(x * x + z * z) / kRadius);
    return 2.4f * (1 - r * r) - 0.4f + 1.2f * (perlin(x * 0.21f + 3.1f, z * 0.21f + 7.3f) - 0.5f) * (1 - r);
  };
  auto point = [&](int ring, int k) {
    float r = kRadius * float(ring) / kRings;
    float a = 2 * kPi * float(k % kAround) / kAround + (ring % 2 ? kPi / kAround : 0);
    float x = std::cos(a) * r, z = std::sin(a) * r;
    return Vec3{x, height(x, z), z};
  };
  const Color sand{0.86f, 0.8f, 0.6f, 1}, grass{0.35f, 0.6f, 0.3f, 1};
  MeshBuilder b;
  auto face = [&](Vec3 p, Vec3 q, Vec3 s) {
    bool beach = (p.y + q.y + s.y) / 3 < 0.5f;
    b.setSubMesh(beach ? 0 : 1);
    b.setColor(beach ? sand : grass);
    b.flatTriangle(p, q, s, {0, 1, 0});
  };
  Vec3 top = point(0, 0);
  for (int k = 0; k < kAround; ++k) face(top, point(1, k), point(1, k + 1));
  for (int ring = 1; ring < kRings; ++ring)
    for (int k = 0; k < kAround; ++k) {
      // Odd rings sit half a step round: each point of one ring lies between two of the next.
      Vec3 in0 = point(ring, k), in1 = point(ring, k + 1), out0 = point(ring + 1, k), out1 = point(ring + 1, k + 1);
      if (ring % 2 == 0) {
        face(in0, out0, in1);
        face(in1, out0, out1);
      } else {
        face(out0, in0, out1);
        face(in0, out1, in1);
      }
    }
  return b.build("island");
}

}  // namespace

SEA_REGISTER_MESH(island, makeIsland);

}  // namespace sea
