// The swimmer's content: the controller keeps the layer numbers, parameter
// names and state paths the character relies on, its clips really move the
// body by root motion, and the demonstration scene puts the parts together.
#include <gtest/gtest.h>

#include "SwimmerWorld.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "platform/render.h"
#include "swimmer/CopyAnimation.h"
#include "swimmer/RestoreTriangles.h"

namespace sea {
namespace {

TEST(SwimmerContent, TheControllerHasTheFiveLayersParametersAndStatePaths) {
  testing::SwimmerWorld w;
  w.swimmer({0, 0, 0});
  Animator& a = w.animator();
  ASSERT_EQ(a.layerCount(), 5);
  EXPECT_EQ(a.getLayerName(0), "Stand");
  for (const char* name : {"Rotation Input", "Speed Input", "Strafe Input", "Swim Vertical Input", "Vertical Velocity"}) {
    a.setFloat(name, 0.25f);
    EXPECT_EQ(a.getFloat(name), 0.25f) << name;
  }
  for (const char* name : {"Sword", "Stance", "Dangle", "Climb"}) {
    a.setBool(name, true);
    EXPECT_TRUE(a.getBool(name)) << name;
  }
  for (const char* path : {"Stand.Sword Movement", "Stand.Pick Up Sword"}) {
    a.play(path, 0);
    w.frame();
    EXPECT_EQ(a.getCurrentAnimatorStateInfo(0).fullPathHash, Animator::stringToHash(path)) << path;
  }
  EXPECT_FALSE(w.engine->log().contains("no state")) << "every name is known";
}

// How the body moves in two seconds of holding the inputs.
struct Motion {
  Vec3 moved;
  float turned;  // degrees about Y
};

Motion move(std::initializer_list<std::pair<const char*, float>> inputs, float cameraYaw = 0, bool inWater = false) {
  testing::SwimmerWorld w;
  if (inWater)
    w.water({0, -10, 0}, {60, 20, 60});
  else
    w.block("Floor", {0, -0.5f, 0}, {60, 1, 60});
  Character3rdPerson& c = w.swimmer({0, inWater ? -8.0f : 0.0f, 0});
  c.lastWaterJumpOutTime = -10;
  w.camera->transform().setEulerAngles({0, cameraYaw, 0});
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
  const Motion run = move({{"Vertical", 1}, {"Fire2", 1}});
  EXPECT_GT(run.moved.z, walk.moved.z * 1.5f) << "running";
  const Motion back = move({{"Vertical", -1}});
  EXPECT_LT(back.moved.z, -1) << "walking backward";
  const Motion strafe = move({{"Horizontal", 1}});
  EXPECT_GT(strafe.moved.x, 1) << "strafing";
  const Motion turn = move({}, 90);
  EXPECT_GT(turn.turned, 45) << "turning toward the camera";
  const Motion up = move({{"Jump", 1}}, 0, true);
  EXPECT_GT(up.moved.y, 0.5f) << "swimming up";
  const Motion down = move({{"Fire3", 1}}, 0, true);
  EXPECT_LT(down.moved.y, -0.5f) << "swimming down";
  const Motion swim = move({{"Vertical", 1}}, 0, true);
  EXPECT_GT(swim.moved.z, 1.5f) << "swimming ahead";
}

TEST(SwimmerContent, TheDemonstrationSceneDressesTheSwimmerAndHasWaterAndASword) {
  testing::TestEngine engine{SEA_CONTENT_DIR};
  ASSERT_TRUE(engine->scenes().loadNow("swimmerDemo"));
  engine->frames(3);
  SceneObject& swimmer = *findPath("/Swimmer");
  auto& c = *swimmer.getComponent<Character3rdPerson>();
  EXPECT_NEAR(c.characterHeight, 1.8f, 0.05f);
  EXPECT_EQ(c.waterObjects.size(), 1u);
  EXPECT_EQ(c.swordObjects.size(), 1u);
  EXPECT_FALSE(c.hasSword);
  EXPECT_NE(findPath("/Water")->getComponent<Collider>(), nullptr);

  int paired = 0;
  for (auto* copy : findPath("/Swimmer/Clothes")->getComponentsInChildren<CopyAnimation>()) {
    ASSERT_TRUE(copy->pair) << copy->object().path();
    EXPECT_FALSE(copy->pair->isChildOf(findPath("/Swimmer/Clothes")->transform()));
    ++paired;
  }
  EXPECT_EQ(paired, 22) << "every clothing bone rides on its twin";
  EXPECT_FALSE(engine->log().contains("couldn't find its pair"));

  auto& restorer = *findPath("/Swimmer/Body")->getComponent<RestoreTriangles>();
  EXPECT_EQ(restorer.modifiedMesh->name, "procedural:swimmer(Clone)");
  EXPECT_LT(restorer.modifiedMesh->triangles().size(), restorer.originalMesh->triangles().size())
      << "skin under the clothes is hidden";
}

}  // namespace
}  // namespace sea
