// The physics kinds in scene files: every field read, bodies and colliders
// working as loaded and as cloned, and broken values refused or reported.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"

namespace sea {
namespace {

// Path of a scene file in the physics fixture folder.
std::filesystem::path scene(const char* name) { return testing::fixture("physics") / name; }

TEST(PhysicsSceneFile, LoadsEveryKindWithItsFields) {
  testing::TestEngine engine;
  std::string error;
  // The loader's message is printed on failure, so a broken fixture explains itself.
  ASSERT_TRUE(engine->scenes().loadFile(scene("harbour.json"), &error)) << error;

  auto* body = &testing::findOrFail<Rigidbody>("/Boat");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->mass, 500);
  EXPECT_EQ(body->drag, 0.5f);
  EXPECT_EQ(body->angularDrag, 2);
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  auto* hull = &testing::findOrFail<CapsuleCollider>("/Boat/Hull");
  EXPECT_EQ(hull->radius, 1);
  EXPECT_EQ(hull->height, 6);
  EXPECT_EQ(hull->direction, 2);
  // The hull sits on a child object without being given a body; it belongs to the one on its
  // parent, the boat. The sensor below is tied to the same body.
  EXPECT_EQ(hull->attachedRigidbody(), body);
  auto* sensor = &testing::findOrFail<SphereCollider>("/Boat/Deck sensor");
  EXPECT_TRUE(sensor->isTrigger);
  EXPECT_EQ(sensor->attachedRigidbody(), body);
  // Six indices make two triangles.
  EXPECT_EQ(testing::findOrFail<MeshCollider>("/Jetty").indices.size(), 6u);
  auto* swimmer = &testing::findOrFail<CharacterController>("/Swimmer");
  EXPECT_EQ(swimmer->height, 1.8f);
  EXPECT_EQ(swimmer->stepOffset, 0.25f);
  EXPECT_EQ(swimmer->slopeLimit, 50);
  EXPECT_EQ(swimmer->center, (Vec3{0, 0.1f, 0}));

  RaycastHit hit;
  // Cast before any step has run, so loaded colliders must answer queries at once. Triggers are
  // left out so that only a solid surface can be the hit.
  ASSERT_TRUE(Physics::raycast(Vec3{11, 5, 1}, Vec3{0, -1, 0}, hit, kInfinity, kAllLayers, TriggerQuery::Ignore));
  EXPECT_EQ(hit.collider->object().name(), "Jetty");
  EXPECT_NEAR(hit.point.y, 0, 1e-4);
  // Enough steps for the boat to drop and settle before its height is read.
  testing::steps(engine, 150);
  // The hull's lowest point rests on the sea floor: boat origin 1 − 0.5 above it.
  EXPECT_NEAR(testing::findOrFail("/Boat").transform().position().y, 0.5f, 0.03f);
}

TEST(PhysicsSceneFile, ACloneGetsTheFieldsAndABodyOfItsOwn) {
  testing::TestEngine engine;
  ASSERT_TRUE(engine->scenes().loadFile(scene("harbour.json")));
  // The copy is placed away from the original and above its resting height, so it has to fall on
  // its own body to pass the checks below.
  SceneObject& copy = instantiate(testing::findOrFail("/Boat"), Vec3{0, 3, -15}, Quat::identity());
  auto* body = &testing::componentOrFail<Rigidbody>(copy);
  EXPECT_EQ(body->mass, 500);
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  // Looked up under the copy's own path and compared with the copy's body: a cloned hull still
  // tied to the original boat would fail here.
  EXPECT_EQ(testing::findOrFail<CapsuleCollider>(copy.path() + "/Hull").attachedRigidbody(), body);
  testing::steps(engine, 150);
  EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.03f);
  // It came straight down, without being pushed aside from the z it was placed at.
  EXPECT_NEAR(copy.transform().position().z, -15, 0.03f);
}

TEST(PhysicsSceneFile, AnUnknownConstraintRefusesTheFileAndSaysWhere) {
  testing::TestEngine engine;
  std::string error;
  EXPECT_FALSE(engine->scenes().loadFile(scene("broken-constraints.json"), &error));
  // The message gives the place as a path into the JSON: first object, its first component, then
  // the field by name.
  EXPECT_NE(error.find("/objects/0/components/0/fields/constraints"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown constraint 'FreezeRotationW'"), std::string::npos) << error;
  // The refusal covers the whole file: the boat is not left behind half loaded.
  EXPECT_EQ(findPath("/Boat"), nullptr);
}

TEST(PhysicsSceneFile, ABrokenMeshIsReportedAndTheRestWorks) {
  testing::TestEngine engine;
  // Unlike an unknown constraint, a bad mesh index does not fail the load; it is reported in the
  // log and costs only that collider.
  ASSERT_TRUE(engine->scenes().loadFile(scene("broken-mesh.json")));
  testing::steps(engine, 1);
  // With 3 vertices the valid indices are 0 to 2; the entry at position 2 holds 7. The log names
  // the object and component as well.
  EXPECT_TRUE(engine->log().contains("/Reef (MeshCollider): index 2 (7) is outside the 3 vertices"));
  // The broken mesh takes no part in queries, so this ray finds nothing, while the next one still
  // hits another collider of the same file.
  EXPECT_FALSE(Physics::raycast(Vec3{0.2f, 5, 0.2f}, Vec3{0, -1, 0}));
  EXPECT_TRUE(Physics::raycast(Vec3{5, 5, 0}, Vec3{0, -1, 0}));
}

}  // namespace
}  // namespace sea
