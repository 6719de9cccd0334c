// The camera's under-water decision and the switch between its two looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "environment/CameraWaterFog.h"
#include "environment/WaterAreas.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Builds small scenes of box-shaped water and a main camera, then checks when the camera counts as
// under water, when a look is written to RenderSettings, and how looks and areas are read from
// scene values. WaterScene places the bodies and the camera, and frame() lets the script see them.
// Bodies and looks have to be in place before the first frame, because the script lists the water
// and applies a look then. RenderSettings is static, so scribble() overwrites it and shows() reads
// it back to tell a fresh write from an old one. The two looks differ in all four fields.
const CameraFogState kAbove{{0.6f, 0.7f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 1}, 50, 400};
const CameraFogState kBelow{{0, 0.2f, 0.3f, 1}, {0.1f, 0.3f, 0.4f, 1}, 0, 25};

// A scene with water bodies, each a box collider given by its centre and
// size, and a main camera carrying the script.
class WaterScene {
 public:
  // The object stands at the centre and is not scaled, so the box reaches half its size each way:
  // centre y = -5 with height 10 spans -10 to 0, which puts the surface at y = 0.
  SceneObject& water(Vec3 center, Vec3 size, const char* tag = "Water") {
    SceneObject& o = engine->world().create("Water");
    o.setTag(tag);
    o.transform().setPosition(center);
    o.addComponent<BoxCollider>().size = size;
    return o;
  }
  // Keeps the component's address for moveCamera() and returns it, so that a test can still set
  // the looks before the first frame.
  CameraWaterFog& camera(Vec3 at) {
    SceneObject& o = engine->world().create("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(at);
    o.addComponent<Camera>();
    fog = &o.addComponent<CameraWaterFog>();
    return *fog;
  }
  // Needs camera() to have run, since fog is null until then.
  void moveCamera(Vec3 to) { fog->transform().setPosition(to); }
  void frame() { engine.runFor(1.0 / 60); }

  testing::TestEngine engine;
  CameraWaterFog* fog = nullptr;
};

TEST(CameraWaterFog, IsUnderWaterWithinAFootprintBelowASurface) {
  struct Box {
    Vec3 center, size;
  };
  // The sea: 20 × 20 across, from y = -10 up to the surface at y = 0.
  const std::vector<Box> sea{{{0, -5, 0}, {20, 10, 20}}};
  // First a deep pool whose surface lies at y = -10, then overlapping it a
  // sea shifted east whose surface is at y = 0.
  const std::vector<Box> poolAndSea{{{0, -20, 0}, {20, 20, 20}}, {{10, -5, 0}, {20, 10, 20}}};
  struct Case {
    const char* what;
    std::vector<Box> water;
    Vec3 camera;
    bool underwater;
  };
  // The footprint test is strict in X and Z, and a body's floor plays no part: y = -30 under a sea
  // that ends at -10 still counts. With two bodies the pool spans x = -10 to 10 and the sea 0 to
  // 20. At x = 4, y = -2 the first body says no (its surface is at -10) and the second says yes,
  // so one miss must not end the search. At x = -8 only the pool is left, and the camera is above
  // it.
  const Case cases[] = {
      {"inside the water", sea, {0, -2, 0}, true},
      {"below the water's floor", sea, {0, -30, 3}, true},
      {"above the surface", sea, {0, 3, 0}, false},
      {"on the X edge", sea, {10, -2, 0}, false},
      {"on the Z edge", sea, {0, -2, -10}, false},
      {"beside the footprint", sea, {12, -2, 0}, false},
      {"above the pool, in the sea", poolAndSea, {4, -2, 0}, true},
      {"in both", poolAndSea, {4, -12, 0}, true},
      {"only the sea's footprint", poolAndSea, {14, -2, 0}, true},
      {"only the pool's footprint, above it", poolAndSea, {-8, -2, 0}, false},
      {"above both", poolAndSea, {2, 1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaterScene scene;
    for (const Box& b : c.water) scene.water(b.center, b.size);
    CameraWaterFog& fog = scene.camera(c.camera);
    scene.frame();
    EXPECT_EQ(fog.IsUnderwater(), c.underwater);
  }
}

TEST(CameraWaterFog, TakesTheWaterBodiesOfTheFirstFrameOnly) {
  WaterScene scene;
  scene.water({0, -5, 0}, {20, 10, 20});
  scene.water({0, -5, 100}, {20, 10, 20}, "Untagged");  // not water
  CameraWaterFog& fog = scene.camera({0, 5, 0});
  scene.frame();
  ASSERT_EQ(fog.waterObjects.size(), 1u);
  scene.water({50, -5, 0}, {20, 10, 20});  // too late to be listed
  // This point is inside the late body (x = 40 to 60) and 2 below its surface, so it would count
  // as under water if that body were listed.
  scene.moveCamera({50, -2, 0});
  scene.frame();
  EXPECT_EQ(fog.waterObjects.size(), 1u);
  EXPECT_FALSE(fog.IsUnderwater());
  // Back in the listed body the answer turns true, which shows that the script was still deciding
  // and only the list was fixed.
  scene.moveCamera({0, -2, 0});
  scene.frame();
  EXPECT_TRUE(fog.IsUnderwater());
}

TEST(CameraWaterFog, WaterWithoutAColliderIsSkipped) {
  WaterScene scene;
  SceneObject& bare = scene.engine->world().create("Puddle");
  bare.setTag("Water");
  // The camera below stands inside this box, so only the disabled collider keeps the answer false.
  scene.water({0, -5, 0}, {20, 10, 20}).getComponent<BoxCollider>()->setEnabled(false);
  CameraWaterFog& fog = scene.camera({0, -2, 0});
  scene.frame();
  // Both tagged objects are listed. The collider matters when the decision is made, not when the
  // list is taken.
  EXPECT_EQ(fog.waterObjects.size(), 2u);
  EXPECT_FALSE(fog.IsUnderwater());
  EXPECT_FALSE(scene.engine->log().contains("CameraWaterFog"));
}

// Marks the render settings so that a later write of a look shows.
void scribble() {
  // Neither look uses these values, so shows() stays false until a look is written again.
  RenderSettings::setFogColor({1, 0, 1, 1});
  RenderSettings::setAmbientLight({1, 0, 1, 1});
  RenderSettings::setFogStartDistance(-1);
  RenderSettings::setFogEndDistance(-1);
}

bool shows(const CameraFogState& look) {
  // Exact comparison works because a look's values are written unchanged. One differing field is
  // enough for false.
  return RenderSettings::fogColor() == look.fogcolor && RenderSettings::ambientLight() == look.ambientLight &&
         RenderSettings::fogStartDistance() == look.fogStartDistance &&
         RenderSettings::fogEndDistance() == look.fogEndDistance;
}

TEST(CameraWaterFog, WritesALookOnTheFirstFrameWhileUnderAndOnceOnLeaving) {
  WaterScene scene;
  scene.water({0, -5, 0}, {20, 10, 20});
  CameraWaterFog& fog = scene.camera({0, 3, 0});
  fog.outSideState = kAbove;
  fog.underwaterState = kBelow;
  scene.frame();
  EXPECT_TRUE(shows(kAbove)) << "the first frame applies the look that fits";

  scribble();
  scene.frame();
  EXPECT_FALSE(shows(kAbove)) << "staying outside writes nothing";

  scene.moveCamera({0, -2, 0});
  scene.frame();
  EXPECT_TRUE(shows(kBelow));
  scribble();
  scene.frame();
  EXPECT_TRUE(shows(kBelow)) << "under water the look is written every frame";

  scene.moveCamera({0, 3, 0});
  scene.frame();
  EXPECT_TRUE(shows(kAbove)) << "leaving restores the outside look on that frame";
  // The flag is cleared once the outside look is back, so the scribble below survives the next
  // frame.
  EXPECT_FALSE(fog.underwater_NeedsUpdate);
  scribble();
  scene.frame();
  EXPECT_FALSE(shows(kAbove));
}

TEST(CameraWaterFog, AnUnsetLookLeavesTheSettingsAlone) {
  WaterScene scene;
  scene.water({0, -5, 0}, {20, 10, 20});
  CameraWaterFog& fog = scene.camera({0, 3, 0});
  // Only the outside look is set. The dive below changes the decision but has nothing to write, so
  // the outside values stay.
  fog.outSideState = kAbove;
  scene.frame();
  ASSERT_TRUE(shows(kAbove));
  scene.moveCamera({0, -2, 0});
  scene.frame();
  EXPECT_TRUE(fog.IsUnderwater());
  EXPECT_TRUE(shows(kAbove));
}

TEST(CameraWaterFog, LooksAndAreasReadFromSceneValues) {
  testing::TestEngine engine;
  SceneObject& o = engine->world().create("Main Camera");
  CameraWaterFog& fog = o.addComponent<CameraWaterFog>();
  NoReferences none;
  std::string why;
  const FieldDesc* below = fog.type().field("underwaterState");
  Value look;
  look.set("fogcolor", Value::List{0.0, 0.2, 0.3, 1.0});
  // A whole number is accepted for a float field.
  look.set("fogEndDistance", 25);
  ASSERT_TRUE(below->set(fog, look, none, why)) << why;
  ASSERT_TRUE(fog.underwaterState);
  EXPECT_EQ(fog.underwaterState->fogcolor, (Color{0, 0.2f, 0.3f, 1}));
  EXPECT_EQ(fog.underwaterState->fogEndDistance, 25);
  // A key that the value leaves out keeps the default of CameraFogState.
  EXPECT_EQ(fog.underwaterState->fogStartDistance, CameraFogState{}.fogStartDistance);
  // Null is valid input: it succeeds and makes the look unset again.
  EXPECT_TRUE(below->set(fog, nullptr, none, why));
  EXPECT_FALSE(fog.underwaterState);
  Value typo;
  // Differs from the real key "fogcolor" only in case. Keys are matched exactly, and the message
  // must name the unknown one.
  typo.set("fogColor", Value::List{0.0, 0.2, 0.3, 1.0});
  EXPECT_FALSE(below->set(fog, typo, none, why));
  EXPECT_NE(why.find("fogColor"), std::string::npos) << why;

  WaterAreas& areas = o.addComponent<WaterAreas>();
  Value box;
  box.set("center", Value::List{1.0, -5.0, 2.0});
  box.set("extents", Value::List{10.0, 5.0, 10.0});
  Value area;
  area.set("bounds", box);
  ASSERT_TRUE(areas.type().field("areas")->set(areas, Value::List{area}, none, why)) << why;
  ASSERT_EQ(areas.areas.size(), 1u);
  // Extents are half sizes, so min is centre minus extents: 1 - 10 = -9, -5 - 5 = -10, 2 - 10 =
  // -8.
  EXPECT_EQ(areas.areas[0].bounds.min(), (Vec3{-9, -10, -8}));
  EXPECT_EQ(areas.type().field("areas")->get(areas), Value(Value::List{area}));
}

}  // namespace
}  // namespace sea
