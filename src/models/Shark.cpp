// The shark: a tapered body lofted round a chain of four bones ("Head",
// "Head/Body", "Head/Body/Tail1", "Head/Body/Tail1/Tail2") with dorsal,
// pectoral and tail fins; 3 m long along +Z. Scene files name it
// "procedural:shark".
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/mesh.h"
#include "platform/mesh_builder.h"

namespace sea {

namespace {

// ---- shark ----

constexpr float kSharkBoneZ[] = {0.9f, 0.2f, -0.6f, -1.2f};

// The weight of a point of the shark at `z` along its chain of bones.
BoneWeight sharkWeight(float z) {
  if (z >= kSharkBoneZ[0]) return singleBone(0);
  for (int i = 0; i < 3; ++i)
    if (z >= kSharkBoneZ[i + 1])
      return blendBones(i, i + 1, (kSharkBoneZ[i] - z) / (kSharkBoneZ[i] - kSharkBoneZ[i + 1]));
  return singleBone(3);
}

// Girth of the body from tail (0) to snout (1).
float sharkGirth(float t) {
  static const float table[][2] = {{0, 0.03f},  {0.15f, 0.1f},  {0.3f, 0.2f}, {0.5f, 0.32f},
                                   {0.7f, 0.35f}, {0.85f, 0.28f}, {0.95f, 0.15f}, {1, 0.02f}};
  for (size_t i = 0; i + 1 < std::size(table); ++i)
    if (t <= table[i + 1][0])
      return table[i][1] + (table[i + 1][1] - table[i][1]) * (t - table[i][0]) / (table[i + 1][0] - table[i][0]);
  return table[std::size(table) - 1][1];
}

// A thin fin seen from both sides.
void fin(MeshBuilder& b, Vec3 a, Vec3 c, Vec3 d, Vec3 side) {
  b.setWeights(sharkWeight((a.z + c.z + d.z) / 3));
  b.flatTriangle(a, c, d, side);
  b.flatTriangle(a, c, d, -side);
}

MeshPtr makeShark() {
  constexpr int kStations = 14, kAround = 10;
  const Color back{0.45f, 0.5f, 0.56f, 1}, belly{0.9f, 0.9f, 0.88f, 1};
  MeshBuilder b;
  std::vector<std::vector<int>> rings;
  for (int i = 0; i <= kStations; ++i) {
    float t = float(i) / kStations;
    float z = -1.5f + 3.0f * t;
    float girth = sharkGirth(t);
    b.setWeights(sharkWeight(z));
    std::vector<int> ring;
    for (int k = 0; k < kAround; ++k) {
      float a = 2 * kPi * float(k) / kAround;
      Vec3 p{std::cos(a) * girth * 0.85f, std::sin(a) * girth, z};
      b.setColor(std::sin(a) < -0.3f ? belly : back);
      ring.push_back(b.vertex(p, {p.x, p.y, 0}, {float(k) / kAround, t}));
    }
    rings.push_back(ring);
  }
  for (int i = 0; i < kStations; ++i)
    for (int k = 0; k < kAround; ++k) {
      int k1 = (k + 1) % kAround;
      int a = rings[size_t(i)][size_t(k)], c = rings[size_t(i)][size_t(k1)];
      int d = rings[size_t(i + 1)][size_t(k)], e = rings[size_t(i + 1)][size_t(k1)];
      Vec3 mid = (b.position(a) + b.position(e)) * 0.5f;
      Vec3 out{mid.x, mid.y, 0};
      b.triangleFacing(a, d, e, out);
      b.triangleFacing(a, e, c, out);
    }
  b.setColor(back);
  fin(b, {0, 0.3f, 0.6f}, {0, 0.75f, -0.05f}, {0, 0.3f, 0.05f}, {1, 0, 0});            // dorsal
  fin(b, {0, 0.05f, -1.3f}, {0, 0.6f, -1.8f}, {0, 0, -1.5f}, {1, 0, 0});               // tail, upper lobe
  fin(b, {0, -0.05f, -1.3f}, {0, -0.4f, -1.7f}, {0, 0, -1.5f}, {1, 0, 0});             // tail, lower lobe
  fin(b, {-0.25f, -0.12f, 0.55f}, {-0.75f, -0.32f, 0.1f}, {-0.25f, -0.12f, 0.2f}, {0, 1, 0});  // left pectoral
  fin(b, {0.25f, -0.12f, 0.55f}, {0.75f, -0.32f, 0.1f}, {0.25f, -0.12f, 0.2f}, {0, 1, 0});     // right pectoral

  MeshPtr mesh = b.build("shark");
  mesh->recalculateNormals();
  std::vector<MeshBone> bones;
  const char* paths[] = {"Head", "Head/Body", "Head/Body/Tail1", "Head/Body/Tail1/Tail2"};
  for (int i = 0; i < 4; ++i) {
    float parentZ = i == 0 ? 0.0f : kSharkBoneZ[i - 1];
    bones.push_back({paths[i], i - 1, {0, 0, kSharkBoneZ[i] - parentZ}, Quat::identity()});
  }
  mesh->setSkeleton(std::move(bones));
  return mesh;
}

}  // namespace

SEA_REGISTER_MESH(shark, makeShark);

}  // namespace sea

