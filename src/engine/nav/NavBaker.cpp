// The Recast bake, tile by tile: rasterise the triangles that touch the
// tile, keep what walkers of the configured size can stand on, carve out
// obstacles, shrink by the walker's radius, then polygons for Detour.
#include "engine/nav/NavBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace sea {

namespace {

// Turns scene geometry into Detour tile data, one grid square at a time. bakeNavMesh checks the
// settings, then builds one Baker, whose constructor converts world units to voxels and works out
// the area and bounds of each triangle once for use by all tiles. It then calls buildTile for each
// square, and each Recast stage there takes the result of the one before, so their order is fixed.
// A square without ground succeeds with empty data and is left out, while a failed stage ends the
// whole bake with a reason.
constexpr unsigned short kWalkFlag = 1;  // Detour's default filter skips polygons without flags
// Detour tiles hold at most 6 vertices per polygon, and dtCreateNavMeshData refuses a higher
// number.
constexpr int kMaxVertsPerPoly = 6;
constexpr int kMaxRefBits = 22;  // 32-bit polygon references keep 10 bits for the salt

// Recast's log, keeping the last error it reports.
class BakeContext : public rcContext {
 public:
  BakeContext() : rcContext(true) { enableTimer(false); }
  std::string lastError;

 protected:
  // `msg` is taken by its length `len`. Only errors are kept, and each one replaces the last, so
  // fail() can add the latest to its message.
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) lastError.assign(msg, size_t(len));
  }
};

// One overload per Recast type lets a single deleter serve every RcPtr, so each early return in
// buildTile frees what was allocated up to then.
struct RcFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RcFree>;

// The smallest number of bits that can number `count` things: 1 gives 0, 5 gives 3, 64 gives 6.
int bitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

// Runs before anything divides by the cell sizes. Only the first broken rule is reported. The
// slope test is written as a negated range so that NaN, which fails every comparison, is refused
// too.
bool checkSettings(const NavBakeSettings& s, std::string& error) {
  auto positive = [](float v) { return std::isfinite(v) && v > 0; };
  if (!positive(s.cellSize) || !positive(s.cellHeight) || !positive(s.agentHeight))
    error = "cell size, cell height and agent height must be above 0";
  else if (!std::isfinite(s.agentRadius) || s.agentRadius < 0 || !std::isfinite(s.agentMaxClimb) || s.agentMaxClimb < 0)
    error = "agent radius and climb must be 0 or more";
  else if (!(s.agentMaxSlope > 0 && s.agentMaxSlope < 90))
    error = "agent slope must be between 0 and 90 degrees";
  else if (s.tileSize < 16 || s.tileSize > 1024)
    error = "tile size must be 16 to 1024 voxels";
  else
    return true;
  return false;
}

// Holds references, so the geometry and settings must outlive it. The geometry must not be empty,
// because rcCalcBounds starts from the first vertex.
struct Baker {
  const NavGeometry& geo;
  const NavBakeSettings& settings;
  rcConfig cfg{};
  std::vector<unsigned char> areas;  // per triangle, after the slope test
  std::vector<float> triBounds;      // per triangle: min x, min z, max x, max z
  BakeContext ctx;

  Baker(const NavGeometry& g, const NavBakeSettings& s) : geo(g), settings(s) {
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the voxel walker is never smaller or
    // more agile than the one asked for. With the defaults, height is 20 voxels, climb 4 and
    // radius 2.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells, hence the division by the area of a cell: at 0.25 units,
    // 1 square unit is 16 cells and the merge size of 25 is 400.
    cfg.minRegionArea = int(1.0f / (cfg.cs * cfg.cs));  // islands under 1 square unit go
    cfg.mergeRegionArea = int(25.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = s.tileSize;
    // Each tile is built with a margin of its neighbours' ground, so that erosion and regions at
    // its edge see what lies beyond. With a radius of 2 voxels the margin is 5, and a 64-voxel
    // tile is built on a grid of 74.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(geo.vertices.data(), geo.vertexCount(), cfg.bmin, cfg.bmax);

    areas.assign(size_t(geo.triangleCount()), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geo.vertices.data(), geo.vertexCount(), geo.triangles.data(),
                            geo.triangleCount(), areas.data());
    for (size_t t = 0; t < areas.size(); ++t) {
      // A source flag can only take walkability away from a triangle that passed the slope test.
      // The triangle stays in the list and is still rasterised as solid.
      if (!geo.walkable[t]) areas[t] = RC_NULL_AREA;
      const float* v[3];
      for (int k = 0; k < 3; ++k) v[k] = &geo.vertices[size_t(geo.triangles[t * 3 + size_t(k)]) * 3];
      triBounds.insert(triBounds.end(), {std::min({v[0][0], v[1][0], v[2][0]}), std::min({v[0][2], v[1][2], v[2][2]}),
                                         std::max({v[0][0], v[1][0], v[2][0]}), std::max({v[0][2], v[1][2], v[2][2]})});
    }
  }

  // Returns false in every case, so that a stage can report and leave buildTile in one statement.
  bool fail(const char* step, int tx, int tz, std::string& error) {
    error = std::string(step) + " failed for tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")" +
            (ctx.lastError.empty() ? "" : ": " + ctx.lastError);
    return false;
  }

  // One tile; an empty `tile.data` when it holds no walkable ground.
  bool buildTile(int tx, int tz, NavTile& tile, int& polys, std::string& error) {
    tile.x = tx;
    tile.z = tz;
    float tileWidth = float(cfg.tileSize) * cfg.cs, border = float(cfg.borderSize) * cfg.cs;
    // The box includes the margin on all four sides. With the defaults, tile 1 covers 16 to 32
    // units from the origin and its box runs from 14.75 to 33.25. The height range is that of the
    // whole scene.
    float bmin[3] = {cfg.bmin[0] + float(tx) * tileWidth - border, cfg.bmin[1],
                     cfg.bmin[2] + float(tz) * tileWidth - border};
    float bmax[3] = {cfg.bmin[0] + float(tx + 1) * tileWidth + border, cfg.bmax[1],
                     cfg.bmin[2] + float(tz + 1) * tileWidth + border};

    std::vector<int> tris;
    std::vector<unsigned char> triAreas;
    for (size_t t = 0; t < areas.size(); ++t) {
      const float* b = &triBounds[t * 4];
      // Compares x and z only, against the box with its margin, so a triangle near an edge goes
      // into several tiles.
      if (b[0] > bmax[0] || b[2] < bmin[0] || b[1] > bmax[2] || b[3] < bmin[2]) continue;
      tris.insert(tris.end(), geo.triangles.begin() + long(t * 3), geo.triangles.begin() + long(t * 3 + 3));
      triAreas.push_back(areas[t]);
    }
    if (tris.empty()) return true;

    RcPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, bmin, bmax, cfg.cs, cfg.ch))
      return fail("making the voxel grid", tx, tz, error);
    if (!rcRasterizeTriangles(&ctx, geo.vertices.data(), geo.vertexCount(), tris.data(), triAreas.data(),
                              int(triAreas.size()), *solid, cfg.walkableClimb))
      return fail("rasterising", tx, tz, error);
    // This filter makes low steps walkable again, so it comes first; the next two then remove
    // ledges and spans without headroom, including any it has just restored.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RcPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open))
      return fail("compacting", tx, tz, error);
    // The solid grid is not used after this, so its memory is released before the later stages
    // allocate theirs.
    solid.reset();
    // The box starts one climb below the obstacle so that ground slightly under its foot is carved
    // too: with a foot at 0 and a climb of 0.4, a floor at -0.2 is covered. This must come before
    // erosion, which then keeps walkers a radius away from obstacles as it does from walls.
    for (const NavObstacle& o : geo.obstacles)
      rcMarkConvexPolyArea(&ctx, o.outline.data(), int(o.outline.size() / 3), o.minY - settings.agentMaxClimb, o.maxY,
                           RC_NULL_AREA, *open);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open)) return fail("eroding", tx, tz, error);
    // rcBuildRegions grows its regions from this field, so it has to be built after the last
    // change to the walkable area.
    if (!rcBuildDistanceField(&ctx, *open)) return fail("the distance field", tx, tz, error);
    if (!rcBuildRegions(&ctx, *open, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
      return fail("regions", tx, tz, error);

    RcPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
      return fail("contours", tx, tz, error);
    if (contours->nconts == 0) return true;
    RcPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return fail("polygons", tx, tz, error);
    RcPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
      return fail("height detail", tx, tz, error);
    if (mesh->npolys == 0) return true;
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour wants these three in world units, so they come from the settings and not from the
    // voxel counts in `cfg`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    // Detour calls the second grid axis y; here it holds the tile's z.
    params.tileX = tx;
    params.tileY = tz;
    std::copy(mesh->bmin, mesh->bmin + 3, params.bmin);
    std::copy(mesh->bmax, mesh->bmax + 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
      error = "tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ") has too many vertices (" +
              std::to_string(mesh->nverts) + "); use a smaller tile size";
      return false;
    }
    // The buffer comes from Detour's allocator, so it is copied out and given back with dtFree.
    tile.data.assign(data, data + size);
    dtFree(data);
    polys = mesh->npolys;
    return true;
  }
};

}  // namespace

bool bakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings, NavBake& out, std::string& error) {
  out = NavBake{};
  if (!checkSettings(settings, error)) return false;
  if (geometry.empty()) return true;
  Baker baker(geometry, settings);
  int gridW = 0, gridH = 0;
  rcCalcGridSize(baker.cfg.bmin, baker.cfg.bmax, baker.cfg.cs, &gridW, &gridH);
  // Rounds up so that a partly filled last tile is kept: 130 voxels at 64 per tile give (130 + 63)
  // / 64 = 3 tiles.
  out.tilesX = (gridW + settings.tileSize - 1) / settings.tileSize;
  out.tilesZ = (gridH + settings.tileSize - 1) / settings.tileSize;
  out.tileWidth = float(settings.tileSize) * settings.cellSize;
  std::copy(baker.cfg.bmin, baker.cfg.bmin + 3, out.origin);

  // Starts at 1 so that maxPolysPerTile is a valid power of two even when no tile has ground.
  int mostPolys = 1;
  for (int tz = 0; tz < out.tilesZ; ++tz)
    for (int tx = 0; tx < out.tilesX; ++tx) {
      NavTile tile;
      int polys = 0;
      if (!baker.buildTile(tx, tz, tile, polys, error)) return false;
      if (tile.data.empty()) continue;
      mostPolys = std::max(mostPolys, polys);
      out.tiles.push_back(std::move(tile));
    }
  // Rounded up to a power of two because the polygon index takes whole bits of a reference: 37
  // polygons give 64.
  out.maxPolysPerTile = 1 << bitsFor(mostPolys);
  // Tile and polygon indexes share the reference bits. 300 tiles of up to 64 polygons need 9 + 6 =
  // 15 bits and pass; 5000 tiles of up to 1024 need 13 + 10 = 23 and are refused.
  if (bitsFor(out.tilesX * out.tilesZ) + bitsFor(out.maxPolysPerTile) > kMaxRefBits) {
    error = "the scene is too large for one navigation mesh at cell size " + std::to_string(settings.cellSize) + " (" +
            std::to_string(out.tilesX * out.tilesZ) + " tiles of up to " + std::to_string(mostPolys) + " polygons)";
    out = NavBake{};
    return false;
  }
  return true;
}

}  // namespace sea
