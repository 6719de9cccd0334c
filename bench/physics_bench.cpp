// One physics step through the service against stepping the same Bullet
// world directly, in a pair:
//   BM_Physics_ServiceStep  vs BM_Bullet_DirectStep   (aim: within 1.3x)
// 1,000 dynamic crates resting on a floor (kept awake, so every step does
// the same work) and 200 trigger zones, each around one crate and heard by a
// script. The service step adds what the game needs around Bullet's: fields
// and transforms in, poses written back, touching pairs compared with the
// step before and the contact calls delivered.
#include <benchmark/benchmark.h>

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

constexpr int kCrates = 1000;
constexpr int kZones = 200;
constexpr int kColumns = 40;
constexpr float kSpacing = 1.5f;

// Builds the scene and lets it settle, so both sides start from a world at rest.
void buildHarbour(Engine& engine) {
  SceneObject& floor = createObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<BoxCollider>().size = {200, 1, 200};
  for (int i = 0; i < kCrates; ++i) {
    const Vec3 at{float(i % kColumns) * kSpacing, 0.5f, float(i / kColumns) * kSpacing};
    SceneObject& crate = createObject("Crate " + std::to_string(i));
    crate.transform().setPosition(at);
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>().sleepThreshold = 0;
    if (i % (kCrates / kZones) == 0) {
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
  BenchEngine engine;
  buildHarbour(*engine);
  PhysicsWorld& physics = engine->physics();
  for (auto _ : state) {
    physics.step(0.02f);
    physics.deliverContacts();
  }
  auto zones = findAll<ZoneListener>();
  if (zones.size() != size_t(kZones) || zones.front()->stays < state.iterations())
    state.SkipWithError("the zones did not hear their crates every step");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_Physics_ServiceStep)->Unit(benchmark::kMillisecond);

// The same world, stepped by Bullet alone.
void BM_Bullet_DirectStep(benchmark::State& state) {
  BenchEngine engine;
  buildHarbour(*engine);
  btDiscreteDynamicsWorld& world = engine->physics().bullet();
  for (auto _ : state) world.stepSimulation(0.02f, 0, 0.02f);
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_Bullet_DirectStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sea::bench
