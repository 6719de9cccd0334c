// The sea of the real gameplay scene: the main camera's looks above and
// below the surface, the surface rippling near the camera and turning over
// when the camera dives, and effects running only near the camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "environment/CameraWaterFog.h"
#include "platform/particles.h"
#include "platform/render.h"
#include "progress/TimeManager.h"
#include "setup/ChaseCamera.h"
#include "setup/PlayerPositionManager.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Loads the shipped gameplay scene and checks that the camera's looks, the surface tiles and the
// particle effects work together there. SetUp() picks the first level through static state, loads
// the scene and lets it run for a second, so each test starts from a settled sea. The tests then
// read RenderSettings, tile meshes and scales, and effects, all looked up by scene path, so
// renaming an object in the scene breaks them. The dive test moves the camera itself and runs a
// few frames for the scripts to follow.
class GameplaySea : public ::testing::Test {
 protected:
  void SetUp() override {
    // This and the timer flag are static and outlive a test, so they are set anew before the scene
    // loads.
    PlayerPositionManager::currentLevel = 0;
    TimeManager::isTimerPaused = true;
    ASSERT_TRUE(engine->scenes().loadNow("gameplay"));
    engine.runFor(1);
    camera = findPath("/BoatFollower/CarCamera");
    ASSERT_NE(camera, nullptr);
    fog = camera->getComponent<CameraWaterFog>();
    ASSERT_NE(fog, nullptr);
    // The tests dereference both looks without checking, so a scene that lacks one has to fail
    // here. A fatal failure in SetUp() skips the test body.
    ASSERT_TRUE(fog->outSideState && fog->underwaterState);
  }
  SceneObject& tile(const char* name) { return testing::findOrFail(std::string("/Levels/Level1/SeaSurface/") + name); }
  // Compares vertices with the shared flat plane, so a tile that has not rippled yet counts as
  // flat whether or not it has its own mesh.
  bool rippled(const char* name) {
    std::string why;
    return testing::componentOrFail<MeshFilter>(tile(name)).sharedMesh->vertices() !=
           Meshes::find("primitive:plane", why)->vertices();
  }
  bool playing(const char* effect) {
    return testing::findOrFail<ParticleSystem>(std::string("/SeaEffects/") + effect).isPlaying();
  }

  testing::TestEngine engine{SEA_CONTENT_DIR};
  SceneObject* camera = nullptr;
  CameraWaterFog* fog = nullptr;
};

TEST_F(GameplaySea, TheCameraSeesTheOutsideLookThroughLinearFog) {
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
  EXPECT_FALSE(fog->IsUnderwater());
  EXPECT_EQ(RenderSettings::fogColor(), fog->outSideState->fogcolor);
  EXPECT_EQ(RenderSettings::fogEndDistance(), fog->outSideState->fogEndDistance);
}

TEST_F(GameplaySea, TheSurfaceRipplesNearTheCameraOnly) {
  EXPECT_TRUE(rippled("Tile_0_-1")) << "the tile below the camera";
  EXPECT_FALSE(rippled("Tile_0_4")) << "the far end of the road";
  // With currentLevel at 0 only the first level's group is expected to stay.
  EXPECT_EQ(findPath("/Levels/Level10"), nullptr) << "the other levels' sea went with their groups";
}

TEST_F(GameplaySea, ACameraThatDipsUnderTheSurfaceSeesTheUnderwaterLook) {
  // Held where the test puts it: the driving camera keeps above the sea by itself.
  testing::componentOrFail<ChaseCamera>(*camera).setEnabled(false);
  // Multiplying by {1, 0, 1} drops the height and keeps x and z, so the camera ends at y = -3
  // straight below where it was.
  camera->transform().setPosition(scale(camera->transform().position(), {1, 0, 1}) + Vec3{0, -3, 0});
  engine.runFor(0.1);
  EXPECT_TRUE(fog->IsUnderwater());
  EXPECT_EQ(RenderSettings::fogColor(), fog->underwaterState->fogcolor);
  EXPECT_EQ(RenderSettings::ambientLight(), fog->underwaterState->ambientLight);
  EXPECT_EQ(tile("Tile_0_-1").transform().localScale().y, -1) << "seen from below";

  // From -3 up to 5, clear of the surface again.
  camera->transform().setPosition(camera->transform().position() + Vec3{0, 8, 0});
  engine.runFor(0.1);
  EXPECT_FALSE(fog->IsUnderwater());
  EXPECT_EQ(RenderSettings::fogColor(), fog->outSideState->fogcolor);
  EXPECT_EQ(tile("Tile_0_-1").transform().localScale().y, 1);
}

TEST_F(GameplaySea, SprayAndSmokeRunOnlyNearTheCamera) {
  EXPECT_TRUE(playing("Level1Smoke")) << "beside the first road";
  EXPECT_FALSE(playing("Level1Spray")) << "at the far destination";
  EXPECT_FALSE(playing("Level5Smoke"));
}

}  // namespace
}  // namespace sea
