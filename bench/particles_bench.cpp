// The particle step against a hand-written loop, in a pair:
//   BM_Particles_Simulate10k  vs BM_HandLoop_Particles10k   (aim: within 2x)
// 10,000 live particles of one system with gravity, advanced one frame of
// 1/60 s per iteration. The engine side is ParticleService::simulate, as
// Engine::frame calls it; the baseline runs the same update (age, drop the
// dead, fall, move) over a plain copy of the same particles.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_engine.h"
#include "engine/particles/ParticleService.h"
#include "platform/particles.h"
#include "platform/scenes.h"

namespace sea::bench {
namespace {

constexpr int kParticles = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

// A system holding kParticles particles that outlive any run.
ParticleSystem& fill() {
  auto& ps = createObject("Spray").addComponent<ParticleSystem>();
  ps.rateOverTime = 0;
  ps.maxParticles = kParticles;
  ps.startLifetime = 1e9f;
  ps.startSpeed = {1, 5};
  ps.gravityModifier = 1;
  ps.shape = ParticleShape::Sphere;
  ps.simulationSpace = ParticleSpace::World;
  ps.emit(kParticles);
  return ps;
}

void BM_Particles_Simulate10k(benchmark::State& state) {
  BenchEngine engine;
  ParticleSystem& ps = fill();
  ParticleService& service = engine->particles();
  for (auto _ : state) service.simulate(kFrame);
  if (ps.particleCount() != kParticles) state.SkipWithError("particles died");
  state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_Particles_Simulate10k);

void BM_HandLoop_Particles10k(benchmark::State& state) {
  BenchEngine engine;
  std::vector<Particle> particles = fill().particles();
  float dt = kFrame;
  benchmark::DoNotOptimize(dt);  // a frame time known only at run time, as in the engine
  for (auto _ : state) {
    const Vec3 fall{0, -9.81f * dt, 0};
    size_t kept = 0;
    for (size_t i = 0, n = particles.size(); i < n; ++i) {
      Particle p = particles[i];
      p.remainingLifetime -= dt;
      if (p.remainingLifetime <= 0) continue;
      p.velocity += fall;
      p.position += p.velocity * dt;
      particles[kept++] = p;
    }
    particles.resize(kept);
    benchmark::DoNotOptimize(particles.data());
    benchmark::ClobberMemory();
  }
  if (particles.size() != size_t(kParticles)) state.SkipWithError("particles died");
  state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_HandLoop_Particles10k);

}  // namespace
}  // namespace sea::bench
