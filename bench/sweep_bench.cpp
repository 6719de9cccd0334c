// Fast blades swept along their step onto a floor of triangles, in a pair:
//   BM_Physics_ThrownBlades vs BM_Physics_LoweredBlades   (aim: within 8x)
// 500 thin blades held at the hilt (each a box set off from the body's
// centre: a compound), put back flat above a floor of triangles before
// every step. Thrown down at 30 units/s from 0.3 above it, each moves twelve
// times its thickness in the step and is swept and stopped at the floor;
// lowered at 1 unit/s from just above it, each meets the floor by its
// contacts alone, unswept.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_engine.h"
#include "engine/core/scene/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/physics.h"
#include "platform/scenes.h"

namespace sea::bench {
namespace {

constexpr int kBlades = 500;
constexpr int kColumns = 25;
constexpr float kSpacing = 1.5f;

// A floor of 10-unit squares, two triangles each, as the generated sea floor's tiles are.
void buildFloor() {
  constexpr int kCells = 5;
  constexpr float kCell = 10, kFrom = -5;
  std::vector<Vec3> corners;
  std::vector<int> triangles;
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i <= kCells; ++i) corners.push_back({kFrom + kCell * float(i), 0, kFrom + kCell * float(j)});
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      const int a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, c, d, a, d, b});
    }
  createObject("Floor").addComponent<MeshCollider>().setMesh(std::move(corners), std::move(triangles));
}

std::vector<Rigidbody*> buildBlades(Engine& engine) {
  buildFloor();
  std::vector<Rigidbody*> blades;
  for (int i = 0; i < kBlades; ++i) {
    SceneObject& blade = createObject("Blade " + std::to_string(i));
    blade.transform().setPosition({float(i % kColumns) * kSpacing, 1, float(i / kColumns) * kSpacing});
    auto& box = blade.addComponent<BoxCollider>();
    box.size = {0.2f, 0.05f, 1};
    box.center = {0, 0, 0.4f};
    auto& body = blade.addComponent<Rigidbody>();
    body.sleepThreshold = 0;
    blades.push_back(&body);
  }
  engine.world().runStarts();
  return blades;
}

// Each step starts with every blade flat at `height`, going down at `speed`.
void dropAndStep(benchmark::State& state, float height, float speed) {
  BenchEngine engine;
  std::vector<Rigidbody*> blades = buildBlades(*engine);
  PhysicsWorld& physics = engine->physics();
  int through = 0;
  for (auto _ : state) {
    for (Rigidbody* b : blades) {
      Transform& t = b->transform();
      t.setPositionAndRotation({t.position().x, height, t.position().z}, Quat::identity());
      b->setVelocity({0, -speed, 0});
      b->setAngularVelocity(Vec3::zero());
    }
    physics.step(0.02f);
    physics.deliverContacts();
    for (Rigidbody* b : blades) through += b->transform().position().y < -0.05f;
  }
  if (through > 0) state.SkipWithError("blades passed through the floor");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}

void BM_Physics_ThrownBlades(benchmark::State& state) { dropAndStep(state, 0.3f, 30); }
BENCHMARK(BM_Physics_ThrownBlades)->Unit(benchmark::kMillisecond);

void BM_Physics_LoweredBlades(benchmark::State& state) { dropAndStep(state, 0.04f, 1); }
BENCHMARK(BM_Physics_LoweredBlades)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sea::bench
