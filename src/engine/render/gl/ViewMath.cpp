// View and projection matrices.
#include "engine/render/gl/ViewMath.h"

#include <cmath>

namespace sea {

// Builds view and projection matrices, and takes the planes back out of their product to test
// spheres against. Matrix elements are indexed column first, then row. The view's rows are right,
// up and forward; close to vertical it changes its up vector, since the cross product would
// otherwise shrink to nothing.
Mat4 lookAlong(Vec3 eye, Vec3 forward) {
  Vec3 f = forward.normalized();
  Vec3 up = std::abs(f.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  Vec3 r = cross(up, f).normalized();
  Vec3 u = cross(f, r);
  Mat4 m;
  const Vec3 rows[3] = {r, u, f};
  for (int row = 0; row < 3; ++row) {
    m.m[0][row] = rows[row].x;
    m.m[1][row] = rows[row].y;
    m.m[2][row] = rows[row].z;
    m.m[3][row] = -dot(rows[row], eye);
  }
  return m;
}

Mat4 orthographic(float hw, float hh, float nearZ, float farZ) {
  Mat4 p;
  p.m[0][0] = 1 / hw;
  p.m[1][1] = 1 / hh;
  // Near goes to -1 and far to 1: for 1 and 9, z becomes z * 0.25 - 1.25. The two must differ.
  p.m[2][2] = 2 / (farZ - nearZ);
  p.m[3][2] = -(farZ + nearZ) / (farZ - nearZ);
  return p;
}

Mat4 perspective(float fovY, float aspect, float nearZ, float farZ) {
  Mat4 p;
  float focal = 1 / std::tan(fovY * 0.5f * 3.14159265f / 180.0f);
  p.m[0][0] = focal / aspect;
  p.m[1][1] = focal;
  p.m[2][2] = (farZ + nearZ) / (farZ - nearZ);
  p.m[3][2] = -2 * farZ * nearZ / (farZ - nearZ);
  // Clip w takes the view's z, so the later division makes far things small.
  p.m[2][3] = 1;
  p.m[3][3] = 0;
  return p;
}

Frustum::Frustum(const Mat4& vp) {
  // Gribb and Hartmann: each plane is the matrix's last row plus or minus one of the others.
  auto row = [&](int r) { return Vec4{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
  const Vec4 w = row(3);
  for (int i = 0; i < 3; ++i) {
    const Vec4 r = row(i);
    planes[2 * i] = {w.x + r.x, w.y + r.y, w.z + r.z, w.w + r.w};
    planes[2 * i + 1] = {w.x - r.x, w.y - r.y, w.z - r.z, w.w - r.w};
  }
  for (Vec4& p : planes) {
    float n = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Unit normals make the plane sums true distances, comparable with a radius.
    if (n > 0) p = {p.x / n, p.y / n, p.z / n, p.w / n};
  }
}

bool Frustum::mayHold(Vec3 c, float radius) const {
  for (const Vec4& p : planes)
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
  return true;
}

}  // namespace sea
