// The on-disk cache of baked navigation meshes: one file per scene file in
// the profile's navcache/ folder. A file is used only when its key (scene
// file, bake settings and source geometry) matches, its size and checksum
// are right and every tile is laid out as Detour expects; Detour trusts
// tile data completely, so nothing unchecked reaches it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/nav/NavBaker.h"

namespace sea {

enum class NavCacheRead {
  Loaded,   // `out` holds the cached mesh
  Missing,  // no cache file
  Stale,    // made from another scene file, other settings or other geometry
  Damaged,  // refused; the reason is in `why`
};

NavCacheRead readNavCache(const std::filesystem::path& file, uint64_t key, NavBake& out, std::string& why);
// Writes a new file beside the old one, then puts it in its place.
bool writeNavCache(const std::filesystem::path& file, uint64_t key, const NavBake& bake, std::string& why);

}  // namespace sea
