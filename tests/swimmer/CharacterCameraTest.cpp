// The swimmer's orbit camera: radius from distance and height, the zoom
// limits, the soft and hard height limits, and pulling in in front of
// walls (also behind water) but not of water or the character's own
// colliders.
#include <gtest/gtest.h>

#include "SwimmerWorld.h"
#include "swimmer/CharacterCamera.h"

namespace sea {
namespace {

class Orbit : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};
  SceneObject& character = createObject("Character");
  CharacterCamera& camera = createObject("Camera").addComponent<CharacterCamera>();
  void SetUp() override { camera.character = character.transform(); }
  // Horizontal distance from the character to the camera.
  float radius() {
    Vec3 d = camera.transform().position() - character.transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
};

TEST_F(Orbit, TheRadiusShrinksAsTheCameraRisesButNeverBelowATenth) {
  engine->frame();
  EXPECT_NEAR(radius(), 1.6f, 0.03f) << "distance 2 easing toward 3, height 2";
  EXPECT_FLOAT_EQ(camera.transform().position().y, 2);

  camera.height = 12;
  camera.currentDistance = 3;
  camera.targetDistance = 3;
  engine->frame();
  EXPECT_NEAR(radius(), std::max(0.1f, camera.currentDistance - 0.2f * camera.height), 1e-4f);
  camera.currentDistance = 0.5f;
  camera.targetDistance = 0.5f;
  camera.height = 5;
  engine->frame();
  EXPECT_NEAR(radius(), 0.1f, 1e-4f);
}

TEST_F(Orbit, ScrollingNeverTakesTheWantedDistanceOutOf3To10) {
  engine->frame();
  EXPECT_EQ(camera.targetDistance, 3) << "the default 2 is raised to 3 in the first frame";
  engine->input().set("Mouse ScrollWheel", -20);
  engine->frame();
  EXPECT_EQ(camera.targetDistance, 10);
  engine->input().set("Mouse ScrollWheel", 50);
  engine->frame();
  EXPECT_EQ(camera.targetDistance, 3);
  engine->input().set("Mouse ScrollWheel", 0);
  engine->frames(120);
  EXPECT_NEAR(camera.currentDistance, 3, 0.01f);
}

TEST_F(Orbit, HeightsBeyondTheSoftLimitsDriftBackAndNeverPassTheHardOnes) {
  const struct {
    float start, hardLimit, softLimit;
  } cases[] = {{-4.5f, -5, -4}, {-30, -5, -4}, {11.5f, 12, 11}, {40, 12, 11}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.start);
    camera.height = k.start;
    camera.heightVelocity = 0;
    engine->frame();
    EXPECT_LE(std::fabs(camera.height), std::fabs(k.hardLimit));
    engine->frames(60);
    EXPECT_NEAR(camera.height, k.softLimit, 0.01f);
  }
}

TEST_F(Orbit, MouseMotionRaisesLowersAndTurnsTheCameraQuadratically) {
  engine->frame();
  engine->input().set("Mouse Y", 2);
  const float before = camera.height;
  engine->frame();
  EXPECT_NEAR(camera.height, before - 0.05f * 2 * 2 * camera.mouseSensitivity, 1e-4f) << "mouse up lowers it";
  engine->input().set("Mouse Y", 0);
  engine->input().set("Mouse X", -3);
  engine->frame();
  EXPECT_NEAR(camera.angle, 3 * 3 * camera.mouseSensitivity, 1e-4f);
}

TEST_F(Orbit, AWallPullsTheCameraInButWaterAndTheCharacterDoNot) {
  // The camera sits at angle 0: on +X of the character, looking back at it.
  auto cameraX = [&] { return camera.transform().position().x; };
  engine->frames(60);
  const float free = cameraX();
  ASSERT_GT(free, 2);

  SceneObject& wall = createObject("Wall");
  wall.transform().setPosition({1.5f, 1.5f, 0});
  wall.addComponent<BoxCollider>().size = {0.2f, 6, 6};
  engine->frame();
  EXPECT_NEAR(cameraX(), 1.4f - 0.1f * std::fabs(camera.transform().forward().x), 0.02f)
      << "at the wall, 0.1 further toward the character";

  wall.setTag("Water");
  engine->frame();
  EXPECT_NEAR(cameraX(), free, 0.05f) << "a water surface between them does not pull it in";
  destroy(wall);

  // The character's own capsule, on its physics body, never pulls the camera in.
  character.addComponent<Rigidbody>().isKinematic = true;
  SceneObject& limb = createObject("Limb", &character);
  limb.transform().setLocalPosition({1.5f, 1.5f, 0});
  limb.addComponent<BoxCollider>().size = {0.2f, 6, 6};
  engine->frame();
  engine->frame();
  EXPECT_NEAR(cameraX(), free, 0.05f);
}

// Water is looked through on to what lies behind it, also when a face of
// the water is flush with the wall, whichever of the two was made first:
// the camera stands still in front of the wall, frame after frame.
TEST(OrbitPastWater, AWallBehindItPullsTheCameraInWhicheverFaceComesFirst) {
  const struct {
    const char* what;
    float waterFrom, waterTo;  // along X; the look point is at x 0 and the wall's face at 1.4
    bool waterFirst;
  } cases[] = {{"water made first, its face flush with the wall", -3.4f, 1.4f, true},
               {"wall made first, the water's face flush with it", -3.4f, 1.4f, false},
               {"a water surface nearer than the wall", 0.6f, 1.2f, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    testing::SwimmerWorld w;
    SceneObject& character = createObject("Character");
    CharacterCamera& camera = createObject("Camera").addComponent<CharacterCamera>();
    camera.character = character.transform();
    auto water = [&] { w.water({(k.waterFrom + k.waterTo) / 2, 1.5f, 0}, {k.waterTo - k.waterFrom, 6, 6}); };
    if (k.waterFirst) water();
    w.block("Wall", {1.5f, 1.5f, 0}, {0.2f, 6, 6});
    if (!k.waterFirst) water();
    w.frames(60);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
      w.frame();
      xs.push_back(camera.transform().position().x);
    }
    for (float x : xs) EXPECT_NEAR(x, 1.4f - 0.1f * std::fabs(camera.transform().forward().x), 0.02f);
  }
}

}  // namespace
}  // namespace sea
