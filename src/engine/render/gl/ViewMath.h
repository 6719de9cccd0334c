// Matrices the renderer builds itself (the sun's view, the menus' backdrop
// view), in the engine's convention: left-handed, +Z ahead, column-major
// Mat4, clip z from -1 to 1 as OpenGL wants it.
#pragma once

#include "platform/math.h"

namespace sea {

// A view matrix looking from `eye` along `forward`.
Mat4 lookAlong(Vec3 eye, Vec3 forward);
// An orthographic projection of a box half-width `hw`, half-height `hh`, depth near … far.
Mat4 orthographic(float hw, float hh, float nearZ, float farZ);
// A perspective projection; `fovY` in degrees.
Mat4 perspective(float fovY, float aspect, float nearZ, float farZ);

// The six planes of what a view-projection matrix sees, each (normal, d)
// with the inside where dot(normal, p) + d ≥ 0.
struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& viewProj);
  // False when a sphere lies wholly outside one of the planes.
  bool mayHold(Vec3 centre, float radius) const;
};

}  // namespace sea
