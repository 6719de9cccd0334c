// A path query through the navigation service against Detour by hand, in a
// pair (aim: within 1.2x):
//   BM_Nav_CalculatePath  vs BM_RawDetour_FindPath
// Both run the same steps on the same baked mesh — the nearest polygon of
// each end, findPath, the nearest point of a partial path's last polygon,
// findStraightPath — for the same 16 pairs of points on a 100 × 100 plane
// with rows of walls to walk round. The service adds the engine look-up,
// its checks and the corners copied into a NavMeshPath.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench_engine.h"
#include "engine/core/scene/World.h"
#include "engine/nav/Navigation.h"
#include "platform/nav.h"

namespace sea::bench {
namespace {

struct Trip {
  Vec3 from, to;
};

// Ground, and four rows of walls with gaps at alternating ends.
void buildMaze(Engine& engine) {
  World& world = engine.world();
  auto box = [&](const char* name, Vec3 at, Vec3 size, bool walkable) {
    SceneObject& obj = world.create(name);
    obj.transform().setPosition(at);
    auto& source = obj.addComponent<NavMeshSource>();
    source.size = size;
    source.walkable = walkable;
  };
  box("Ground", {0, -0.5f, 0}, {100, 1, 100}, true);
  for (int row = 0; row < 4; ++row)
    box("Wall", {row % 2 ? 8.0f : -8.0f, 1, -30.0f + 20.0f * float(row)}, {84, 2, 1}, false);
}

std::vector<Trip> trips() {
  std::vector<Trip> out;
  for (int i = 0; i < 16; ++i) {
    float x = -40.0f + 5.0f * float(i);
    out.push_back({{x, 0, -45}, {-x, 0, 45}});
  }
  return out;
}

// The engine with the maze baked, or a reason it could not be made.
std::unique_ptr<BenchEngine> mazeEngine(benchmark::State& state) {
  auto engine = std::make_unique<BenchEngine>();
  buildMaze(**engine);
  if (!(*engine)->nav().bake((*engine)->world())) state.SkipWithError(engine->firstError().c_str());
  return engine;
}

void BM_Nav_CalculatePath(benchmark::State& state) {
  auto engine = mazeEngine(state);
  std::vector<Trip> all = trips();
  NavMeshPath path;
  size_t corners = 0, i = 0;
  for (auto _ : state) {
    const Trip& t = all[i++ % all.size()];
    if (!NavMesh::calculatePath(t.from, t.to, path)) state.SkipWithError("no path");
    corners += path.corners.size();
  }
  state.counters["corners"] = double(corners) / double(state.iterations());
}
BENCHMARK(BM_Nav_CalculatePath);

// The same steps straight on dtNavMeshQuery, into fixed arrays.
void BM_RawDetour_FindPath(benchmark::State& state) {
  auto engine = mazeEngine(state);
  const dtNavMesh* mesh = (*engine)->nav().detourMesh();
  dtNavMeshQuery query;
  if (!mesh || dtStatusFailed(query.init(mesh, 2048))) {
    state.SkipWithError("no mesh");
    return;
  }
  dtQueryFilter filter;
  const float extents[3] = {kSnapHalfExtents.x, kSnapHalfExtents.y, kSnapHalfExtents.z};
  std::array<dtPolyRef, 256> polys;
  std::array<float, 256 * 3> straight;
  std::vector<Trip> all = trips();
  size_t corners = 0, i = 0;
  for (auto _ : state) {
    const Trip& t = all[i++ % all.size()];
    float from[3] = {t.from.x, t.from.y, t.from.z}, to[3] = {t.to.x, t.to.y, t.to.z};
    float start[3], end[3], goal[3];
    dtPolyRef startRef = 0, endRef = 0;
    query.findNearestPoly(from, extents, &filter, &startRef, start);
    query.findNearestPoly(to, extents, &filter, &endRef, end);
    int count = 0, n = 0;
    query.findPath(startRef, endRef, start, end, &filter, polys.data(), &count, int(polys.size()));
    if (count == 0) state.SkipWithError("no path");
    std::copy(end, end + 3, goal);
    if (polys[size_t(count - 1)] != endRef) query.closestPointOnPoly(polys[size_t(count - 1)], end, goal, nullptr);
    query.findStraightPath(start, goal, polys.data(), count, straight.data(), nullptr, nullptr, &n, int(polys.size()));
    benchmark::DoNotOptimize(straight.data());
    corners += size_t(n);
  }
  state.counters["corners"] = double(corners) / double(state.iterations());
}
BENCHMARK(BM_RawDetour_FindPath);

}  // namespace
}  // namespace sea::bench
