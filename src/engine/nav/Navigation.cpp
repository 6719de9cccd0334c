// The navigation service: choosing between cache and bake at scene load,
// handing checked tiles to Detour, and the two mesh queries.
#include "engine/nav/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/shell/Log.h"
#include "engine/core/data/SceneLoader.h"
#include "engine/nav/AgentCrowd.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavHash.h"

namespace sea {

// Keeps at most one Detour mesh ready for the queries and for the agent crowd. A scene load
// gathers geometry, derives a key from it and takes the tiles from the cache or from a fresh bake;
// either way they go through useBake, which builds mesh and query and hands the mesh to the crowd.
// Detour reads the tile bytes in place, so tiles_, mesh_, query_ and the crowd are set up in that
// order and let go in reverse. The queries answer false or 0 while there is no mesh.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "Navigation.h keeps polygon references as unsigned int");

namespace {

// Size of the node pool a path search works in. A search that runs out of nodes gives at best a
// way towards the goal, not to it.
constexpr int kQueryNodes = 2048;

// Every polygon of the mesh has the walk flag; the default filter takes them all.
const dtQueryFilter& walkFilter() {
  // The default filter passes a polygon that has at least one flag bit set, so one baked with
  // flags 0 would be invisible to the queries here.
  static const dtQueryFilter filter;
  return filter;
}

struct Point {
  float v[3];
  explicit Point(Vec3 p) : v{p.x, p.y, p.z} {}
  Vec3 vec() const { return {v[0], v[1], v[2]}; }
};

// The nearest point over every polygon the query box touches.
class NearestPoint : public dtPolyQuery {
 public:
  NearestPoint(const dtNavMeshQuery& query, Vec3 point) : query_(query), point_(point) {}
  // Detour may hand over the polygons in several batches, so the best point is kept in members
  // across calls. It starts at infinite distance, which lets the first polygon that yields a point
  // win; a polygon that fails is skipped.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    Point at(point_);
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], at.v, closest, nullptr))) continue;
      Vec3 c{closest[0], closest[1], closest[2]};
      float d = (c - point_).lengthSquared();
      if (d < bestSquared) {
        bestSquared = d;
        best = c;
      }
    }
  }
  float bestSquared = std::numeric_limits<float>::infinity();
  Vec3 best;

 private:
  const dtNavMeshQuery& query_;
  Vec3 point_;
};

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// What dtAlloc made must go back through Detour's own free functions, not delete. Freeing the mesh
// leaves the tile bytes alone, because useBake adds them without the flag that would make Detour
// their owner.
void Navigation::MeshFree::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void Navigation::MeshFree::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

// tiles_, mesh_ and query_ are declared before agents_, so they are already empty when the crowd
// is given *this.
Navigation::Navigation(Log& log, std::filesystem::path cacheDir)
    : log_(log), cacheDir_(std::move(cacheDir)), agents_(std::make_unique<AgentCrowd>(log, *this)) {}

Navigation::~Navigation() { dropMesh(); }

// Hashes the scene text, then the settings, then the geometry fingerprint; the order is part of
// the key. A setting that is not hashed here can change without the old cache being turned down.
// If the scene text cannot be read, the key rests on the other two.
uint64_t Navigation::cacheKey(const std::filesystem::path& sceneFile, uint64_t geometry) const {
  NavHash h;
  std::string text, unreadable;
  if (readSceneText(sceneFile, text, unreadable)) h.add(text);
  for (float f : {settings_.agentRadius, settings_.agentHeight, settings_.agentMaxClimb, settings_.agentMaxSlope,
                  settings_.cellSize, settings_.cellHeight})
    h.addValue(f);
  h.addValue(settings_.tileSize);
  h.addValue(geometry);
  return h.value();
}

void Navigation::sceneLoaded(const World& world, const std::filesystem::path& sceneFile) {
  report_ = {};
  NavGeometry geometry = gatherNavGeometry(world, log_);
  if (geometry.empty()) {
    dropMesh();
    return;
  }
  std::string label = sceneFile.filename().string();
  uint64_t key = cacheKey(sceneFile, geometry.fingerprint());
  std::filesystem::path cacheFile;
  if (!cacheDir_.empty()) cacheFile = cacheDir_ / (sceneFile.stem().string() + ".navmesh");

  std::string why;
  if (!cacheFile.empty()) {
    NavBake cached;
    NavCacheRead read = readNavCache(cacheFile, key, cached, why);
    if (read == NavCacheRead::Loaded) {
      // Counted now, because the next call moves the tiles away.
      int tiles = int(cached.tiles.size());
      if (useBake(std::move(cached), why)) {
        report_ = {true, tiles, cacheFile, key};
        log_.write(LogLevel::Info, "navigation: the mesh of " + label + " read from " + cacheFile.string() + " (" +
                                       std::to_string(tiles) + " tiles)");
        return;
      }
    }
    // Loaded reaches this point only when useBake refused the tiles. Other outcomes, apart from
    // Damaged, lead to a bake without a warning.
    if (read == NavCacheRead::Damaged || read == NavCacheRead::Loaded)
      log_.write(LogLevel::Warning, "navigation: cache " + cacheFile.string() + " refused (" + why + "); baking again");
  }

  NavBake bake;
  if (!bakeNavMesh(geometry, settings_, bake, why)) {
    log_.write(LogLevel::Error, "navigation: cannot bake the mesh of " + label + ": " + why);
    dropMesh();
    return;
  }
  // Stored before useBake takes the bake by move. If writing fails the mesh is still used, and the
  // cleared path makes the report say it is not cached.
  if (!cacheFile.empty() && !writeNavCache(cacheFile, key, bake, why)) {
    log_.write(LogLevel::Warning, "navigation: mesh of " + label + " not cached: " + why);
    cacheFile.clear();
  }
  int tiles = int(bake.tiles.size());
  if (!useBake(std::move(bake), why)) {
    log_.write(LogLevel::Error, "navigation: the mesh of " + label + " is unusable: " + why);
    return;
  }
  report_ = {false, tiles, cacheFile, key};
  log_.write(LogLevel::Info, "navigation: baked the mesh of " + label + " (" + std::to_string(tiles) + " tiles)");
}

bool Navigation::bake(const World& world) {
  report_ = {};
  NavGeometry geometry = gatherNavGeometry(world, log_);
  NavBake bake;
  std::string why;
  if (!bakeNavMesh(geometry, settings_, bake, why)) {
    log_.write(LogLevel::Error, "navigation: cannot bake the mesh: " + why);
    dropMesh();
    return false;
  }
  int tiles = int(bake.tiles.size());
  // A bake without tiles is a success that leaves the world without a mesh.
  if (tiles == 0) {
    dropMesh();
    return true;
  }
  if (!useBake(std::move(bake), why)) {
    log_.write(LogLevel::Error, "navigation: the baked mesh is unusable: " + why);
    return false;
  }
  report_.tiles = tiles;
  return true;
}

// The old mesh goes first, so a failure at any later step leaves no mesh at all rather than the
// previous one.
bool Navigation::useBake(NavBake bake, std::string& why) {
  dropMesh();
  tiles_ = std::move(bake);
  dtNavMeshParams params{};
  std::copy(tiles_.origin, tiles_.origin + 3, params.orig);
  params.tileWidth = params.tileHeight = tiles_.tileWidth;
  // At least one tile slot, even for an empty grid; a grid of 3 by 2 gives 6.
  params.maxTiles = std::max(1, tiles_.tilesX * tiles_.tilesZ);
  params.maxPolys = tiles_.maxPolysPerTile;
  std::unique_ptr<dtNavMesh, MeshFree> mesh(dtAllocNavMesh());
  std::unique_ptr<dtNavMeshQuery, MeshFree> query(dtAllocNavMeshQuery());
  if (!mesh || !query || dtStatusFailed(mesh->init(&params))) {
    why = "Detour refused the tile grid";
    tiles_ = {};
    return false;
  }
  // The mesh reads the tiles where they are; tiles_ keeps them alive.
  for (NavTile& tile : tiles_.tiles)
    if (dtStatusFailed(mesh->addTile(tile.data.data(), int(tile.data.size()), 0, 0, nullptr))) {
      why = "Detour refused tile (" + std::to_string(tile.x) + ", " + std::to_string(tile.z) + ")";
      // The mesh points into the tile bytes, so it is freed before they are.
      mesh.reset();
      tiles_ = {};
      return false;
    }
  if (dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
    why = "Detour could not set up queries";
    mesh.reset();
    tiles_ = {};
    return false;
  }
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  agents_->useMesh(mesh_.get());
  return true;
}

// The crowd lets go while the mesh still exists; then query, mesh and tile bytes follow, users
// before what they use.
void Navigation::dropMesh() {
  agents_->useMesh(nullptr);
  query_.reset();
  mesh_.reset();
  tiles_ = {};
}

unsigned int Navigation::nearestPoly(Vec3 point, Vec3 halfExtents, Vec3& nearest) const {
  if (!query_ || !finite(point)) return 0;
  Point center(point), extents(halfExtents);
  float closest[3];
  dtPolyRef ref = 0;
  // Detour also reports success when the box holds no polygon, and then leaves the reference at 0.
  if (dtStatusFailed(query_->findNearestPoly(center.v, extents.v, &walkFilter(), &ref, closest)) || !ref) return 0;
  nearest = {closest[0], closest[1], closest[2]};
  return ref;
}

bool Navigation::samplePosition(Vec3 point, float maxDistance, NavMeshHit& hit) {
  hit = {};
  if (!query_ || !finite(point) || !(maxDistance >= 0) || !std::isfinite(maxDistance)) return false;
  Point center(point), extents({maxDistance, maxDistance, maxDistance});
  NearestPoint nearest(*query_, point);
  query_->queryPolygons(center.v, extents.v, &walkFilter(), &nearest);
  // The search box reaches farther at its corners than maxDistance. With maxDistance 2, a point
  // offset by (2, 0, 2) lies in the box, but its squared distance 8 exceeds 4 and it is refused.
  if (nearest.bestSquared > maxDistance * maxDistance) return false;
  hit = {nearest.best, std::sqrt(nearest.bestSquared), true};
  return true;
}

// Snaps both ends to the mesh, finds a corridor of polygons, then pulls it tight into corners. It
// works in polys_ and straight_, so two calls on one Navigation must not overlap.
bool Navigation::calculatePath(Vec3 from, Vec3 to, NavMeshPath& path) {
  path.corners.clear();
  path.status = NavMeshPathStatus::Invalid;
  Vec3 start, end;
  dtPolyRef startRef = nearestPoly(from, kSnapHalfExtents, start);
  dtPolyRef endRef = nearestPoly(to, kSnapHalfExtents, end);
  if (!startRef || !endRef) return false;
  Point a(start), b(end), goal(end);
  int count = 0;
  if (dtStatusFailed(
          query_->findPath(startRef, endRef, a.v, b.v, &walkFilter(), polys_.data(), &count, kMaxPathPolys)) ||
      count == 0)
    return false;
  // If the goal cannot be reached, the corridor ends at another polygon. One longer than
  // kMaxPathPolys is cut off and so counts as partial too.
  bool complete = polys_[size_t(count - 1)] == endRef;
  // A partial path ends at the point of its last polygon nearest the goal.
  if (!complete && dtStatusFailed(query_->closestPointOnPoly(polys_[size_t(count - 1)], b.v, goal.v, nullptr)))
    return false;
  int corners = 0;
  if (dtStatusFailed(query_->findStraightPath(a.v, goal.v, polys_.data(), count, straight_.data(), nullptr, nullptr,
                                              &corners, kMaxPathPolys)))
    return false;
  for (int i = 0; i < corners; ++i)
    path.corners.push_back({straight_[size_t(i) * 3], straight_[size_t(i) * 3 + 1], straight_[size_t(i) * 3 + 2]});
  path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  return true;
}

void Navigation::moveAgents(float deltaTime) { agents_->update(deltaTime); }

}  // namespace sea
