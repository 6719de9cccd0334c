// The minimap's camera: hung over the map's followed object it films the
// same square the markers are laid out on, turned as the map turns; it is
// found by its map only while it lives and draws into a texture.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "kits/minimap/MinimapCamera.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class MinimapCameraKit : public ::testing::Test {
 protected:
  MinimapCameraKit() {
    map.scale = 2;
    map.mapSize = {40, 40};
    boat.transform().setPosition({10, 1, 10});
    map.follow(&boat.transform());
    camera.targetTexture = "mapView";
    filming.map = &map;
    filming.height = 50;
  }

  testing::TestEngine engine;
  SceneObject& boat = engine->world().create("Boat");
  MinimapController& map = engine->world().create("Map").addComponent<MinimapController>();
  SceneObject& eye = engine->world().create("MapCamera");
  Camera& camera = eye.addComponent<Camera>();
  MinimapCamera& filming = eye.addComponent<MinimapCamera>();
};

TEST_F(MinimapCameraKit, FilmsTheSquareTheMarkersAreLaidOutOn) {
  struct Case {
    const char* what;
    float boatYaw;
    bool rotate;
    Vec2 mapSize;
  };
  const Case cases[] = {
      {"a map that keeps north up", 0, false, {40, 40}},
      {"north up whatever the boat's heading", 70, false, {40, 40}},
      {"a map that turns with the boat", 70, true, {40, 40}},
      {"turned, the boat facing back", 180, true, {40, 40}},
      {"a wide map: the square spans its longer side", 30, true, {60, 30}},
  };
  const Vec3 points[] = {{10, 0, 10}, {13, 0, 14}, {4, -2, 12}, {15, 3, 3}, {10, 0, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boat.transform().setEulerAngles({0, c.boatYaw, 0});
    map.rotateWithTarget = c.rotate;
    map.mapSize = c.mapSize;
    ASSERT_TRUE(filming.place());
    EXPECT_TRUE(camera.orthographic);
    EXPECT_NEAR(distance(eye.transform().position(), {10, 51, 10}), 0, 1e-4f) << "50 above the boat";
    EXPECT_NEAR(distance(eye.transform().forward(), {0, -1, 0}), 0, 1e-4f) << "looking straight down";
    float side = std::max(c.mapSize.x, c.mapSize.y);
    for (Vec3 p : points) {
      // The picture is square: viewport 0 … 1 across the map's longer side,
      // map y (down) against viewport y (up).
      Vec2 onMap = map.mapPosition(p);
      Vec3 seen = camera.worldToViewportPoint(p, {256, 256});
      EXPECT_NEAR(seen.x, 0.5f + onMap.x / side, 1e-4f) << p.x << ", " << p.z;
      EXPECT_NEAR(seen.y, 0.5f - onMap.y / side, 1e-4f) << p.x << ", " << p.z;
      EXPECT_GT(seen.z, camera.nearClipPlane);
    }
  }
}

TEST_F(MinimapCameraKit, StaysWhereItIsWithoutAMapOrAFollowedObject) {
  eye.transform().setPosition({1, 2, 3});
  map.follow(nullptr);
  EXPECT_FALSE(filming.place());
  map.follow(&boat.transform());
  filming.map = nullptr;
  EXPECT_FALSE(filming.place());
  EXPECT_EQ(eye.transform().position(), Vec3(1, 2, 3));
}

TEST_F(MinimapCameraKit, IsFoundByItsMapWhileItLivesAndDrawsIntoATexture) {
  EXPECT_EQ(MinimapCamera::cameraOf(map), &camera);
  SceneObject& other = engine->world().create("OtherMap");
  EXPECT_EQ(MinimapCamera::cameraOf(other.addComponent<MinimapController>()), nullptr) << "films one map only";
  camera.setEnabled(false);
  EXPECT_EQ(MinimapCamera::cameraOf(map), nullptr);
  camera.setEnabled(true);
  camera.targetTexture.clear();
  EXPECT_EQ(MinimapCamera::cameraOf(map), nullptr) << "a camera drawing on the screen is no map's";
}

TEST_F(MinimapCameraKit, HeadlessFramesLeaveItWhereItIs) {
  // Only drawing places it: a run without a renderer pays nothing for it.
  eye.transform().setPosition({1, 2, 3});
  engine.runFor(0.5);
  EXPECT_EQ(eye.transform().position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace sea
