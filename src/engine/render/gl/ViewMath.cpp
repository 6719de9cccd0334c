// View and projection matrices.
#include "engine/render/gl/ViewMath.h"

#include <cmath>

namespace sea {

// Builds the view and projection matrices, with m.m indexed by column first, then row. The view
// turns a world point into distances along right, up and forward, which a projection then maps to
// clip space.
Mat4 lookAlong(Vec3 eye, Vec3 forward) {
  Vec3 f = forward.normalized();
  // Looking almost straight up or down, world Y is nearly parallel to f and the cross product
  // would shrink towards zero.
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
  // With the term above, z = near gives -near and z = far gives far; dividing by w = z yields -1
  // and 1.
  p.m[3][2] = -2 * farZ * nearZ / (farZ - nearZ);
  p.m[2][3] = 1;
  p.m[3][3] = 0;
  return p;
}

}  // namespace sea
