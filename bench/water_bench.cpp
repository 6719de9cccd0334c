// The water surface's ripple against a hand-written loop, in a pair:
//   BM_WaterWave_Ripple10k  vs BM_HandLoop_Ripple10k   (aim: within 2x)
// A 10,000-vertex surface (100 × 100 vertices) turned and stretched, with
// the viewer near it. The engine side is the physics phase that calls
// WaterWave (World::dispatchPhysicsStep), then a read of the mesh as drawing
// does it, which works the step's ripple out: the mesh rewritten from the
// flat vertices, then its normals and bounds. The baseline does the same
// work over plain copies of the same vertex and index arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_engine.h"
#include "engine/core/scene/World.h"
#include "engine/render/Primitives.h"
#include "environment/WaterWave.h"
#include "platform/render.h"
#include "platform/scenes.h"

namespace sea::bench {
namespace {

constexpr int kCells = 99;  // 100 × 100 vertices

// The surface, started, with a main camera above it.
SceneObject& seaSurface(Engine& engine) {
  SceneObject& camera = createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0, 5, 0});
  SceneObject& sea = createObject("Sea");
  sea.transform().setEulerAngles({0, 30, 0});
  sea.transform().setLocalScale({0.3f, 1, 0.3f});
  sea.addComponent<MeshFilter>().sharedMesh = makePlaneGrid(100, kCells);
  sea.addComponent<WaterWave>();
  engine.world().runStarts();
  return sea;
}

void BM_WaterWave_Ripple10k(benchmark::State& state) {
  BenchEngine engine;
  SceneObject& sea = seaSurface(*engine);
  const Mesh& mesh = *sea.getComponent<MeshFilter>()->sharedMesh;
  for (auto _ : state) {
    engine->world().dispatchPhysicsStep();
    benchmark::DoNotOptimize(mesh.vertices().data());
  }
  if (mesh.vertexCount() != 10'000 || mesh.bounds().size().y == 0) state.SkipWithError("the surface did not ripple");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_WaterWave_Ripple10k);

void BM_HandLoop_Ripple10k(benchmark::State& state) {
  BenchEngine engine;
  SceneObject& sea = seaSurface(*engine);
  const std::vector<Vec3> flat = sea.getComponent<WaterWave>()->defaultVertices;
  const std::vector<int> indices = sea.getComponent<MeshFilter>()->sharedMesh->triangles();
  std::vector<Vec3> vertices, normals;
  Vec3 lo, hi;
  for (auto _ : state) {
    const float t = Time::time();
    const Mat4 toWorld = sea.transform().localToWorldMatrix();
    const Vec3 up = sea.transform().worldToLocalMatrix().transformDirection(Vec3::up());
    vertices = flat;
    for (Vec3& v : vertices) {
      Vec3 p = toWorld.transformPoint(v);
      v += up * WaterWave::rippleHeight(p.x, p.z, t);
    }
    normals.assign(vertices.size(), Vec3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      const Vec3 face = cross(vertices[size_t(b)] - vertices[size_t(a)], vertices[size_t(c)] - vertices[size_t(a)]);
      normals[size_t(a)] += face;
      normals[size_t(b)] += face;
      normals[size_t(c)] += face;
    }
    for (Vec3& n : normals) n = n.normalized();
    lo = hi = vertices.front();
    for (Vec3 v : vertices) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    benchmark::DoNotOptimize(vertices.data());
    benchmark::DoNotOptimize(normals.data());
    benchmark::DoNotOptimize(lo);
    benchmark::DoNotOptimize(hi);
    benchmark::ClobberMemory();
  }
  if (hi.y == lo.y) state.SkipWithError("the surface did not ripple");
  state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_HandLoop_Ripple10k);

}  // namespace
}  // namespace sea::bench
