// Animation of many characters, in pairs that show it grows with the count
// and that it costs less than the physics of the same characters:
//   BM_Animators_Evaluate1000   vs BM_Animators_Evaluate100    (aim: within 11x)
//   BM_Animators_Evaluate10000  vs BM_Animators_Evaluate1000   (aim: within 11x)
//   BM_Animators_Evaluate1000   vs BM_Characters_PhysicsStep1000 (aim: below 1x)
// Each character is the generated humanoid rig (22 bones) with an Animator
// playing five layers: a 1D walk / run tree with root motion, two override
// layers, an additive 2D swim tree and a masked override layer. The
// characters' speeds differ, so their trees blend different clips. The
// engine side is AnimationService::evaluate alone: one frame of every
// animator. `per_character` is the time of one character's frame.
// The physics side gives the same 1,000 characters a body each: a capsule
// on a dynamic, upright Rigidbody, kept awake, standing on one floor. Its
// engine side is one physics step with its contacts delivered.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench_engine.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/ProceduralRigs.h"
#include "engine/core/data/JsonValue.h"
#include "engine/core/scene/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/scenes.h"

namespace sea::bench {
namespace {

constexpr const char* kFiveLayers = R"({
  "parameters": [
    { "name": "Speed Input", "type": "float" },
    { "name": "Swim X", "type": "float" },
    { "name": "Swim Y", "type": "float" },
    { "name": "Dead", "type": "bool" }
  ],
  "layers": [
    { "name": "Stand", "states": [
      { "name": "Move",
        "motion": { "blend": "1d", "parameter": "Speed Input", "children": [
          { "motion": "humanoid/idle", "threshold": 0 },
          { "motion": "humanoid/walk", "threshold": 1 },
          { "motion": "humanoid/run", "threshold": 2 } ] },
        "transitions": [{ "to": "Die", "conditions": [{ "parameter": "Dead", "mode": "if" }], "duration": 0.3 }] },
      { "name": "Die", "motion": "humanoid/die" } ] },
    { "name": "Crouch", "weight": 0.5, "states": [{ "name": "Low", "motion": "humanoid/jump" }] },
    { "name": "Air", "weight": 0.3, "states": [{ "name": "Hang", "motion": "humanoid/hang" }] },
    { "name": "Swim", "weight": 0.5, "blending": "additive", "states": [
      { "name": "Swim", "motion": { "blend": "freeformDirectional", "parameters": ["Swim X", "Swim Y"], "children": [
        { "motion": "humanoid/idle", "position": [0, 0] },
        { "motion": "humanoid/swim", "position": [0, 1] },
        { "motion": "humanoid/hang", "position": [1, 0] } ] } } ] },
    { "name": "Sword", "weight": 0.6, "mask": ["Bip01/Hips/Spine/Chest"], "states": [
      { "name": "Hold", "motion": "humanoid/climb" } ] }
  ]
})";

void populate(benchmark::State& state, Engine& engine, int characters, bool bodies = false) {
  std::string why;
  Value controller;
  if (!parseJson(kFiveLayers, controller, why) || !engine.anim().defineController("fiveLayers", controller, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const RigLayout& humanoid = *findRigLayout("humanoid");
  for (int i = 0; i < characters; ++i) {
    SceneObject& model = createObject("Character " + std::to_string(i));
    model.transform().setPosition({float(i % 100), 0, float(i / 100)});
    buildRig(humanoid, model);
    Animator& a = model.addComponent<Animator>();
    a.setController("fiveLayers");
    a.setRig("humanoid");
    a.applyRootMotion = true;
    a.setFloat("Speed Input", float(i % 5) * 0.5f);
    a.setFloat("Swim X", float(i % 3) * 0.3f);
    a.setFloat("Swim Y", 0.5f);
    if (!bodies) continue;
    auto& capsule = model.addComponent<CapsuleCollider>();
    capsule.center = {0, 0.9f, 0};
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    auto& body = model.addComponent<Rigidbody>();
    body.mass = 70;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    body.sleepThreshold = 0;
  }
}

void evaluateCharacters(benchmark::State& state, int characters) {
  BenchEngine engine;
  populate(state, *engine, characters);
  if (engine->anim().animatorCount() != size_t(characters)) state.SkipWithError("not every character animates");
  for (auto _ : state) engine->anim().evaluate(1.0f / 60.0f);
  state.counters["per_character"] = benchmark::Counter(
      double(characters), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}

void BM_Animators_Evaluate100(benchmark::State& state) { evaluateCharacters(state, 100); }
void BM_Animators_Evaluate1000(benchmark::State& state) { evaluateCharacters(state, 1'000); }
void BM_Animators_Evaluate10000(benchmark::State& state) { evaluateCharacters(state, 10'000); }
BENCHMARK(BM_Animators_Evaluate100);
BENCHMARK(BM_Animators_Evaluate1000);
BENCHMARK(BM_Animators_Evaluate10000);

// The same 1,000 characters with their bodies, settled on the floor first.
void BM_Characters_PhysicsStep1000(benchmark::State& state) {
  BenchEngine engine;
  SceneObject& floor = createObject("Floor");
  floor.transform().setPosition({50, -0.5f, 5});
  floor.addComponent<BoxCollider>().size = {120, 1, 30};
  populate(state, *engine, 1'000, true);
  engine->world().runStarts();
  PhysicsWorld& physics = engine->physics();
  for (int i = 0; i < 50; ++i) {
    physics.step(0.02f);
    physics.deliverContacts();
  }
  for (auto _ : state) {
    physics.step(0.02f);
    physics.deliverContacts();
  }
  const Vec3 last = findObject("Character 999")->transform().position();
  if (last.y < -0.1f || last.y > 0.1f) state.SkipWithError("the characters do not stand on the floor");
  if (std::string e = engine.firstError(); !e.empty()) state.SkipWithError(e.c_str());
}
BENCHMARK(BM_Characters_PhysicsStep1000);

}  // namespace
}  // namespace sea::bench
