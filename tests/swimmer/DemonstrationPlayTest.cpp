// The swimmer's demonstration scene played headless as a player would play
// it: left alone with a still camera the swimmer stands still; walking off
// the shore into the water, the camera stays steady at the pit's wall.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene/SceneManager.h"
#include "engine/input/InputService.h"
#include "environment/CameraWaterFog.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"
#include "swimmer/Character3rdPerson.h"

namespace sea {
namespace {

class Demonstration : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};
  void SetUp() override { ASSERT_TRUE(engine->scenes().loadNow("swimmerDemo")); }
  Transform& swimmer() { return testing::findOrFail("/Swimmer").transform(); }
  Transform& camera() { return testing::findOrFail("/CharacterCamera").transform(); }
};

TEST_F(Demonstration, AStillCameraGivesAStillSwimmer) {
  engine.runFor(1);
  const float heading = swimmer().eulerAngles().y;
  float widest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    engine->frame();
    widest = std::max(widest, std::fabs(deltaAngle(heading, swimmer().eulerAngles().y)));
  }
  EXPECT_LT(widest, 0.5f) << "degrees turned in ten seconds without input";
}

TEST_F(Demonstration, WalkingIntoTheWaterTheCameraHoldsStillAtThePitWall) {
  engine->frames(10);
  engine->input().set("Vertical", 1);
  auto& look = testing::findOrFail<CameraWaterFog>("/CharacterCamera");
  int jumps = 0, looks = 0;
  float lastZ = camera().position().z;
  bool lastUnder = look.IsUnderwater();
  for (int frame = 0; frame < 600; ++frame) {
    engine->frame();
    const float z = camera().position().z;
    jumps += std::fabs(z - lastZ) > 0.5f;
    looks += look.IsUnderwater() != lastUnder;
    lastZ = z;
    lastUnder = look.IsUnderwater();
  }
  EXPECT_GT(swimmer().position().z, 4) << "swimming in the pit";
  EXPECT_LE(jumps, 1) << "frames the camera jumped by more than half a unit: only the pull-in at the wall";
  EXPECT_LE(looks, 2) << "switches between the above-water and under-water looks";
}

}  // namespace
}  // namespace sea
