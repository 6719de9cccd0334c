// The sun that keeps its distance from the camera, and particle effects
// that run only near the viewer.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "environment/DisableParticleDistance.h"
#include "environment/Sun.h"
#include "platform/particles.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Checks two scripts that depend on how far something is from the camera: the sun, which moves
// along with it, and the particle switch, which stops an effect for a distant viewer. Both are
// driven by placing the camera and running one frame, so a result has to appear on the same frame
// as the move. SprayScene wraps that step for the particle tests, where the effect stays at the
// origin and the viewer's position alone sets the distance.
TEST(Sun, MovesByWhatTheCameraMovesOnTheSameFrame) {
  testing::TestEngine engine;
  SceneObject& camera = engine->world().create("Main Camera");
  camera.transform().setPosition({1, 2, 3});
  SceneObject& sunObject = engine->world().create("Sun");
  sunObject.transform().setPosition({101, 52, 3});
  sunObject.transform().setEulerAngles({50, -30, 0});
  const Quat turned = sunObject.transform().rotation();
  Sun& sun = sunObject.addComponent<Sun>();
  sun.relativeCamera = &camera.transform();
  engine.runFor(1.0 / 60);
  // The offset is taken on the first frame, after relativeCamera was set: 101 - 1 = 100, 52 - 2 =
  // 50, 3 - 3 = 0.
  EXPECT_EQ(sun.initialOffset, (Vec3{100, 50, 0}));
  // The large step shows that the sun does not lag behind, and the zero step that it does not
  // drift while the camera rests.
  for (Vec3 step : {Vec3{30, -4, 7}, Vec3{-500, 0, 1200}, Vec3{0, 0, 0}}) {
    const Vec3 before = sunObject.transform().position();
    camera.transform().setPosition(camera.transform().position() + step);
    engine.runFor(1.0 / 60);
    EXPECT_LT(distance(sunObject.transform().position(), before + step), 1e-3f);
  }
  EXPECT_EQ(sunObject.transform().rotation(), turned) << "only the position follows";
}

// A spray effect at the origin and a main camera placed by the test.
struct SprayScene {
  explicit SprayScene(float distance) {
    camera = &engine->world().create("Main Camera");
    camera->setTag("MainCamera");
    SceneObject& spray = engine->world().create("Spray");
    effect = &spray.addComponent<ParticleSystem>();  // plays on awake
    cull = &spray.addComponent<DisableParticleDistance>();
    cull->distance = distance;
  }
  // Moves the viewer, gives the scripts one frame to react and only then reads the effect.
  bool playingWithViewerAt(Vec3 p) {
    camera->transform().setPosition(p);
    engine.runFor(1.0 / 60);
    return effect->isPlaying();
  }

  testing::TestEngine engine;
  SceneObject* camera = nullptr;
  ParticleSystem* effect = nullptr;
  DisableParticleDistance* cull = nullptr;
};

TEST(DisableParticleDistance, StopsBeyondTheDistanceAndStartsAgainWithinIt) {
  SprayScene scene(30);
  EXPECT_FALSE(scene.playingWithViewerAt({0, 0, 50}));
  EXPECT_FALSE(scene.cull->play);
  EXPECT_TRUE(scene.playingWithViewerAt({0, 0, 29.9f}));
  EXPECT_TRUE(scene.cull->play);
  // A restart would set the effect's time back, so a larger value on the next frame shows that it
  // simply ran on.
  const float cycle = scene.effect->time();
  EXPECT_TRUE(scene.playingWithViewerAt({10, 0, 0}));
  EXPECT_GT(scene.effect->time(), cycle) << "a playing effect is left running, not restarted";
  // The limit itself counts as too far: 29.9 plays, 30 does not.
  EXPECT_FALSE(scene.playingWithViewerAt({0, 30, 0})) << "exactly at the distance stops it";
  EXPECT_FALSE(scene.cull->play);
  EXPECT_TRUE(scene.playingWithViewerAt({0, 0, 0}));
}

TEST(DisableParticleDistance, StoppingLetsLiveParticlesFinish) {
  SprayScene scene(30);
  scene.playingWithViewerAt({0, 0, 0});
  scene.engine.runFor(1);
  const int live = scene.effect->particleCount();
  // With no live particles the comparison at the end would hold even if stopping cleared them.
  ASSERT_GT(live, 0);
  scene.playingWithViewerAt({0, 0, 100});
  EXPECT_EQ(scene.effect->particleCount(), live);
}

TEST(DisableParticleDistance, WithTheDefaultDistanceTheEffectNeverRuns) {
  // Even a viewer standing on the effect, at distance 0, is not nearer than the default, and the
  // comparison is strict.
  SprayScene scene(DisableParticleDistance{}.distance);
  EXPECT_FALSE(scene.playingWithViewerAt({0, 0, 0}));
  EXPECT_FALSE(scene.playingWithViewerAt({0, 0, 0.001f}));
}

}  // namespace
}  // namespace sea
