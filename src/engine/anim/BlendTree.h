// Weights of a blend tree's children for the current parameter values:
// 1D (piecewise linear between neighbouring thresholds), 2D simple
// directional (the two children whose directions enclose the input, and a
// centre child) and 2D freeform directional (gradient bands in polar
// space). The weights are 0 … 1 and add up to 1.
#pragma once

#include "engine/anim/AnimatorController.h"

namespace sea {

// Readies a tree's children once they are all in: sorts 1D children by
// threshold and orders the directions of a simple directional tree.
void prepareBlendTree(Motion& m);

// `out` has one slot per child of `m`; x and y are the blend parameters.
void childWeights(const Motion& m, float x, float y, float* out);

}  // namespace sea
