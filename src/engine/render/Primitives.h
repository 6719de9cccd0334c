// The engine's basic shapes, centred on the origin: a unit box, a sphere of
// radius 0.5, a capsule and a cylinder 2 high and 0.5 in radius along Y, a
// 10 × 10 plane of 10 × 10 cells facing up, and a unit quad facing -Z; and
// square grids facing up of any size and number of cells.
#pragma once

#include "platform/mesh.h"

namespace sea {

MeshPtr makeBox();
MeshPtr makeSphere();
MeshPtr makeCapsule();
MeshPtr makeCylinder();
MeshPtr makePlane();
// A `size` × `size` plane of `cells` × `cells` cells facing up, centred on
// the origin, with texture coordinates running 0 … 1 across it.
MeshPtr makePlaneGrid(float size, int cells);
MeshPtr makeQuad();

}  // namespace sea
