// Baking: Recast turns the gathered geometry into Detour tiles, one per
// square of `tileSize` voxels that has walkable ground. The tiles and the
// grid they sit on are what the cache stores and the mesh is made of.
#pragma once

#include <string>
#include <vector>

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"

namespace sea {

struct NavTile {
  int x = 0, z = 0;                 // place in the tile grid
  std::vector<unsigned char> data;  // Detour tile data, as dtCreateNavMeshData makes it
};

struct NavBake {
  float origin[3] = {0, 0, 0};  // corner of tile (0, 0)
  float tileWidth = 0;          // world units per tile side
  int tilesX = 0, tilesZ = 0;
  int maxPolysPerTile = 0;     // a power of two
  std::vector<NavTile> tiles;  // in grid order, tiles without ground left out
};

// False with the reason when the geometry cannot be baked with these settings.
bool bakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings, NavBake& out, std::string& error);

}  // namespace sea
