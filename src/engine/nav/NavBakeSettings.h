// How the navigation mesh is baked from a scene's sources: the size of the
// walkers it is made for and the resolution of the voxel grid it is built
// on. The defaults suit human-sized walkers on ground at the scale of the
// game's levels (1 unit = 1 metre). Changing any value bakes the mesh anew
// (it is part of the cache key).
#pragma once

namespace sea {

struct NavBakeSettings {
  float agentRadius = 0.5f;     // walkers keep this far from walls and obstacles
  float agentHeight = 2.0f;     // clearance needed under anything overhead
  float agentMaxClimb = 0.4f;   // steps up to this height are walked over
  float agentMaxSlope = 45.0f;  // steepest walkable ground, in degrees
  float cellSize = 0.25f;       // voxel width; smaller follows edges closer, bakes slower
  float cellHeight = 0.1f;      // voxel height; keep it below agentMaxClimb / 2
  int tileSize = 64;            // voxels per side of one tile of the mesh
};

}  // namespace sea
