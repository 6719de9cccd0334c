// The engine's basic shapes, centred on the origin: a unit box, a sphere of
// radius 0.5, a capsule and a cylinder 2 high and 0.5 in radius along Y, a
// 10 × 10 plane of 10 × 10 cells facing up, and a unit quad facing -Z.
#pragma once

#include "platform/mesh.h"

namespace sea {

MeshPtr makeBox();
MeshPtr makeSphere();
MeshPtr makeCapsule();
MeshPtr makeCylinder();
MeshPtr makePlane();
MeshPtr makeQuad();

}  // namespace sea
