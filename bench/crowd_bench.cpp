// Walking agents against their number, in a pair:
//   BM_Crowd_Walk/250  vs BM_Crowd_Walk/25   (ten times the agents: aim within 11x)
// The agents stand in squares of 25, 4 m apart, and the squares 40 m apart
// in a row on a plain of the navigation mesh, so that every agent has the
// same neighbours in both cases; each walks to and fro along the row, 12 m
// each way, keeping clear of the others. One iteration is one frame of the
// navigation service's agents: the crowd's step and what it writes back to
// the agents and their objects.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_engine.h"
#include "engine/core/scene/World.h"
#include "engine/nav/Navigation.h"
#include "platform/nav.h"

namespace sea::bench {
namespace {

constexpr int kSquare = 5;         // agents along a side of a square
constexpr float kSpacing = 4;      // between agents of a square
constexpr float kSquareStep = 40;  // between the squares
constexpr float kLeg = 12;         // how far each agent walks before it turns round

struct Walker {
  NavMeshAgent* agent;
  Vec3 home;
  bool out = true;
};

void BM_Crowd_Walk(benchmark::State& state) {
  const int count = int(state.range(0));
  constexpr int kPerSquare = kSquare * kSquare;
  const int squares = (count + kPerSquare - 1) / kPerSquare;
  const float length = float(squares) * kSquareStep + 20, width = kSquareStep;
  BenchEngine engine;
  World& world = engine->world();
  SceneObject& ground = world.create("Ground");
  ground.transform().setPosition({length / 2 - 10, -0.5f, float(kSquare - 1) * kSpacing / 2});
  auto& source = ground.addComponent<NavMeshSource>();
  source.size = {length, 1, width};
  if (!engine->nav().bake(world)) {
    state.SkipWithError(engine.firstError().c_str());
    return;
  }
  std::vector<Walker> walkers;
  for (int i = 0; i < count; ++i) {
    const int inSquare = i % kPerSquare;
    const Vec3 home{float(i / kPerSquare) * kSquareStep + float(inSquare % kSquare) * kSpacing, 0,
                    float(inSquare / kSquare) * kSpacing};
    SceneObject& obj = world.create("Agent " + std::to_string(i));
    obj.transform().setPosition(home);
    walkers.push_back({&obj.addComponent<NavMeshAgent>(), home});
  }
  constexpr float kFrame = 1.0f / 60;
  engine->nav().moveAgents(kFrame);  // every agent placed on the mesh
  for (Walker& w : walkers) w.agent->setDestination(w.home + Vec3{kLeg, 0, 0});
  for (auto _ : state) {
    engine->nav().moveAgents(kFrame);
    state.PauseTiming();
    for (Walker& w : walkers)
      if (!w.agent->pathPending() && w.agent->remainingDistance() < 0.5f) {
        w.out = !w.out;
        w.agent->setDestination(w.home + Vec3{w.out ? kLeg : 0, 0, 0});
      }
    state.ResumeTiming();
  }
  for (const Walker& w : walkers)
    if (!w.agent->isOnNavMesh()) state.SkipWithError("an agent is not on the mesh");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_Crowd_Walk)->Arg(25)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sea::bench
