// The kits' cost per physics step against their number, in a pair:
//   BM_KitStep_2000Boats5000Sharks vs BM_KitStep_200Boats500Sharks
//   (ten times the count: aim within 11x the time)
// One iteration is the kits' share of a frame with one physics step: the
// input service's frame with the steering axis changed (the boats read it),
// and the onPhysicsStep of every BoatController and SharkController through
// World::dispatchPhysicsStep, down to the forces handed to Bullet. The
// sharks' four inputs are set once (they hold until set again). The Bullet
// step itself is the physics service's to measure and is left out.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_engine.h"
#include "engine/core/scene/World.h"
#include "engine/input/InputService.h"
#include "kits/boat/BoatController.h"
#include "kits/shark/SharkController.h"

namespace sea::bench {
namespace {

struct Fleet {
  std::vector<BoatController*> boats;
  std::vector<SharkController*> sharks;
};

// Boats and sharks on a grid, 10 units apart, with their bodies; started.
Fleet populate(Engine& engine, int boats, int sharks) {
  Fleet fleet;
  auto place = [&](const std::string& name, int i) -> SceneObject& {
    SceneObject& obj = engine.world().create(name);
    obj.transform().setPosition({float(i % 100) * 10, 0, float(i / 100) * 10});
    obj.addComponent<Rigidbody>().mass = 500;
    obj.addComponent<BoxCollider>().size = {2, 0.6f, 4};
    return obj;
  };
  for (int i = 0; i < boats; ++i)
    fleet.boats.push_back(&place("Boat " + std::to_string(i), i).addComponent<BoatController>());
  for (int i = 0; i < sharks; ++i)
    fleet.sharks.push_back(&place("Shark " + std::to_string(i), boats + i).addComponent<SharkController>());
  engine.world().runStarts();
  return fleet;
}

void runKitSteps(benchmark::State& state, int boats, int sharks) {
  BenchEngine engine;
  Fleet fleet = populate(*engine, boats, sharks);
  engine->input().set("Vertical", 1);
  for (SharkController* s : fleet.sharks) {
    s->setForward(1);
    s->setTurn(0.5f);
    s->setUpDown(-0.2f);
    s->setRoll(0.1f);
  }
  float steer = 0.5f;
  for (auto _ : state) {
    steer = -steer;
    engine->input().set("Horizontal", steer);
    engine->input().beginFrame(1.0 / 60);
    engine->world().dispatchPhysicsStep();
  }
  state.SetItemsProcessed(state.iterations() * (boats + sharks));
  if (fleet.boats.back()->throttle() != 1) state.SkipWithError("the boats did not read the throttle");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}

void BM_KitStep_200Boats500Sharks(benchmark::State& state) { runKitSteps(state, 200, 500); }
BENCHMARK(BM_KitStep_200Boats500Sharks);

void BM_KitStep_2000Boats5000Sharks(benchmark::State& state) { runKitSteps(state, 2000, 5000); }
BENCHMARK(BM_KitStep_2000Boats5000Sharks);

}  // namespace
}  // namespace sea::bench
