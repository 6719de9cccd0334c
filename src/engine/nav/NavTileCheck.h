// Checking the inside of one Detour tile before Detour sees it: Detour
// follows every index a tile holds (a polygon's corners and neighbours, the
// detail triangles, the bounding-volume tree, off-mesh connections) without
// a bounds check, so a cached tile whose header is right but whose indices
// are not would make it read and write outside the tile.
#pragma once

#include <cstddef>
#include <string>

struct dtMeshHeader;

namespace sea {

// True when every index in the tile's sections lies within its section,
// every number is finite and the polygons are laid out as Detour's builder
// lays them (ground polygons, then one per off-mesh connection). `data` is
// the whole tile, `size` bytes, already known to have the size its header
// gives. False with the first fault found in `why`.
bool checkTileContents(const unsigned char* data, size_t size, const dtMeshHeader& header, std::string& why);

}  // namespace sea
