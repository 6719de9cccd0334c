// Basic shapes built with smooth normals where they are round.
#include "engine/render/Primitives.h"

#include <cmath>

#include "platform/mesh_builder.h"

namespace sea {

namespace {
constexpr int kSegments = 24;  // around Y
constexpr int kRings = 16;     // pole to pole of a sphere

// A surface of revolution about Y through `profile` points (radius, height),
// from bottom to top, with smooth normals pointing away from the axis
// through `centers` (the point each profile point's normal starts from).
void lathe(MeshBuilder& b, const std::vector<Vec2>& profile, const std::vector<Vec2>& centers) {
  int first = int(b.vertexCount());
  for (size_t r = 0; r < profile.size(); ++r)
    for (int s = 0; s <= kSegments; ++s) {
      float a = 2 * kPi * float(s) / kSegments;
      Vec3 dir{std::cos(a), 0, std::sin(a)};
      Vec3 p = dir * profile[r].x + Vec3{0, profile[r].y, 0};
      Vec3 c{0, centers[r].y, 0};
      b.vertex(p, p - c, {float(s) / kSegments, float(r) / float(profile.size() - 1)});
    }
  int row = kSegments + 1;
  for (size_t r = 0; r + 1 < profile.size(); ++r)
    for (int s = 0; s < kSegments; ++s) {
      int i0 = first + int(r) * row + s, i1 = i0 + 1, j0 = i0 + row, j1 = j0 + 1;
      Vec3 mid = (b.position(i0) + b.position(j1)) * 0.5f;
      Vec3 out = mid - Vec3{0, (centers[r].y + centers[r + 1].y) * 0.5f, 0};
      if (profile[r].x + profile[r + 1].x > 0) {
        b.triangleFacing(i0, j0, j1, out);
        b.triangleFacing(i0, j1, i1, out);
      }
    }
}

// A flat disc at height y facing along `up` (+1 or -1).
void cap(MeshBuilder& b, float radius, float y, float up) {
  int center = b.vertex({0, y, 0}, {0, up, 0}, {0.5f, 0.5f});
  int first = int(b.vertexCount());
  for (int s = 0; s <= kSegments; ++s) {
    float a = 2 * kPi * float(s) / kSegments;
    b.vertex({std::cos(a) * radius, y, std::sin(a) * radius}, {0, up, 0},
             {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
  }
  for (int s = 0; s < kSegments; ++s) b.triangleFacing(center, first + s, first + s + 1, {0, up, 0});
}
}  // namespace

MeshPtr makeBox() {
  MeshBuilder b;
  b.box({0, 0, 0}, {1, 1, 1});
  return b.build("box");
}

MeshPtr makeSphere() {
  std::vector<Vec2> profile, centers;
  for (int r = 0; r <= kRings; ++r) {
    float a = -kPi / 2 + kPi * float(r) / kRings;
    profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    centers.push_back({0, 0});
  }
  MeshBuilder b;
  lathe(b, profile, centers);
  return b.build("sphere");
}

MeshPtr makeCapsule() {
  std::vector<Vec2> profile, centers;
  const int half = kRings / 2;
  for (int r = 0; r <= half; ++r) {  // bottom half sphere about y = -0.5
    float a = -kPi / 2 + (kPi / 2) * float(r) / half;
    profile.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
    centers.push_back({0, -0.5f});
  }
  for (int r = 0; r <= half; ++r) {  // top half sphere about y = 0.5
    float a = (kPi / 2) * float(r) / half;
    profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    centers.push_back({0, 0.5f});
  }
  MeshBuilder b;
  lathe(b, profile, centers);
  return b.build("capsule");
}

MeshPtr makeCylinder() {
  MeshBuilder b;
  // The side's normals are horizontal: each ring's normal centre is at its own height.
  lathe(b, {{0.5f, -1}, {0.5f, 1}}, {{0, -1}, {0, 1}});
  cap(b, 0.5f, -1, -1);
  cap(b, 0.5f, 1, 1);
  return b.build("cylinder");
}

MeshPtr makePlane() { return makePlaneGrid(10, 10); }

MeshPtr makePlaneGrid(float size, int cells) {
  MeshBuilder b;
  const float cell = size / float(cells), half = size * 0.5f;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      b.vertex({float(x) * cell - half, 0, float(z) * cell - half}, {0, 1, 0},
               {float(x) / float(cells), float(z) / float(cells)});
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      int i = z * (cells + 1) + x;
      b.triangleFacing(i, i + cells + 1, i + cells + 2, {0, 1, 0});
      b.triangleFacing(i, i + cells + 2, i + 1, {0, 1, 0});
    }
  return b.build("plane");
}

MeshPtr makeQuad() {
  MeshBuilder b;
  int a = b.vertex({-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 0});
  int c = b.vertex({-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 1});
  int d = b.vertex({0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1});
  int e = b.vertex({0.5f, -0.5f, 0}, {0, 0, -1}, {1, 0});
  b.triangleFacing(a, c, d, {0, 0, -1});
  b.triangleFacing(a, d, e, {0, 0, -1});
  return b.build("quad");
}

}  // namespace sea
