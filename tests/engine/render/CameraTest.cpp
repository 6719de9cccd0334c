// Cameras: which one is the main camera, and points carried between the
// world, the viewport and the screen in perspective and orthographic views.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathExpect.h"
#include "platform/render.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Checks which camera counts as the main one, then carries points between world, viewport and
// screen. The expected numbers rest on an untouched camera at the origin looking along +Z, with a
// view reaching 30 degrees above and below its axis. Screen points count pixels from the bottom
// left, and their z is the distance ahead in world units, which is what lets a screen point be
// turned back into a world point. Cameras are found through static calls, so each test starts an
// engine before it makes any.
constexpr Vec2 kScreen{1280, 720};

TEST(MainCamera, IsTheLowestDepthEnabledCameraOnAnActiveMainCameraObject) {
  // The defaults let a row leave out enabled and active when the camera is in play.
  struct Cam {
    const char* tag;
    float depth;
    bool enabled = true;
    bool active = true;
  };
  struct Case {
    const char* what;
    std::vector<Cam> cams;
    int expected;  // index, or -1 for none
  };
  // Tag comes before depth: in the second row the untagged camera has the lower depth, -5 against
  // 3, and still loses. Equal depths go to the camera made first.
  const Case cases[] = {
      {"none tagged", {{"Untagged", 0}, {"Player", -1}}, -1},
      {"the one tagged", {{"Untagged", -5}, {"MainCamera", 3}}, 1},
      {"lowest depth of the tagged", {{"MainCamera", 2}, {"MainCamera", -1}, {"MainCamera", 0}}, 1},
      {"first of equal depths", {{"MainCamera", 1}, {"MainCamera", 1}}, 0},
      {"a disabled camera is passed over", {{"MainCamera", -9, false}, {"MainCamera", 4}}, 1},
      {"an inactive object is passed over", {{"MainCamera", -9, true, false}, {"MainCamera", 4}}, 1},
      {"all out of play", {{"MainCamera", 0, false}, {"MainCamera", 0, true, false}}, -1},
  };
  for (const Case& c : cases) {
    // A new engine for each row, so that cameras of the row before cannot be picked.
    testing::TestEngine engine;
    std::vector<Camera*> made;
    for (const Cam& cam : c.cams) {
      SceneObject& o = createObject("Cam");
      o.setTag(cam.tag);
      auto& camera = o.addComponent<Camera>();
      camera.depth = cam.depth;
      camera.setEnabled(cam.enabled);
      o.setActive(cam.active);
      made.push_back(&camera);
    }
    EXPECT_EQ(Camera::main(), c.expected < 0 ? nullptr : made[size_t(c.expected)]) << c.what;
  }
}

TEST(MainCamera, FollowsCamerasComingAndGoing) {
  testing::TestEngine engine;
  SceneObject& a = createObject("A");
  a.setTag("MainCamera");
  auto& first = a.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &first);
  SceneObject& b = createObject("B");
  b.setTag("MainCamera");
  auto& second = b.addComponent<Camera>();
  second.depth = -1;
  EXPECT_EQ(Camera::main(), &second);
  destroy(b);
  // A frame runs before the next look, so destroy() has that long to take the camera out.
  engine->frame();
  EXPECT_EQ(Camera::main(), &first);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&first});
}

// Members are built in the order they are declared, so the engine is up before createObject runs.
// Keep it first.
class Projection : public ::testing::Test {
 protected:
  testing::TestEngine engine;
  Camera& camera = createObject("Eye").addComponent<Camera>();
};

TEST_F(Projection, PointsAheadLandWhereTheViewSaysTheyShould) {
  // About 5.77 units. At twice the distance the view is twice as high, so in the last row the same
  // height reaches only halfway from the centre to the top: 360 + 180 = 540.
  const float half = 10 * std::tan(30 * kDeg2Rad);  // half the view's height 10 units ahead
  const float aspect = kScreen.x / kScreen.y;
  struct Case {
    Vec3 world;
    Vec3 screen;
  };
  const Case cases[] = {
      {{0, 0, 10}, {640, 360, 10}},
      {{0, half, 10}, {640, 720, 10}},
      {{0, -half, 10}, {640, 0, 10}},
      {{half * aspect, 0, 10}, {1280, 360, 10}},
      {{-half * aspect * 0.5f, 0, 10}, {320, 360, 10}},
      {{0, half, 20}, {640, 540, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(test::vecNear(camera.worldToScreenPoint(c.world, kScreen), c.screen, 1e-2f));
    // The way back needs the z of the screen point; x and y alone would only name a ray.
    EXPECT_TRUE(test::vecNear(camera.screenToWorldPoint(c.screen, kScreen), c.world, 1e-3f));
  }
}

TEST_F(Projection, ATurnedAndMovedCameraLooksAlongItsOwnForward) {
  camera.transform().setPosition({5, 2, -3});
  camera.transform().setEulerAngles({0, 90, 0});  // looking along +X
  // The turn carries +Z to +X, so a point 10 further along x from the camera is straight ahead and
  // lands on the centre of the screen.
  EXPECT_TRUE(test::vecNear(camera.worldToScreenPoint({15, 2, -3}, kScreen), {640, 360, 10}, 1e-2f));
  Vec3 right = camera.worldToScreenPoint({15, 2, -4}, kScreen);  // -Z is to the right when facing +X
  EXPECT_GT(right.x, 640);
  Ray centre = camera.screenPointToRay({640, 360}, kScreen);
  EXPECT_TRUE(test::vecNear(centre.direction, {1, 0, 0}));
  // Rays start on the near plane, not at the camera itself.
  EXPECT_TRUE(test::vecNear(centre.origin, {5 + camera.nearClipPlane, 2, -3}));
  Ray corner = camera.viewportPointToRay({1, 1}, kScreen);
  // Every point of a ray through a viewport corner must map back to that corner. Only x and y are
  // compared, because z is the distance ahead, which is less than 50 along a slanted ray.
  Vec3 back = camera.worldToViewportPoint(corner.point(50), kScreen);
  EXPECT_NEAR(back.x, 1, 1e-4f);
  EXPECT_NEAR(back.y, 1, 1e-4f);
}

TEST_F(Projection, OrthographicViewsIgnoreDistance) {
  camera.orthographic = true;
  // This is half the view's height: y = 4 is the top edge at z = 1 and at z = 50 alike. Half the
  // width is 4 × 16/9, about 7.11.
  camera.orthographicSize = 4;
  const float aspect = kScreen.x / kScreen.y;
  for (float z : {1.0f, 50.0f}) {
    EXPECT_TRUE(test::vecNear(camera.worldToScreenPoint({0, 4, z}, kScreen), {640, 720, z}, 1e-2f));
    EXPECT_TRUE(test::vecNear(camera.worldToScreenPoint({-4 * aspect, 0, z}, kScreen), {0, 360, z}, 1e-2f));
  }
  Ray ray = camera.screenPointToRay({0, 0}, kScreen);
  EXPECT_TRUE(test::vecNear(ray.direction, {0, 0, 1}));
  // Orthographic rays all run straight ahead, so it is the origin that moves with the pixel: here
  // the bottom left corner of the near plane.
  EXPECT_TRUE(test::vecNear(ray.origin, {-4 * aspect, -4, camera.nearClipPlane}));
}

TEST_F(Projection, ACameraOnHalfTheScreenMapsIntoItsHalf) {
  camera.rect = {0.5f, 0, 0.5f, 1};  // the right half
  Vec2 screen{1000, 500};
  // Half of 1000 pixels by the full 500 leaves a square. Its centre is at x = 500 + 250 = 750 on
  // the screen, yet at 0.5 in the viewport, which is measured within the camera's own part.
  EXPECT_NEAR(camera.aspect(screen), 1.0f, 1e-6f);
  EXPECT_TRUE(test::vecNear(camera.worldToScreenPoint({0, 0, 10}, screen), {750, 250, 10}, 1e-2f));
  Vec3 viewport = camera.worldToViewportPoint({0, 0, 10}, screen);
  EXPECT_TRUE(test::vecNear(viewport, {0.5f, 0.5f, 10}));
  EXPECT_TRUE(test::vecNear(camera.screenToWorldPoint({1000, 500, 10}, screen),
                            {10 * std::tan(30 * kDeg2Rad), 10 * std::tan(30 * kDeg2Rad), 10}, 1e-3f));
}

TEST_F(Projection, TheProjectionMatrixPutsTheNearAndFarPlanesAtTheClipEnds) {
  // The world-to-camera matrix is applied first, then the projection. transformPoint has to divide
  // by w for these results: a point 10 ahead on the top edge has y = 10 and w = 10 before the
  // division, which gives 1.
  Mat4 clip = camera.projectionMatrix(16.0f / 9.0f) * camera.worldToCameraMatrix();
  EXPECT_NEAR(clip.transformPoint({0, 0, camera.nearClipPlane}).z, -1, 1e-4f);
  EXPECT_NEAR(clip.transformPoint({0, 0, camera.farClipPlane}).z, 1, 1e-3f);
  Vec3 top = clip.transformPoint({0, 10 * std::tan(30 * kDeg2Rad), 10});
  EXPECT_NEAR(top.y, 1, 1e-4f);
}

TEST(ScreenSize, IsTheDefaultUntilTheWindowSetsIt) {
  testing::TestEngine engine;
  EXPECT_EQ(Camera::screenSize(), (Vec2{1280, 720}));
  Camera::setScreenSize({800, 600});
  EXPECT_EQ(Camera::screenSize(), (Vec2{800, 600}));
  // One empty side is enough to refuse the size, and the earlier width of 800 stays.
  Camera::setScreenSize({0, 600});
  EXPECT_EQ(Camera::screenSize(), (Vec2{800, 600})) << "an empty screen is refused";
}

}  // namespace
}  // namespace sea
