// The swimmer's content: the controller keeps the layer numbers, parameter
// names and state paths the character relies on, its clips really move the
// body by root motion, and the demonstration scene puts the parts together.
#include <gtest/gtest.h>

#include "SwimmerWorld.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "environment/CameraWaterFog.h"
#include "environment/Fog.h"
#include "environment/Sun.h"
#include "environment/WaterFlipNormals.h"
#include "environment/WaterMoverjs.h"
#include "environment/WaterWave.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "support/SceneLookup.h"
#include "swimmer/CharacterCamera.h"
#include "swimmer/CopyAnimation.h"
#include "swimmer/RestoreTriangles.h"

namespace sea {
namespace {

// These tests check the swimmer's content at two levels. The first two build small worlds in code,
// feed parameters or held inputs to the controller and read back states, positions and angles. The
// other three load the swimmerDemo scene, let it run briefly so its components have worked, then
// look objects up by path and compare their results. Each test, and each call of move, makes its
// own engine, so no pose or input carries over. ASSERT stands where later lines depend on the
// result.
TEST(SwimmerContent, TheControllerHasTheFiveLayersParametersAndStatePaths) {
  testing::SwimmerWorld w;
  w.swimmer({0, 0, 0});
  Animator& a = w.animator();
  ASSERT_EQ(a.layerCount(), 5);
  EXPECT_EQ(a.getLayerName(0), "Stand");
  for (const char* name : {"Rotation Input", "Speed Input", "Strafe Input", "Swim Vertical Input", "Vertical Velocity"}) {
    // 0.25 is a power of two, so a float holds it exactly and the comparison needs no tolerance.
    a.setFloat(name, 0.25f);
    EXPECT_EQ(a.getFloat(name), 0.25f) << name;
  }
  for (const char* name : {"Sword", "Stance", "Dangle", "Climb"}) {
    a.setBool(name, true);
    EXPECT_TRUE(a.getBool(name)) << name;
  }
  for (const char* path : {"Stand.Sword Movement", "Stand.Pick Up Sword"}) {
    a.play(path, 0);
    // The state is read after a frame has run, so it must still be the current one after an
    // update.
    w.frame();
    EXPECT_EQ(a.getCurrentAnimatorStateInfo(0).fullPathHash, Animator::stringToHash(path)) << path;
  }
  EXPECT_FALSE(w.engine->log().contains("no state")) << "every name is known";
}

// How the body moves in two seconds of holding the inputs.
struct Motion {
  // Net displacement in world axes, not the length of the path.
  Vec3 moved;
  float turned;  // degrees about Y
};

// Every call starts from the same pose in a new world, so results can be compared with each other.
// The floor's top is at y 0, where the swimmer's origin starts; the water spans y -20 to 0, so a
// start at -8 leaves 8 units above and 12 below.
Motion move(std::initializer_list<std::pair<const char*, float>> inputs, float cameraYaw = 0, bool inWater = false) {
  testing::SwimmerWorld w;
  if (inWater)
    w.water({0, -10, 0}, {60, 20, 60});
  else
    w.block("Floor", {0, -0.5f, 0}, {60, 1, 60});
  Character3rdPerson& c = w.swimmer({0, inWater ? -8.0f : 0.0f, 0});
  // A time before the world's start, so the last jump out already lies over ten seconds back when
  // the inputs begin.
  c.lastWaterJumpOutTime = -10;
  w.camera->transform().setEulerAngles({0, cameraYaw, 0});
  // The start pose is read after these frames, so settling onto the floor or in the water isn't
  // counted as movement.
  w.frames(10);
  const Vec3 start = w.self().position();
  const float startYaw = w.self().eulerAngles().y;
  for (const auto& [name, value] : inputs) w.hold(name, value);
  w.frames(120);
  return {w.self().position() - start, deltaAngle(startYaw, w.self().eulerAngles().y)};
}

TEST(SwimmerContent, TheClipsMoveTheBodyByRootMotion) {
  const Motion walk = move({{"Vertical", 1}});
  EXPECT_GT(walk.moved.z, 1.5f) << "walking";
  // The bound follows the measured walk: if walking covers 2 units, running must cover more than
  // 3.
  const Motion run = move({{"Vertical", 1}, {"Fire2", 1}});
  EXPECT_GT(run.moved.z, walk.moved.z * 1.5f) << "running";
  const Motion back = move({{"Vertical", -1}});
  EXPECT_LT(back.moved.z, -1) << "walking backward";
  const Motion strafe = move({{"Horizontal", 1}});
  EXPECT_GT(strafe.moved.x, 1) << "strafing";
  // No input is held; only the camera's yaw differs, and the body must cover over half of the 90
  // degrees.
  const Motion turn = move({}, 90);
  EXPECT_GT(turn.turned, 45) << "turning toward the camera";
  const Motion up = move({{"Jump", 1}}, 0, true);
  EXPECT_GT(up.moved.y, 0.5f) << "swimming up";
  // Paired with the check above, this rules out mere drift: steady floating or sinking could
  // satisfy one of them but not both.
  const Motion down = move({{"Fire3", 1}}, 0, true);
  EXPECT_LT(down.moved.y, -0.5f) << "swimming down";
  const Motion swim = move({{"Vertical", 1}}, 0, true);
  EXPECT_GT(swim.moved.z, 1.5f) << "swimming ahead";
}

TEST(SwimmerContent, TheDemonstrationSceneDressesTheSwimmerAndHasWaterAndASword) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  ASSERT_TRUE(engine->scenes().loadNow("swimmerDemo"));
  engine->frames(3);
  SceneObject& swimmer = testing::findOrFail("/Swimmer");
  auto& c = *swimmer.getComponent<Character3rdPerson>();
  EXPECT_NEAR(c.characterHeight, 1.8f, 0.05f);
  EXPECT_EQ(c.waterObjects.size(), 1u);
  EXPECT_EQ(c.swordObjects.size(), 1u);
  EXPECT_FALSE(c.hasSword);
  EXPECT_NE(testing::findOrFail("/Water").getComponent<Collider>(), nullptr);

  int paired = 0;
  for (auto* copy : testing::findOrFail("/Swimmer/Clothes").getComponentsInChildren<CopyAnimation>()) {
    ASSERT_TRUE(copy->pair) << copy->object().path();
    // A pair inside Clothes would make the clothing follow its own bones instead of the body's.
    EXPECT_FALSE(copy->pair->isChildOf(testing::findOrFail("/Swimmer/Clothes").transform()));
    ++paired;
  }
  // The count also keeps the loop from passing when it finds no bones at all.
  EXPECT_EQ(paired, 22) << "every clothing bone rides on its twin";
  EXPECT_FALSE(engine->log().contains("couldn't find its pair"));

  auto& restorer = testing::findOrFail<RestoreTriangles>("/Swimmer/Body");
  // The clone's name shows that triangles are taken from a copy, which leaves originalMesh whole
  // for the comparison below.
  EXPECT_EQ(restorer.modifiedMesh->name, "procedural:swimmer(Clone)");
  EXPECT_LT(restorer.modifiedMesh->triangles().size(), restorer.originalMesh->triangles().size())
      << "skin under the clothes is hidden";
}

// The demonstration's sea: the generated floor is the shore and its pits
// are the swimming water, filled by the one water body the swimmer and the
// camera's looks share.
TEST(SwimmerContent, TheDemonstrationSceneStandsOnTheGeneratedSeaFloorWithItsPitsForWater) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  ASSERT_TRUE(engine->scenes().loadNow("swimmerDemo"));
  engine->frames(3);
  EXPECT_EQ(findPath("/SeaFloor/FloorTile"), nullptr) << "the tile that made the floor is gone";

  const Bounds water = testing::findOrFail<Collider>("/Water").bounds();
  SceneObject& floor = testing::findOrFail("/SeaFloor");
  int pits = 0;
  for (size_t i = 0; i < floor.childCount(); ++i) {
    SceneObject& marker = *floor.child(i);
    if (marker.name() != "PitWater(Clone)") continue;
    ++pits;
    const Vec3 p = marker.transform().position();
    // A pit reaches 5 units each way from its marker, so one at x 10 covers 5 to 15; touching the
    // water's edge is allowed.
    EXPECT_TRUE(water.min().x <= p.x - 5 && p.x + 5 <= water.max().x && water.min().z <= p.z - 5 &&
                p.z + 5 <= water.max().z)
        << "pit at " << p.x << ", " << p.z << " lies in the water";
  }
  EXPECT_EQ(pits, 16);
  // Sixteen pits of 10 by 10 make 1600. As each lies inside the water, equal areas leave no water
  // over the shore unless pits overlap.
  EXPECT_FLOAT_EQ(water.size().x * water.size().z, 16 * 100.0f) << "the pits fill the water's footprint";
  EXPECT_FLOAT_EQ(water.min().y, -10) << "one tile deep";
  EXPECT_FLOAT_EQ(water.max().y, 0);

  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({{1, 5, -6}, Vec3::down()}, hit));
  EXPECT_NEAR(hit.point.y, 0.5f, 0.05f) << "the bent shore beside the swimmer's start";
  // The ray starts below the surface at y 0, so it can't meet the surface from above on its way to
  // the bottom.
  ASSERT_TRUE(Physics::raycast({{10, -1, 10}, Vec3::down()}, hit));
  EXPECT_NEAR(hit.point.y, -9.5f, 0.2f) << "the bent bottom of a pit";
}

TEST(SwimmerContent, TheDemonstrationCameraSeesTheUnderwaterLookBelowTheRipplingSurface) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  ASSERT_TRUE(engine->scenes().loadNow("swimmerDemo"));
  engine.runFor(0.5);
  SceneObject& camera = testing::findOrFail("/CharacterCamera");
  auto& fog = *camera.getComponent<CameraWaterFog>();
  // Both states are dereferenced below for their colours.
  ASSERT_TRUE(fog.outSideState && fog.underwaterState);
  EXPECT_EQ(fog.waterObjects.size(), 1u);
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
  EXPECT_FALSE(fog.IsUnderwater());
  EXPECT_EQ(RenderSettings::fogColor(), fog.outSideState->fogcolor);

  SceneObject& surface = testing::findOrFail("/WaterSurface");
  EXPECT_NE(surface.getComponent<WaterWave>(), nullptr);
  EXPECT_NE(surface.getComponent<WaterMoverjs>(), nullptr);
  EXPECT_NE(surface.getComponent<WaterFlipNormals>(), nullptr);
  EXPECT_NE(testing::findOrFail("/UnderwaterFog").getComponent<Fog>(), nullptr);
  EXPECT_NE(testing::findOrFail("/Sun").getComponent<Sun>(), nullptr);
  EXPECT_NE(testing::findOrFail("/Sun").getComponent<Light>(), nullptr);

  // With the follow script off, the positions set by hand below stay in place while the engine
  // runs.
  testing::componentOrFail<CharacterCamera>(camera).setEnabled(false);
  // The same x and z as the pit probed by raycast in the previous test, 3 units under the surface.
  camera.transform().setPosition({10, -3, 10});
  engine.runFor(0.1);
  EXPECT_TRUE(fog.IsUnderwater());
  EXPECT_EQ(RenderSettings::fogColor(), fog.underwaterState->fogcolor);
  EXPECT_EQ(RenderSettings::ambientLight(), fog.underwaterState->ambientLight);
  EXPECT_EQ(surface.transform().localScale().y, -1) << "the surface seen from below";

  // Coming back up shows that the look switches both ways, not just once on entering the water.
  camera.transform().setPosition({10, 3, 10});
  engine.runFor(0.1);
  EXPECT_FALSE(fog.IsUnderwater());
  EXPECT_EQ(RenderSettings::fogColor(), fog.outSideState->fogcolor);
}

}  // namespace
}  // namespace sea
