// The water surface: ripples, the flip seen from below, scrolling and
// tiled textures and the mip-map bias.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "environment/CameraWaterFog.h"
#include "environment/FixedTiling.h"
#include "environment/WaterFlipNormals.h"
#include "environment/WaterMoverjs.h"
#include "environment/WaterScroller.h"
#include "environment/WaterWave.h"
#include "environment/mipmap2.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Checks the scripts that make a flat plane look like water: one ripples its mesh, one turns it
// over for a camera below, and others move, tile or bias its textures. Much of it turns on what is
// shared: rippling and scrolling must work on a surface's own mesh or material, while tiling and
// the mip-map bias write to the shared one. DivingScene and TexturedSurface set up the flip and
// texture tests. This helper returns the shared flat plane, used as the starting mesh and as the
// rest shape to compare with.
MeshPtr sharedPlane() {
  std::string why;
  return Meshes::find("primitive:plane", why);
}

// Carries a Camera as well as the tag, since the scroller's request for depth is read back from
// that component.
SceneObject& mainCamera(testing::TestEngine& engine, Vec3 at) {
  SceneObject& o = engine->world().create("Main Camera");
  o.setTag("MainCamera");
  o.transform().setPosition(at);
  o.addComponent<Camera>();
  return o;
}

// A rippling 10 × 10 surface turned and stretched, so that local and world differ.
SceneObject& surface(testing::TestEngine& engine) {
  SceneObject& o = engine->world().create("Sea");
  o.transform().setPosition({3, -1, 2});
  o.transform().setEulerAngles({0, 30, 0});
  o.transform().setLocalScale({2, 1, 3});
  o.addComponent<MeshFilter>().sharedMesh = sharedPlane();
  o.addComponent<MeshRenderer>();
  o.addComponent<WaterWave>();
  return o;
}

TEST(WaterWave, RippleHeightSumsFourTravellingWaves) {
  // At the origin and time 0 every cosine is 1, so the amplitudes simply add up: 0.03 - 0.01 +
  // 0.01 - 0.01 = 0.02.
  EXPECT_NEAR(WaterWave::rippleHeight(0, 0, 0), 0.02f, 1e-7f);
  // At x = 10, z = 2, t = 1: 0.03 cos 6 - 0.01 cos 6 + 0.01 cos 10 - 0.01 cos 6.2, worked out by hand.
  EXPECT_NEAR(WaterWave::rippleHeight(10, 2, 1), 0.000847269f, 1e-7f);
}

TEST(WaterWave, RaisesEveryVertexAlongWorldUpByTheRippleAtItsPlace) {
  testing::TestEngine engine;
  // Five units above the surface's position, well within the rippling distance of 40.
  mainCamera(engine, {3, 4, 2});
  SceneObject& sea = surface(engine);
  engine.runFor(0.5);  // the last physics step ran at t = 0.5
  const Mesh& mesh = *sea.getComponent<MeshFilter>()->sharedMesh;
  const MeshPtr flat = sharedPlane();
  ASSERT_NE(&mesh, flat.get()) << "the surface ripples its own copy";
  ASSERT_EQ(flat->bounds().size().y, 0);
  const Mat4 toWorld = sea.transform().localToWorldMatrix();
  for (size_t k = 0; k < mesh.vertexCount(); ++k) {
    Vec3 was = toWorld.transformPoint(flat->vertices()[k]);
    Vec3 now = toWorld.transformPoint(mesh.vertices()[k]);
    // The wave is read at the vertex's world x and z and added to its rest position. Adding it to
    // the previous frame's shape instead would let the heights pile up over the steps.
    Vec3 expected = was + Vec3{0, WaterWave::rippleHeight(was.x, was.z, 0.5f), 0};
    ASSERT_LT(distance(now, expected), 1e-5f) << "vertex " << k;
  }
  EXPECT_GT(mesh.bounds().size().y, 0) << "bounds follow the ripple";
  // A flat plane's normals have y = 1, so anything below this limit shows that they were worked
  // out again.
  EXPECT_LT(mesh.normals()[60].y, 0.99999f) << "normals follow the ripple";
}

TEST(WaterWave, RipplesOnlyWhileTheViewerIsNearerThanTheDistance) {
  struct Case {
    const char* what;
    float away;  // from the surface's position
    bool ripples;
  };
  // The distance is measured to the surface's position, and the comparison is strict: 39.9
  // ripples, 40 does not.
  const Case cases[] = {{"near", 39.9f, true}, {"at the distance", 40, false}, {"beyond", 60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestEngine engine;
    SceneObject& sea = surface(engine);
    mainCamera(engine, sea.transform().position() + Vec3{0, 0, c.away});
    engine.runFor(0.1);
    EXPECT_EQ(sea.getComponent<MeshFilter>()->sharedMesh->vertices() != sharedPlane()->vertices(), c.ripples);
  }
}

TEST(WaterWave, KeepsItsLastShapeWhenTheViewerMovesAway) {
  testing::TestEngine engine;
  SceneObject& viewer = mainCamera(engine, {3, 4, 2});
  SceneObject& sea = surface(engine);
  engine.runFor(0.2);
  // A copy, not a reference, so that a later change to the mesh would show in the comparison.
  const std::vector<Vec3> shape = sea.getComponent<MeshFilter>()->sharedMesh->vertices();
  // Now 198 away along z. Rippling stops, but the mesh is not flattened.
  viewer.transform().setPosition({3, 4, 200});
  engine.runFor(0.2);
  EXPECT_EQ(sea.getComponent<MeshFilter>()->sharedMesh->vertices(), shape);
}

// A camera that can dive into a 20 × 20 pool whose surface is at y = 0.
struct DivingScene {
  DivingScene() {
    SceneObject& pool = engine->world().create("Pool");
    pool.setTag("Water");
    pool.transform().setPosition({0, -5, 0});
    pool.addComponent<BoxCollider>().size = {20, 10, 20};
    camera = &mainCamera(engine, {0, 2, 0});
    camera->addComponent<CameraWaterFog>();
    water = &engine->world().create("Surface");
    // A height scale of 0.5 is neither 1 nor -1, the two values the flip writes, so its first
    // write can be seen.
    water->transform().setLocalScale({20, 0.5f, 20});
    flip = &water->addComponent<WaterFlipNormals>();
  }
  void frames(int n) { engine.runFor(n / 60.0); }
  float yScale() const { return water->transform().localScale().y; }

  testing::TestEngine engine;
  SceneObject* camera = nullptr;
  SceneObject* water = nullptr;
  WaterFlipNormals* flip = nullptr;
};

TEST(WaterFlipNormals, TurnsTheSurfaceOverWhileTheCameraIsUnderWater) {
  DivingScene scene;
  scene.frames(3);
  EXPECT_EQ(scene.yScale(), 0.5f) << "nothing is written before the first change";
  scene.camera->transform().setPosition({0, -3, 0});
  // Running two frames lets the flip pick up a decision that the camera's script made on the frame
  // before.
  scene.frames(2);
  // The height scale is set to -1 or 1 outright, so the original 0.5 is not kept. The x and z
  // scales are.
  EXPECT_EQ(scene.water->transform().localScale(), (Vec3{20, -1, 20}));
  EXPECT_TRUE(scene.flip->underwater);
  scene.camera->transform().setPosition({0, 3, 0});
  scene.frames(2);
  EXPECT_EQ(scene.water->transform().localScale(), (Vec3{20, 1, 20}));
  EXPECT_FALSE(scene.flip->underwater_NeedsUpdate);
}

TEST(WaterFlipNormals, DoesNothingWithoutTheCamerasWaterFog) {
  DivingScene scene;
  // The camera itself stays. Without this component there is no decision to read, so the dive
  // below changes nothing.
  destroy(*scene.camera->getComponent<CameraWaterFog>());
  scene.camera->transform().setPosition({0, -3, 0});
  scene.frames(3);
  EXPECT_EQ(scene.yScale(), 0.5f);
}

// A textured surface whose shared material stays as the scene gave it.
struct TexturedSurface {
  explicit TexturedSurface(const char* shader = "Water") {
    // Kept beside the renderer so that a test can tell a write to the shared material from one to
    // the renderer's own copy.
    shared = std::make_shared<Material>("sea", shader);
    shared->setMainTexture(std::make_shared<Texture>("waves", 4, 4));
    shared->setTexture("_BumpMap", std::make_shared<Texture>("ripples", 4, 4));
    object = &engine->world().create("Sea");
    object->addComponent<MeshFilter>().sharedMesh = sharedPlane();
    renderer = &object->addComponent<MeshRenderer>();
    renderer->setSharedMaterial(shared);
  }
  // Once a script has given the renderer its own material this reads that one, no longer the
  // material held in shared.
  Vec2 ownOffset() const { return renderer->sharedMaterial()->mainTextureOffset(); }

  testing::TestEngine engine;
  MaterialPtr shared;
  SceneObject* object = nullptr;
  MeshRenderer* renderer = nullptr;
};

TEST(WaterMoverjs, SlidesFiveTexturesASecondAtTheDefaultSpeed) {
  TexturedSurface sea;
  auto& mover = sea.object->addComponent<WaterMoverjs>();
  sea.engine.runFor(1);
  // Offset grows by 5 a second along u, while v is a constant 180.
  EXPECT_NEAR(mover.offset, 5, 1e-3f);
  EXPECT_NEAR(sea.ownOffset().x, 5, 1e-3f);
  EXPECT_EQ(sea.ownOffset().y, 180);
  EXPECT_EQ(sea.shared->mainTextureOffset(), (Vec2{0, 0})) << "the shared material is left alone";
}

TEST(WaterScroller, ScrollsTenTimesFasterAlongVAndAsksForDepth) {
  struct Case {
    const char* shader;
    bool depth;
  };
  for (const Case& c : {Case{"Water", true}, Case{"NoSuchShader", false}}) {
    SCOPED_TRACE(c.shader);
    TexturedSurface sea(c.shader);
    SceneObject& camera = mainCamera(sea.engine, {0, 5, 0});
    sea.object->addComponent<WaterScroller>().scrollSpeed = 0.5f;
    sea.engine.runFor(2);
    // Read after the run, so the expected offsets use the engine's actual time. At a speed of 0.5,
    // v moves 0.5 a second and u a tenth of that, 0.05.
    const float t = Time::time();
    EXPECT_NEAR(sea.ownOffset().x, t * 0.05f, 1e-5f);
    EXPECT_NEAR(sea.ownOffset().y, t * 0.5f, 1e-5f);
    // An unknown shader only suppresses the depth request. The scrolling checked above still
    // happens.
    EXPECT_EQ(camera.getComponent<Camera>()->depthTextureMode & DepthTextureMode::Depth, c.depth ? 1 : 0);
    EXPECT_EQ(sea.shared->mainTextureOffset(), (Vec2{0, 0}));
  }
}

TEST(FixedTiling, RepeatsTheTextureByTheObjectsScale) {
  TexturedSurface sea;
  sea.object->transform().setLocalScale({20, 1, 20});
  sea.object->addComponent<FixedTiling>();
  sea.engine.runFor(1.0 / 60);
  // Each repeat is a tenth of a scale: 20 / 10 = 2 from x and 1 / 10 = 0.1 from y. Taking z for
  // the second would give 2. The shared material is the one changed.
  EXPECT_EQ(sea.shared->mainTextureScale(), (Vec2{2, 0.1f}));
}

TEST(mipmap2, BiasesTheMainAndBumpTexturesOfEverySharedMaterial) {
  TexturedSurface sea;
  auto plain = std::make_shared<Material>("foam", "Standard");
  plain->setMainTexture(std::make_shared<Texture>("foam", 4, 4));  // no bump map: left alone
  // Added as a second entry, so the script meets one material with both textures and one without a
  // bump map.
  sea.renderer->sharedMaterials.push_back(plain);
  sea.object->addComponent<mipmap2>();
  sea.engine.runFor(1.0 / 60);
  EXPECT_EQ(sea.shared->mainTexture()->mipMapBias, -0.5f);
  EXPECT_EQ(sea.shared->getTexture("_BumpMap")->mipMapBias, -0.5f);
  // A material without a bump map is passed over entirely, so even its main texture keeps a bias
  // of 0.
  EXPECT_EQ(plain->mainTexture()->mipMapBias, 0);
}

}  // namespace
}  // namespace sea
