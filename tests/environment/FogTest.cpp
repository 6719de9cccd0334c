// Fog particles darkening and going as they come close to the camera.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "environment/Fog.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// A still fog system in world space holding one white particle per point,
// faded against a camera at the origin with the default radius of 5.
struct FogScene {
  explicit FogScene(const std::vector<Vec3>& points) {
    camera = &engine->world().create("Main Camera");
    SceneObject& cloud = engine->world().create("Fog");
    system = &cloud.addComponent<ParticleSystem>();
    // Nothing plays by itself, and with no speed and a long lifetime the emitted particles neither
    // move nor expire during a test. Any change therefore comes from the fade.
    system->playOnAwake = false;
    system->simulationSpace = ParticleSpace::World;
    system->startSpeed = 0;
    system->startLifetime = 1000;
    system->maxParticles = 2000;
    system->emit(int(points.size()));
    // Emitted particles are placed by changing a copy of the list and setting it back.
    std::vector<Particle> live = system->particles();
    for (size_t i = 0; i < points.size(); ++i) live[i].position = points[i];
    system->setParticles(live);
    fog = &cloud.addComponent<Fog>();
    fog->relativeCamera = &camera->transform();
  }
  void frame() { engine.runFor(1.0 / 60); }
  // Finds a particle by its place, which works because the particles stand still. Null means that
  // it has gone.
  const Particle* at(Vec3 p) const {
    for (const Particle& q : system->particles())
      if (distance(q.position, p) < 1e-4f) return &q;
    return nullptr;
  }

  testing::TestEngine engine;
  SceneObject* camera = nullptr;
  ParticleSystem* system = nullptr;
  Fog* fog = nullptr;
};

TEST(Fog, ParticlesInsideTheRadiusDarkenByTheirNearnessEachFrame) {
  // Distances from the camera are 2.5, 1, 5 and 8. Within the radius of 5 a colour is multiplied
  // by distance / 5, so by 0.5 and 0.2 for the first two.
  const Vec3 half{0, 2.5f, 0}, fifth{-1, 0, 0}, edge{0, 0, 5}, far{8, 0, 0};
  FogScene scene({half, fifth, edge, far, {0, 0, 0}});
  scene.frame();
  ASSERT_EQ(scene.system->particleCount(), 4) << "the particle at the camera goes at once";
  EXPECT_EQ(scene.at(half)->color, (Color32{128, 128, 128, 255}));  // 255 × 0.5, to the nearest step
  EXPECT_EQ(scene.at(fifth)->color, (Color32{51, 51, 51, 255}));
  EXPECT_EQ(scene.at(edge)->color, (Color32{255, 255, 255, 255})) << "exactly at the radius is left alone";
  EXPECT_EQ(scene.at(far)->color, (Color32{255, 255, 255, 255}));

  scene.frame();
  // Each frame fades the colour left by the frame before, rounded: 128 × 0.5 = 64, and for the
  // nearer one 51 × 0.2 = 10.2, which gives 10, then 2, then 0.
  EXPECT_EQ(scene.at(half)->color, (Color32{64, 64, 64, 255}));
  EXPECT_EQ(scene.at(fifth)->color, (Color32{10, 10, 10, 255}));
  scene.frame();
  EXPECT_EQ(scene.at(fifth)->color, (Color32{2, 2, 2, 255}));
  scene.frame();
  // Rounding 0.4 down makes it black on this frame, yet it is still in the list. It is removed on
  // the next one.
  ASSERT_NE(scene.at(fifth), nullptr);
  EXPECT_EQ(scene.at(fifth)->color, (Color32{0, 0, 0, 255}));
  scene.frame();
  EXPECT_EQ(scene.at(fifth), nullptr) << "a black particle goes";
  EXPECT_EQ(scene.system->particleCount(), 3);
}

TEST(Fog, AParticleThatLeavesTheRadiusKeepsItsDarkerColour) {
  const Vec3 point{0, 2.5f, 0};
  FogScene scene({point});
  scene.frame();
  // Now 17.5 away from the particle, well outside the radius. The colour is neither faded further
  // nor restored.
  scene.camera->transform().setPosition({0, 20, 0});
  scene.frame();
  scene.frame();
  EXPECT_EQ(scene.at(point)->color, (Color32{128, 128, 128, 255}));
}

TEST(Fog, ATintedParticleFadesFromItsRedChannelToGrey) {
  const Vec3 point{0, 2.5f, 0};
  FogScene scene({point});
  std::vector<Particle> live = scene.system->particles();
  // Only red is read: 200 × 0.5 = 100 goes to all three channels. Green and blue are dropped, and
  // alpha goes from 17 to 255.
  live[0].color = {200, 40, 90, 17};
  scene.system->setParticles(live);
  scene.frame();
  EXPECT_EQ(scene.at(point)->color, (Color32{100, 100, 100, 255}));
}

TEST(Fog, WithoutAParticleSystemItDoesNothing) {
  testing::TestEngine engine;
  SceneObject& camera = engine->world().create("Main Camera");
  Fog& fog = engine->world().create("Fog").addComponent<Fog>();
  fog.relativeCamera = &camera.transform();
  engine.runFor(0.1);
  EXPECT_FALSE(engine->log().contains("Fog"));
}

}  // namespace
}  // namespace sea
