// The kits as scene files set them up: every kind loads with its fields and
// references and runs together; clones keep their settings; a broken marker
// kind refuses the file.
#include <gtest/gtest.h>

#include "engine/core/scene/SceneManager.h"
#include "kits/boat/BoatController.h"
#include "kits/minimap/MinimapController.h"
#include "kits/shark/SharkController.h"
#include "kits/waypoints/WaypointMover.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// The engine is opened on the kits fixture folder, but no scene is loaded yet: each test has to
// load one before it looks anything up by path.
class KitScene : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("kits")};
};

TEST_F(KitScene, TheKitsLoadFromASceneAndRunTogether) {
  ASSERT_TRUE(engine->scenes().loadNow("sea"));
  auto* boat = &testing::findOrFail<BoatController>("/Boat");
  auto* shark = &testing::findOrFail<SharkController>("/Shark");
  auto* visitor = &testing::findOrFail<WaypointMover>("/Visitor");
  auto* map = &testing::findOrFail<MinimapController>("/Canvas/Map");
  ASSERT_TRUE(boat && shark && visitor && map);
  EXPECT_EQ(boat->hullPoints.size(), 5u);
  EXPECT_FLOAT_EQ(boat->topSpeed, 10);
  EXPECT_EQ(shark->swimParameter, "");
  ASSERT_EQ(visitor->waypoints.size(), 2u);
  // Compares addresses: the reference from the file must have become the live transform of
  // /Path/B, not an equal copy.
  EXPECT_EQ(visitor->waypoints[1].get(), &testing::findOrFail("/Path/B").transform());
  EXPECT_EQ(map->target.get(), &boat->transform());

  engine.runFor(5);
  EXPECT_NEAR(boat->transform().position().y, -boat->draft, 0.02f);
  Vec3 v = visitor->transform().position();
  // At a speed of 5, five seconds cover 25 units.
  EXPECT_NEAR(v.z, 25, 1e-3f) << "10 units to A, then 15 towards B";
  // Index 1 is B, the point still being swum to; A was passed after two seconds.
  EXPECT_EQ(visitor->targetIndex(), 1);

  const auto& marks = map->markers();
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].object.get(), findPath("/Shark"));
  EXPECT_NEAR(marks[0].position.x, 0, 0.01f);
  // Map y grows downwards, so a negative y puts a marker above the centre, where the followed boat
  // is.
  EXPECT_NEAR(marks[0].position.y, -30, 0.01f);
  EXPECT_EQ(marks[1].object.get(), findPath("/Visitor"));
  EXPECT_NEAR(marks[1].position.x, -15, 0.01f);
  EXPECT_NEAR(marks[1].position.y, -37.5f, 0.01f);
}

TEST_F(KitScene, ACloneKeepsItsPathAndSettings) {
  ASSERT_TRUE(engine->scenes().loadNow("sea"));
  SceneObject& copy = instantiate(testing::findOrFail("/Visitor"));
  auto* mover = copy.getComponent<WaypointMover>();
  ASSERT_TRUE(mover);
  ASSERT_EQ(mover->waypoints.size(), 2u);
  // The path lies outside the cloned object, so the copy must share the original waypoints. A
  // reference that was lost or pointed elsewhere would fail here.
  EXPECT_EQ(mover->waypoints[0].get(), &testing::findOrFail("/Path/A").transform());
  EXPECT_FALSE(mover->loop);
  EXPECT_FLOAT_EQ(mover->speed, 5);

  // Marker kinds are a list of structures rather than plain fields, so their cloning is checked
  // separately.
  SceneObject& mapCopy = instantiate(testing::findOrFail("/Canvas/Map"));
  auto* map = mapCopy.getComponent<MinimapController>();
  ASSERT_EQ(map->markerKinds.size(), 1u);
  EXPECT_EQ(map->markerKinds[0].sprite, "sharkDot");
}

TEST_F(KitScene, AMarkerKindWithAnUnknownMemberRefusesTheFile) {
  // Loads a good scene first, so that there is something for the refused file to leave standing.
  ASSERT_TRUE(engine->scenes().loadNow("sea"));
  std::string error;
  EXPECT_FALSE(engine->scenes().loadNow("badMarker", &error));
  EXPECT_NE(error.find("badMarker.json"), std::string::npos) << error;
  // Both indices count from zero: the fault is in the file's first object, in its first component.
  // The message has to give file, place and reason together.
  EXPECT_NE(error.find("/objects/0/components/0/fields/markerKinds"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown member 'icon'"), std::string::npos) << error;
  EXPECT_NE(findPath("/Boat"), nullptr) << "the scene before stays";
}

}  // namespace
}  // namespace sea
