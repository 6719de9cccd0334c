// The swimmer's demonstration scene played headless as a player would play
// it: left alone with a still camera the swimmer stands still; walking off
// the shore into the water, the swimmer floats up and the camera stays
// steady at the pit's wall; the labels start apart; a sword dropped on the
// shore lies on it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/ui/UiService.h"
#include "environment/CameraWaterFog.h"
#include "platform/physics.h"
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
  auto& c = testing::findOrFail<Character3rdPerson>("/Swimmer");
  EXPECT_TRUE(c.underwater);
  EXPECT_NEAR(c.waterSurfaceDistance, Character3rdPerson::floatDepth, 0.05f) << "afloat, the head out of the water";
  EXPECT_LE(jumps, 1) << "frames the camera jumped by more than half a unit: only the pull-in at the wall";
  EXPECT_LE(looks, 2) << "switches between the above-water and under-water looks";
}

// The labels' lines of text as drawn: 16-pixel characters from the label's corner.
Rect lineOf(const GuiLabel& label) {
  long characters = 0;
  for (unsigned char c : label.text) characters += (c & 0xC0) != 0x80;
  return {label.rect.x, label.rect.y, 16.0f * float(characters), 20};
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(Demonstration, AtTheStartNoTwoLabelsOverlap) {
  engine->frames(10);
  const std::vector<GuiLabel>& labels = engine->ui().labels();
  ASSERT_GE(labels.size(), 3u) << "the shore, the ledge and the sword";
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(overlap(lineOf(labels[i]), lineOf(labels[j]))) << labels[i].text << " over " << labels[j].text;
}

TEST_F(Demonstration, ASwordDroppedOnTheGeneratedFloorRestsOnIt) {
  engine->frames(5);
  Transform& sword = testing::findOrFail("/Sword").transform();
  for (Vec3 at : {Vec3{5, 2, -15}, Vec3{-12, 25, -30}}) {
    SCOPED_TRACE(::testing::Message() << "dropped from " << at.y);
    RaycastHit ground;
    ASSERT_TRUE(Physics::raycast({{at.x, 40, at.z}, Vec3::down()}, ground));
    sword.setPosition(at);
    testing::componentOrFail<Rigidbody>(sword.object()).setVelocity(Vec3::zero());
    engine.runFor(4);
    EXPECT_NEAR(sword.position().y, ground.point.y, 0.1f);
  }
}

}  // namespace
}  // namespace sea
