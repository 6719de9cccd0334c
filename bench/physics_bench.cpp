// One physics step through the service against stepping the same Bullet
// world directly, at 1,000 and 10,000 crates, in three pairs:
//   BM_Physics_ServiceStep/1000   vs BM_Bullet_DirectStep/1000   (aim: within 1.3x)
//   BM_Physics_ServiceStep/10000  vs BM_Bullet_DirectStep/10000  (aim: within 1.3x)
//   BM_Physics_ServiceStep/10000  vs BM_Physics_ServiceStep/1000 (ten times the
//                                                                 bodies: within 11x)
// Dynamic crates resting on a floor in a grid (kept awake, so every step does
// the same work) and a trigger zone round every fifth, heard by a script.
// The service step adds what the game needs around Bullet's: fields and
// transforms in, poses written back, touching pairs compared with the step
// before and the contact calls delivered.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench_engine.h"
#include "engine/core/scene/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/physics.h"
#include "platform/reflect.h"
#include "platform/scenes.h"

namespace sea::bench {
namespace {

class ZoneListener : public Script {
 public:
  int stays = 0;
  void onTriggerStay(Collider&) override { ++stays; }
  static void describe(TypeInfo<ZoneListener>&) {}
};
SEA_REGISTER(ZoneListener);

constexpr int kZoneEvery = 5;  // crates to a trigger zone
constexpr float kSpacing = 1.5f;

// Builds the scene and lets it settle, so both sides start from a world at
// rest: `crates` in a square grid on a floor that holds them all.
void buildHarbour(Engine& engine, int crates) {
  const int columns = int(std::ceil(std::sqrt(double(crates))));
  const float side = float(columns) * kSpacing + 10;
  SceneObject& floor = createObject("Floor");
  floor.transform().setPosition({side / 2 - 5, -0.5f, side / 2 - 5});
  floor.addComponent<BoxCollider>().size = {side, 1, side};
  for (int i = 0; i < crates; ++i) {
    const Vec3 at{float(i % columns) * kSpacing, 0.5f, float(i / columns) * kSpacing};
    SceneObject& crate = createObject("Crate " + std::to_string(i));
    crate.transform().setPosition(at);
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>().sleepThreshold = 0;
    if (i % kZoneEvery == 0) {
      SceneObject& zone = createObject("Zone " + std::to_string(i));
      zone.transform().setPosition(at);
      auto& box = zone.addComponent<BoxCollider>();
      box.isTrigger = true;
      box.size = {1.2f, 1.2f, 1.2f};
      zone.addComponent<ZoneListener>();
    }
  }
  engine.world().runStarts();
  for (int i = 0; i < 50; ++i) {
    engine.physics().step(0.02f);
    engine.physics().deliverContacts();
  }
}

void BM_Physics_ServiceStep(benchmark::State& state) {
  const int crates = int(state.range(0));
  BenchEngine engine;
  buildHarbour(*engine, crates);
  PhysicsWorld& physics = engine->physics();
  for (auto _ : state) {
    physics.step(0.02f);
    physics.deliverContacts();
  }
  auto zones = findAll<ZoneListener>();
  if (zones.size() != size_t((crates + kZoneEvery - 1) / kZoneEvery) || zones.front()->stays < state.iterations())
    state.SkipWithError("the zones did not hear their crates every step");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_Physics_ServiceStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same world, stepped by Bullet alone.
void BM_Bullet_DirectStep(benchmark::State& state) {
  BenchEngine engine;
  buildHarbour(*engine, int(state.range(0)));
  btDiscreteDynamicsWorld& world = engine->physics().bullet();
  for (auto _ : state) world.stepSimulation(0.02f, 0, 0.02f);
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_Bullet_DirectStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sea::bench
