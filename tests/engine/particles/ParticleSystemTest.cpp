// Particle systems: counts and lifetimes under steady emission, start
// ranges, the end of a cycle, bursts, local and world space under a moving
// emitter, gravity, the playing states, reading and writing particles back,
// and the scene-file form.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/math/MathExpect.h"
#include "platform/particles.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Builds a particle system, advances time with runFor or frames, and checks the counts, states and
// particles it then exposes. Members initialise in declaration order, so the engine exists before
// the shared emitter object is created. Tests take the emitter through quiet(), which leaves
// emission to whatever the test asks for: a rate, a burst or emit(). Tests that loop over cases or
// compare seeds build another engine for each run, so no particles or random state carry over
// between runs.
class Particles : public ::testing::Test {
 protected:
  testing::TestEngine engine;
  SceneObject& emitter = createObject("Emitter");

  // A system that emits nothing until told to.
  ParticleSystem& quiet() {
    // With no speed and a point shape, particles start at rest at the emitter's origin, so later
    // motion comes from what the test sets. Looping, duration and the particle limit keep their
    // defaults.
    auto& ps = emitter.addComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.startSpeed = 0;
    ps.shape = ParticleShape::Point;
    return ps;
  }
  void runSeconds(float s) { engine.runFor(s); }
  // Returns a copy, so the list a test loops over stays the same whatever the system does next.
  std::vector<Particle> live(const ParticleSystem& ps) { return ps.particles(); }
};

// Ten births a second, each living one second, level out at 10 particles. Three seconds is long
// enough to get there, and the margin of one allows for a birth or death falling just either side
// of a frame.
TEST_F(Particles, SteadyEmissionHoldsRateTimesLifetime) {
  auto& ps = quiet();
  ps.rateOverTime = 10;
  ps.startLifetime = 1;
  ps.play();
  runSeconds(3);
  EXPECT_GE(ps.particleCount(), 9);
  EXPECT_LE(ps.particleCount(), 11);
  for (const Particle& p : live(ps)) {
    EXPECT_GT(p.remainingLifetime, 0);
    EXPECT_LE(p.remainingLifetime, 1);
    EXPECT_EQ(p.startLifetime, 1);
  }
  ps.stop();
  EXPECT_TRUE(ps.isAlive()) << "stopped but with particles still in the air";
  // Slightly longer than the 1 s lifetime, so even a particle born right before the stop has
  // expired.
  runSeconds(1.05f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(Particles, StartValuesComeFromTheirRanges) {
  auto& ps = quiet();
  ps.startLifetime = {1, 2};
  ps.startSize = {0.5f, 1};
  ps.startSpeed = {2, 3};
  ps.shape = ParticleShape::Sphere;
  ps.shapeRadius = 2;
  ps.startColor = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  // No frame runs after emit(), so the loop sees the values at birth, before any movement or
  // ageing.
  ps.emit(200);
  std::set<float> lifetimes;
  for (const Particle& p : live(ps)) {
    EXPECT_GE(p.startLifetime, 1);
    EXPECT_LE(p.startLifetime, 2);
    EXPECT_GE(p.size, 0.5f);
    EXPECT_LE(p.size, 1);
    EXPECT_LE(p.position.length(), 2.0001f);
    // The centre 2.5 with slack 0.5 is the speed range 2 to 3; the extra 0.0001 is for rounding.
    EXPECT_NEAR(p.velocity.length(), 2.5f, 0.5001f);
    EXPECT_GT(dot(p.velocity, p.position), 0) << "a ball's particles fly outwards";
    // At a quarter of the way from red to blue the channels are 191.25 and 63.75, which add up to
    // 255. Turning each into a whole byte can shift the sum by one.
    EXPECT_NEAR(int(p.color.r) + int(p.color.b), 255, 1) << "a blend of red and blue";
    EXPECT_EQ(p.color.g, 0);
    lifetimes.insert(p.startLifetime);
  }
  // Separate random draws from a float range rarely coincide, so many distinct values show that
  // each particle draws its own lifetime instead of sharing one per emit() call.
  EXPECT_GT(lifetimes.size(), 150u);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
  // Nothing calls play() here: the system starts by itself. Lifetimes from 1 s upwards mean that
  // by frame 90 the draws also decide which particles have already died.
  auto run = [](uint64_t seed) {
    testing::TestEngine e({}, seed);
    auto& ps = createObject("E").addComponent<ParticleSystem>();
    ps.startLifetime = {1, 3};
    ps.startSpeed = {1, 4};
    e->frames(90);
    return ps.particles();
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].remainingLifetime, b[i].remainingLifetime);
  }
  // Another seed may change how many particles are left as well as where they are, so either
  // difference is enough.
  EXPECT_FALSE(a.size() == c.size() && a[0].position == c[0].position);
}

TEST_F(Particles, ACycleThatDoesNotLoopEndsWithItsLastParticle) {
  struct Step {
    float at;  // seconds since play
    bool playing, alive, some;
  };
  auto& ps = quiet();
  ps.looping = false;
  ps.duration = 1;
  ps.rateOverTime = 20;
  ps.startLifetime = 0.5f;
  ps.play();
  // Emission ends at 1 s, and the last particle lives until about 1.5 s. At 1.3 s the system
  // therefore still counts as playing though it emits nothing new, and at 1.6 s it is over.
  const Step steps[] = {{0.9f, true, true, true}, {1.3f, true, true, true}, {1.6f, false, false, false}};
  float now = 0;
  for (const Step& s : steps) {
    // The table holds times since play, so only the difference is run: 0.9, then 0.4, then 0.3
    // seconds.
    runSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(ps.isPlaying(), s.playing) << "at " << s.at;
    EXPECT_EQ(ps.isAlive(), s.alive) << "at " << s.at;
    EXPECT_EQ(ps.particleCount() > 0, s.some) << "at " << s.at;
  }
  for (const Particle& p : live(ps)) EXPECT_GT(p.remainingLifetime, 0);
  ps.play();
  runSeconds(0.2f);
  EXPECT_TRUE(ps.isPlaying()) << "a finished cycle plays again";
  EXPECT_GT(ps.particleCount(), 0);
}

TEST_F(Particles, BurstsComeWhenTheyAreDue) {
  struct Case {
    const char* what;
    std::vector<ParticleBurst> bursts;
    bool looping;
    int maxParticles;
    std::vector<std::pair<float, int>> counts;  // seconds since play, particles then
  };
  // A burst is time, count, cycles and interval. {0.5, 20, 3, 0.2} fires 20 particles at 0.5, 0.7
  // and 0.9 s, which gives 20 at 0.6, 40 at 0.8 and 60 from then on. In the capped case the first
  // burst of 40 is cut to 25, and the second finds no room.
  const Case cases[] = {
      {"one at the start", {{0, 30}}, false, 1000, {{0.02f, 30}, {0.5f, 30}}},
      {"three cycles", {{0.5f, 20, 3, 0.2f}}, false, 1000, {{0.4f, 0}, {0.6f, 20}, {0.8f, 40}, {1.1f, 60}, {2, 60}}},
      {"again every loop", {{0, 10}}, true, 1000, {{0.5f, 10}, {1.5f, 20}, {2.5f, 30}}},
      {"capped by max particles", {{0, 40}, {0.3f, 40}}, false, 25, {{0.1f, 25}, {0.5f, 25}}},
      {"a random count", {{0, {5, 9}}}, false, 1000, {}},
  };
  for (const Case& c : cases) {
    testing::TestEngine e;
    auto& ps = createObject("Burst").addComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    // Outlives every case, so no particle dies and the count equals all that the bursts have
    // emitted so far.
    ps.startLifetime = 100;
    ps.duration = 1;
    ps.bursts = c.bursts;
    ps.looping = c.looping;
    ps.maxParticles = c.maxParticles;
    float now = 0;
    for (auto [at, count] : c.counts) {
      e.runFor(at - now);
      now = at;
      EXPECT_EQ(ps.particleCount(), count) << c.what << " at " << at;
    }
    // A random count has no exact expectation. One frame is enough for the burst due at time 0,
    // and both ends of its range are allowed.
    if (c.counts.empty()) {
      e->frame();
      EXPECT_GE(ps.particleCount(), 5) << c.what;
      EXPECT_LE(ps.particleCount(), 9) << c.what;
    }
  }
}

TEST_F(Particles, WorldSpaceParticlesStayBehindAMovingEmitterAndLocalOnesGoAlong) {
  for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    testing::TestEngine e;
    SceneObject& boat = createObject("Boat");
    auto& ps = boat.addComponent<ParticleSystem>();
    ps.rateOverTime = 0;
    ps.startLifetime = 10;
    ps.startSpeed = 2;
    ps.shape = ParticleShape::Point;
    ps.simulationSpace = space;
    ps.emit(5);
    e->frame();
    std::vector<Particle> before = ps.particles();
    // A 10 s lifetime keeps all five alive throughout, so index i means the same particle before
    // and after the move.
    ASSERT_EQ(before.size(), 5u);

    boat.transform().setPosition({10, 0, 0});
    boat.transform().setEulerAngles({0, 90, 0});  // now facing +X
    e->frames(30);  // half a second
    std::vector<Particle> after = ps.particles();
    ASSERT_EQ(after.size(), 5u);
    for (size_t i = 0; i < after.size(); ++i) {
      // Stored positions are in the simulation space: already world coordinates for World,
      // relative to the boat for Local.
      Vec3 world = space == ParticleSpace::World ? after[i].position : boat.transform().transformPoint(after[i].position);
      if (space == ParticleSpace::World) {
        EXPECT_TRUE(test::vecNear(world, before[i].position + Vec3{0, 0, 1}, 1e-3f)) << "flew on along +Z";
      } else {
        // Half a second at speed 2 is one unit along the boat's own Z. The quarter turn maps that
        // axis to world +X, so a particle at local z = 1 is seen at world (11, 0, 0).
        EXPECT_TRUE(test::vecNear(after[i].position, before[i].position + Vec3{0, 0, 1}, 1e-3f));
        EXPECT_TRUE(test::vecNear(world, Vec3{10, 0, 0} + Vec3{1, 0, 0} * after[i].position.z, 1e-3f))
            << "carried along and turned with the boat";
      }
    }
  }
}

TEST_F(Particles, GravityPullsDownInTheWorldWhateverTheEmittersTurn) {
  auto& ps = quiet();
  ps.gravityModifier = 1;
  ps.startLifetime = 5;
  ps.simulationSpace = ParticleSpace::Local;
  // Tips the emitter so that its local down is no longer the world's. Particles are stored in
  // local space, so gravity has to be turned into that frame, and the checks below turn the
  // results back.
  emitter.transform().setEulerAngles({90, 0, 0});
  ps.emit(1);
  runSeconds(1);
  Particle p = ps.particles().at(0);
  Vec3 worldVelocity = emitter.transform().transformDirection(p.velocity);
  EXPECT_TRUE(test::vecNear(worldVelocity, {0, -9.81f, 0}, 1e-3f));
  Vec3 world = emitter.transform().transformPoint(p.position);
  // Adding up velocity frame by frame differs a little from the exact half g t squared: at 60
  // frames a second by about 9.81 / 120 = 0.08, hence the tolerance.
  EXPECT_NEAR(world.y, -0.5f * 9.81f, 0.1f);
  EXPECT_NEAR(world.x, 0, 1e-4f);
  EXPECT_NEAR(world.z, 0, 1e-4f);
}

TEST_F(Particles, PauseFreezesStopEndsEmissionClearEmpties) {
  auto& ps = quiet();
  ps.rateOverTime = 30;
  ps.startLifetime = 2;
  ps.play();
  runSeconds(0.5f);
  int count = ps.particleCount();
  ASSERT_GT(count, 10);

  ps.pause();
  std::vector<Particle> frozen = ps.particles();
  runSeconds(0.5f);
  EXPECT_TRUE(ps.isPaused());
  EXPECT_FALSE(ps.isPlaying());
  ASSERT_EQ(ps.particleCount(), count);
  EXPECT_EQ(ps.particles()[0].remainingLifetime, frozen[0].remainingLifetime);

  // Compared before another frame runs, so the cycle time must match exactly.
  float cycleTime = ps.time();
  ps.play();
  EXPECT_EQ(ps.time(), cycleTime) << "play after pause goes on";
  runSeconds(0.2f);
  // The oldest particle is only 0.7 s into its 2 s life, so none has died and the new births must
  // raise the count.
  EXPECT_GT(ps.particleCount(), count);

  ps.stop();
  count = ps.particleCount();
  runSeconds(0.2f);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_LE(ps.particleCount(), count) << "no new particles once stopped";
  // Still within the 2 s lifetime, so stop() on its own must have left the existing particles in
  // the air.
  EXPECT_GT(ps.particleCount(), 0);

  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);
  ps.play();
  EXPECT_EQ(ps.time(), 0) << "play after stop starts the cycle again";
  ps.stop(true);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, ParticlesReadAndWrittenBackAreWhatTheSystemThenHas) {
  auto& ps = quiet();
  ps.startLifetime = 10;
  ps.maxParticles = 8;
  ps.emit(20);
  ASSERT_EQ(ps.particleCount(), 8) << "within max particles";

  std::vector<Particle> buffer(1000);
  // Returns how many particles were written, the smaller of the live count and the buffer's size;
  // the rest of the buffer is not filled.
  int n = ps.getParticles(buffer);
  ASSERT_EQ(n, 8);
  for (int i = 0; i < n; ++i) {
    // Red marks the original index. Dropping the odd entries leaves 0, 2, 4 and 6 with reds 0, 20,
    // 40 and 60, which is i * 20 after the write, so the order is kept too.
    buffer[size_t(i)].color = {uint8_t(i * 10), 20, 30, 255};
    if (i % 2) buffer[size_t(i)].remainingLifetime = 0;  // removed
  }
  ps.setParticles(std::span<const Particle>(buffer.data(), size_t(n)));
  ASSERT_EQ(ps.particleCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ps.particles()[size_t(i)].color, (Color32{uint8_t(i * 20), 20, 30, 255}));

  std::vector<Particle> small(2);
  EXPECT_EQ(ps.getParticles(small), 2);
  ps.setParticles(small);
  EXPECT_EQ(ps.particleCount(), 2) << "writing back fewer leaves only those";
  for (Particle& p : buffer) p.remainingLifetime = 5;
  ps.setParticles(buffer);
  EXPECT_EQ(ps.particleCount(), 8) << "writing back more keeps max particles";
}

TEST_F(Particles, ASystemOnAnInactiveObjectStandsStill) {
  auto& ps = quiet();
  ps.startLifetime = 3;
  ps.emit(4);
  emitter.setActive(false);
  std::vector<Particle> before = ps.particles();
  runSeconds(1);
  EXPECT_EQ(ps.particles()[0].remainingLifetime, before[0].remainingLifetime);
  emitter.setActive(true);
  runSeconds(1);
  // Only the active second counts: 3 s of life stays 3 while inactive, then falls to 2, with no
  // catching up.
  EXPECT_NEAR(ps.particles()[0].remainingLifetime, before[0].remainingLifetime - 1, 1e-3f);
}

TEST(ParticleScenes, ASceneSetsEverySettingAndAWrongWordIsRefused) {
  testing::TempDir content;
  std::filesystem::create_directories(content.path() / "scenes");
  // The scene files are in place before the engine is constructed on this directory.
  std::ofstream(content.path() / "scenes/build.json") << R"({"scenes": ["fire", "odd"]})";
  std::ofstream(content.path() / "scenes/fire.json") << R"({"objects": [{"name": "Fire", "components": [
      {"type": "ParticleSystem", "fields": {
         "duration": 2, "looping": false, "startLifetime": [1, 2], "startSpeed": 3, "startSize": [0.1, 0.3],
         "startColor": [[1, 0.5, 0, 1], [1, 0, 0, 1]], "gravityModifier": -0.2, "simulationSpace": "world",
         "maxParticles": 200, "rateOverTime": 40,
         "bursts": [{"time": 0.5, "count": [10, 20], "cycles": 2, "interval": 0.1}],
         "shape": "box", "shapeBoxSize": [2, 0, 2]}}]}]})";
  std::ofstream(content.path() / "scenes/odd.json")
      << R"({"objects": [{"name": "Odd", "components": [{"type": "ParticleSystem", "fields": {"shape": "donut"}}]}]})";
  testing::TestEngine engine(content.path());
  ASSERT_TRUE(engine->scenes().loadNow("fire"));
  auto* ps = &testing::findOrFail<ParticleSystem>("/Fire");
  EXPECT_FALSE(ps->looping);
  EXPECT_EQ(ps->startLifetime, (FloatRange{1, 2}));
  // A single number in the file becomes a range whose two ends are equal.
  EXPECT_EQ(ps->startSpeed, FloatRange{3});
  EXPECT_EQ(ps->startColor, (ColorRange{{1, 0.5f, 0, 1}, {1, 0, 0, 1}}));
  EXPECT_EQ(ps->simulationSpace, ParticleSpace::World);
  EXPECT_EQ(ps->shape, ParticleShape::Box);
  ASSERT_EQ(ps->bursts.size(), 1u);
  EXPECT_EQ(ps->bursts[0].count, (FloatRange{10, 20}));
  EXPECT_EQ(ps->bursts[0].cycles, 2);
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
  engine->frames(10);
  // The box has no height, so particles start at y = 0. Gravity of -0.2 lifts them, but over ten
  // frames by only about 0.03.
  for (const Particle& p : ps->particles()) EXPECT_NEAR(p.position.y, 0, 0.1f) << "from a flat box";

  std::string error;
  EXPECT_FALSE(engine->scenes().loadNow("odd", &error));
  // The message has to name the offending field by its path and list the accepted words, so that
  // an author can correct the scene from it.
  EXPECT_NE(error.find("fields/shape"), std::string::npos) << error;
  EXPECT_NE(error.find("\"cone\", \"sphere\", \"box\", \"point\""), std::string::npos) << error;
}

}  // namespace
}  // namespace sea
