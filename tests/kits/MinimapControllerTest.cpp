// The minimap controller: the world-to-map transform around the followed
// object, the markers of tagged objects, and its marker kinds in scene files.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "kits/minimap/MinimapController.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// At 2 pixels per unit, a 40-pixel map reaches 20 pixels, or 10 world units, from the boat to each
// edge. The expected positions below all follow from this and from the boat standing at (10, 0,
// 10).
class MinimapKit : public ::testing::Test {
 protected:
  MinimapKit() {
    map.scale = 2;
    map.mapSize = {40, 40};
    // A marker's `kind` is an index into this list: 0 for sharks, 1 for the finish. Reordering the
    // entries changes what the marker tests must expect.
    map.markerKinds = {{"Sharks", "sharkDot", {1, 0, 0, 1}}, {"Finish", "flag", {0, 1, 0, 1}}};
    boat.transform().setPosition({10, 0, 10});
    map.follow(&boat.transform());
  }
  SceneObject& place(const char* name, const char* tag, Vec3 at) {
    SceneObject& o = engine->world().create(name);
    o.setTag(tag);
    o.transform().setPosition(at);
    return o;
  }

  // The engine must stay declared before the boat and the map: members are initialised in this
  // order, and both are created in its world.
  testing::TestEngine engine;
  SceneObject& boat = engine->world().create("Boat");
  MinimapController& map = engine->world().create("Map").addComponent<MinimapController>();
};

TEST_F(MinimapKit, WorldPointsLandAroundTheFollowedObject) {
  struct Case {
    const char* what;
    float boatYaw;
    bool rotate;
    Vec3 world;
    Vec2 expected;  // pixels from the centre, y down
  };
  // Second row: (13, 7, 14) is 3 right and 4 ahead of the boat, times 2 is (6, -8), since up on
  // the map is negative. With the map turned by 90 the boat faces +x, so a point 3 along x is
  // straight ahead and lands at (0, -6).
  const Case cases[] = {
      {"the followed object is the centre", 0, false, {10, 0, 10}, {0, 0}},
      {"right and ahead, height ignored", 0, false, {13, 7, 14}, {6, -8}},
      {"a map that does not turn ignores the heading", 90, false, {13, 0, 14}, {6, -8}},
      {"a turning map puts the way it faces up", 90, true, {13, 0, 10}, {0, -6}},
      {"a turning map: what was ahead is now to the left", 90, true, {10, 0, 14}, {-8, 0}},
      {"a turning map, facing back", 180, true, {13, 0, 14}, {-6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boat.transform().setEulerAngles({0, c.boatYaw, 0});
    map.rotateWithTarget = c.rotate;
    // No frame runs between the changes and this call, so the position must come from the current
    // transform and settings, not from values kept since the last frame.
    Vec2 p = map.mapPosition(c.world);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    // The heading follows the boat even when the map itself doesn't turn.
    EXPECT_NEAR(map.heading(), c.boatYaw, 1e-3f);
  }
}

TEST_F(MinimapKit, MarkersFollowActiveTaggedObjectsEveryFrame) {
  SceneObject& near = place("Shark A", "Sharks", {14, 0, 10});
  SceneObject& far = place("Shark B", "Sharks", {10, 0, 40});
  SceneObject& hidden = place("Shark C", "Sharks", {11, 0, 10});
  hidden.setActive(false);
  place("Finish", "Finish", {10, 0, 5});
  place("Rock", "Untagged", {12, 0, 12});
  engine->frame();

  const auto& ms = map.markers();
  // Three of the five objects count: Shark C is inactive and no marker kind has the rock's tag.
  // The far shark keeps its marker and is only flagged as not inside.
  ASSERT_EQ(ms.size(), 3u);
  EXPECT_EQ(ms[0].object.get(), &near);
  EXPECT_EQ(ms[0].kind, 0u);
  EXPECT_EQ(ms[0].position, Vec2(8, 0));
  EXPECT_TRUE(ms[0].inside);
  EXPECT_EQ(ms[1].object.get(), &far);
  EXPECT_EQ(ms[1].position, Vec2(0, -60));
  EXPECT_FALSE(ms[1].inside) << "beyond the map's 20 pixels";
  EXPECT_EQ(ms[2].kind, 1u);
  // The finish is 5 units behind the boat, which gives 10 pixels downwards.
  EXPECT_EQ(ms[2].position, Vec2(0, 10));

  // Both objects move so that neither can be stale unnoticed: an old boat position would give (8,
  // -4), an old shark position (0, 0).
  boat.transform().setPosition({14, 0, 10});
  near.transform().setPosition({14, 0, 12});
  engine->frame();
  EXPECT_EQ(map.markers()[0].position, Vec2(0, -4)) << "both moves seen in the next frame";
}

TEST_F(MinimapKit, WithoutAFollowedObjectThereAreNoMarkers) {
  place("Shark", "Sharks", {14, 0, 10});
  engine->frame();
  ASSERT_EQ(map.markers().size(), 1u);
  engine->world().destroyLater(boat);
  // Destruction is deferred, so frames have to pass before the followed object is gone and the map
  // can drop its markers.
  engine->frames(2);
  EXPECT_TRUE(map.markers().empty());
}

TEST_F(MinimapKit, MarkerKindsAreReadFromSceneValues) {
  const FieldDesc* field = typeOf<MinimapController>().field("markerKinds");
  ASSERT_TRUE(field);
  NoReferences refs;
  std::string why;
  // The first kind gives only a tag, to show what the omitted members become: no sprite and opaque
  // white.
  Value kinds = Value::List{Value::Object{{"tag", "Boat"}},
                            Value::Object{{"tag", "Sharks"}, {"sprite", "dot"}, {"color", Value::List{1, 0, 0, 0.5}}}};
  ASSERT_TRUE(field->set(map, kinds, refs, why)) << why;
  ASSERT_EQ(map.markerKinds.size(), 2u);
  EXPECT_EQ(map.markerKinds[0].color, Color(1, 1, 1, 1));
  EXPECT_EQ(map.markerKinds[1].sprite, "dot");
  EXPECT_EQ(map.markerKinds[1].color, Color(1, 0, 0, 0.5f));
  Value white = Value::List{1.0, 1.0, 1.0, 1.0}, red = Value::List{1.0, 0.0, 0.0, 0.5};
  EXPECT_EQ(field->get(map), (Value::List{Value::Object{{"tag", "Boat"}, {"sprite", ""}, {"color", white}},
                                          Value::Object{{"tag", "Sharks"}, {"sprite", "dot"}, {"color", red}}}))
      << "written back as read, the colour filled in";

  struct Bad {
    Value value;
    const char* reason;
  };
  // In the last row the first item is valid and the second is not, which shows that items count
  // from zero and that one bad item refuses the whole list.
  const Bad bad[] = {
      {Value::List{Value::Object{{"sprite", "dot"}}}, "item 0: a marker kind needs a tag"},
      {Value::List{Value::Object{{"tag", "A"}, {"size", 3}}}, "item 0: unknown member 'size'"},
      {Value::List{Value::Object{{"tag", 5}}}, "item 0: tag: expected text"},
      {Value::List{Value::Object{{"tag", "A"}}, "Sharks"}, "item 1: expected marker kind"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.reason);
    EXPECT_FALSE(field->check(b.value, refs, why));
    EXPECT_NE(why.find(b.reason), std::string::npos) << why;
    // check only judges a value, while set would store it, so both have to refuse the same input.
    EXPECT_FALSE(field->set(map, b.value, refs, why));
    // The two kinds set above must survive. Storing items one by one until the bad one would leave
    // a single kind after the last row.
    EXPECT_EQ(map.markerKinds.size(), 2u) << "a refused value changes nothing";
  }
}

}  // namespace
}  // namespace sea
