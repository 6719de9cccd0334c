// Reading, checking and writing cached navigation meshes. Layout (native
// byte order): a fixed header with the key, the payload's size and its
// checksum; then the payload: the tile grid, and each tile's place, size
// and Detour data.
#include "engine/nav/NavCache.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <utility>

#include <unistd.h>

#include "engine/nav/NavHash.h"
#include "engine/nav/NavTileCheck.h"

namespace sea {

namespace {

// Stores a baked mesh as one file and reads it back only after checking it from the outside in.
// Writing builds the payload in memory first, because the header in front needs its size and
// checksum. Reading goes through magic, version, size, key and checksum, then the grid, then each
// tile against that grid, and later checks rely on the limits set by earlier ones. Records are
// copied as raw structs in both directions, so the structs below are the file format.
constexpr char kMagic[8] = {'S', 'E', 'A', 'N', 'A', 'V', 'M', 0};
// Raise this when a record below or the checksum changes: files with another number are then
// refused before their payload is read.
constexpr uint32_t kVersion = 2;  // 2: checksums taken eight bytes at a step

// Fills 40 bytes without padding, and the payload starts right after it. The checksum covers the
// payload only, so the fields here need their own checks.
struct FileHeader {
  char magic[8];
  uint32_t version;
  uint32_t tileCount;
  uint64_t key;
  uint64_t payloadSize;
  uint64_t checksum;
};

struct GridRecord {
  float origin[3];
  float tileWidth;
  int32_t tilesX, tilesZ, maxPolysPerTile;
};

// Stands before each tile's data. A payload with one tile of 1000 bytes is 28 (grid) + 12 + 1000 =
// 1040 bytes, and the file 1080.
struct TileRecord {
  int32_t x, z;
  uint32_t size;
};

// T must be plain data without padding, since its bytes go to the file and into the checksum as
// they lie in memory.
template <class T>
void put(std::string& out, const T& v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads records off the payload, never past its end.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  template <class T>
  bool take(T& v) {
    // pos_ never passes the size, so this subtraction cannot wrap around. A failed take leaves
    // pos_ where it was.
    if (bytes_.size() - pos_ < sizeof v) return false;
    std::memcpy(&v, bytes_.data() + pos_, sizeof v);
    pos_ += sizeof v;
    return true;
  }
  bool take(std::vector<unsigned char>& out, size_t size) {
    if (bytes_.size() - pos_ < size) return false;
    out.assign(bytes_.begin() + long(pos_), bytes_.begin() + long(pos_ + size));
    pos_ += size;
    return true;
  }
  bool atEnd() const { return pos_ == bytes_.size(); }

 private:
  // Not a copy: the payload must outlive the reader.
  const std::string& bytes_;
  size_t pos_ = 0;
};

// The size Detour will read for a tile with this header.
int64_t tileLayoutSize(const dtMeshHeader& h) {
  // Each array is rounded up to 4 bytes on its own. The narrowing to int holds only because
  // checkTile first limits the counts to below 2^24: 32-byte polygons then stay below 2^29 bytes.
  auto part = [](int64_t unit, int count) { return int64_t(dtAlign4(int(unit * count))); };
  return dtAlign4(sizeof(dtMeshHeader)) + part(sizeof(float) * 3, h.vertCount) + part(sizeof(dtPoly), h.polyCount) +
         part(sizeof(dtLink), h.maxLinkCount) + part(sizeof(dtPolyDetail), h.detailMeshCount) +
         part(sizeof(float) * 3, h.detailVertCount) + part(4, h.detailTriCount) +
         part(sizeof(dtBVNode), h.bvNodeCount) + part(sizeof(dtOffMeshConnection), h.offMeshConCount);
}

// Checks one tile from cheap to deep and puts the first failure into `why`. The order matters: the
// layout size is computed only from counts already found sane, and checkTileContents runs only
// once the data has exactly that size.
bool checkTile(const TileRecord& rec, const std::vector<unsigned char>& data, const GridRecord& grid,
               std::string& why) {
  std::string where = "tile (" + std::to_string(rec.x) + ", " + std::to_string(rec.z) + ")";
  if (rec.x < 0 || rec.z < 0 || rec.x >= grid.tilesX || rec.z >= grid.tilesZ) {
    why = where + " lies outside the tile grid";
    return false;
  }
  if (data.size() < sizeof(dtMeshHeader)) {
    why = where + " is shorter than a tile header";
    return false;
  }
  dtMeshHeader h;
  std::memcpy(&h, data.data(), sizeof h);
  const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                        h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
  bool countsSane = true;
  for (int c : counts) countsSane = countsSane && c >= 0 && c < (1 << 24);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION)
    why = where + " is not Detour tile data";
  else if (h.x != rec.x || h.y != rec.z || h.layer != 0)
    why = where + " says it is another tile";
  else if (!countsSane || h.polyCount > grid.maxPolysPerTile)
    why = where + " has impossible counts";
  else if (tileLayoutSize(h) != int64_t(data.size()))
    why = where + " does not have the size its header gives";
  else if (std::string fault; !checkTileContents(data.data(), data.size(), h, fault))
    why = where + " " + fault;
  else
    return true;
  return false;
}

// The grid's limits bound the work that follows: at most 2^22 tiles, and no more tiles than grid
// squares. The product is taken in 64 bits because two sides of 2^22 each would overflow an int
// before the test could refuse them.
bool checkGrid(const GridRecord& g, uint32_t tileCount, std::string& why) {
  bool finite = std::isfinite(g.origin[0]) && std::isfinite(g.origin[1]) && std::isfinite(g.origin[2]) &&
                std::isfinite(g.tileWidth) && g.tileWidth > 0;
  bool sized = g.tilesX > 0 && g.tilesZ > 0 && g.tilesX <= (1 << 22) && g.tilesZ <= (1 << 22) &&
               int64_t(g.tilesX) * g.tilesZ <= (1 << 22) && tileCount <= uint64_t(g.tilesX) * uint64_t(g.tilesZ);
  // A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64 and is
  // refused.
  bool polys =
      g.maxPolysPerTile > 0 && g.maxPolysPerTile <= (1 << 22) && (g.maxPolysPerTile & (g.maxPolysPerTile - 1)) == 0;
  if (finite && sized && polys) return true;
  why = "the tile grid is impossible";
  return false;
}

uint64_t checksum(const std::string& bytes) {
  NavHash h;
  h.add(bytes);
  return h.value();
}

}  // namespace

// `out` changes only on Loaded, and `why` is written only on Damaged. The mesh is put together in
// a local NavBake, so a file that fails at its last tile leaves the caller's data alone.
NavCacheRead readNavCache(const std::filesystem::path& file, uint64_t key, NavBake& out, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return NavCacheRead::Missing;
  auto fileSize = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  FileHeader header{};
  if (ec || !in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) {
    why = "cannot read its header";
    return NavCacheRead::Damaged;
  }
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion) {
    why = "not a navigation cache of this version";
    return NavCacheRead::Damaged;
  }
  // Must come before the payload is allocated: it ties the size claimed by the header to the real
  // file. The subtraction cannot wrap, as a whole header has just been read.
  if (header.payloadSize != fileSize - sizeof header) {
    why = "its size is " + std::to_string(fileSize) + " bytes, its header says " +
          std::to_string(header.payloadSize + sizeof header);
    return NavCacheRead::Damaged;
  }
  // Asked before the payload is read, so a stale file costs no more than its header.
  if (header.key != key) return NavCacheRead::Stale;
  std::string payload(size_t(header.payloadSize), '\0');
  if (!in.read(payload.data(), long(payload.size()))) {
    why = "cannot read its contents";
    return NavCacheRead::Damaged;
  }
  if (checksum(payload) != header.checksum) {
    why = "checksum mismatch";
    return NavCacheRead::Damaged;
  }

  Reader r(payload);
  GridRecord grid{};
  if (!r.take(grid)) {
    why = "the tile grid is cut short";
    return NavCacheRead::Damaged;
  }
  if (!checkGrid(grid, header.tileCount, why)) return NavCacheRead::Damaged;
  NavBake bake;
  std::copy(grid.origin, grid.origin + 3, bake.origin);
  bake.tileWidth = grid.tileWidth;
  bake.tilesX = grid.tilesX;
  bake.tilesZ = grid.tilesZ;
  bake.maxPolysPerTile = grid.maxPolysPerTile;
  std::set<std::pair<int, int>> seen;
  // tileCount is not covered by the checksum, but a wrong one still shows: too high and a tile is
  // cut short, too low and bytes are left over at the end.
  for (uint32_t i = 0; i < header.tileCount; ++i) {
    TileRecord rec{};
    NavTile tile;
    if (!r.take(rec) || !r.take(tile.data, rec.size)) {
      why = "tile " + std::to_string(i) + " is cut short";
      return NavCacheRead::Damaged;
    }
    if (!checkTile(rec, tile.data, grid, why)) return NavCacheRead::Damaged;
    // Two tiles may each be valid and still claim the same square of the grid, which checkTile
    // cannot see as it looks at one tile at a time.
    if (!seen.insert({rec.x, rec.z}).second) {
      why = "tile (" + std::to_string(rec.x) + ", " + std::to_string(rec.z) + ") appears twice";
      return NavCacheRead::Damaged;
    }
    tile.x = rec.x;
    tile.z = rec.z;
    bake.tiles.push_back(std::move(tile));
  }
  if (!r.atEnd()) {
    why = "there are bytes after the last tile";
    return NavCacheRead::Damaged;
  }
  out = std::move(bake);
  return NavCacheRead::Loaded;
}

bool writeNavCache(const std::filesystem::path& file, uint64_t key, const NavBake& bake, std::string& why) {
  std::string payload;
  GridRecord grid{
      {bake.origin[0], bake.origin[1], bake.origin[2]}, bake.tileWidth, bake.tilesX, bake.tilesZ, bake.maxPolysPerTile};
  put(payload, grid);
  for (const NavTile& t : bake.tiles) {
    put(payload, TileRecord{t.x, t.z, uint32_t(t.data.size())});
    payload.append(reinterpret_cast<const char*>(t.data.data()), t.data.size());
  }
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kVersion;
  header.tileCount = uint32_t(bake.tiles.size());
  header.key = key;
  header.payloadSize = payload.size();
  header.checksum = checksum(payload);

  std::error_code ec;
  // The result is not looked at here: without the folder the file below cannot be opened, and the
  // flush test reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside the file under a name of this process's own and moved
  // into place, so that two games starting at once never mix their writes.
  auto fresh = file;
  fresh += ".new." + std::to_string(getpid());
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(payload.data(), long(payload.size()));
    // Flushing first brings out errors of writes still in the buffer. A failed open or an earlier
    // failed write shows here too, because the stream keeps its error state.
    if (!out.flush()) {
      why = "cannot write " + fresh.string();
      out.close();
      std::filesystem::remove(fresh, ec);
      return false;
    }
  }
  // The block above has closed the stream by now, so the complete file is what gets moved.
  std::filesystem::rename(fresh, file, ec);
  if (ec) {
    why = "cannot replace " + file.string() + ": " + ec.message();
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);  // no half-made file is left behind
    return false;
  }
  return true;
}

}  // namespace sea
