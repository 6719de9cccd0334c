// Skinned meshes: the rig's bones found or made below the renderer, the
// mesh posed by them, and bounds that follow the pose.
#include <gtest/gtest.h>

#include "engine/core/scene/SceneManager.h"
#include "engine/math/MathExpect.h"
#include "models/Humanoid.h"
#include "platform/render.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class SkinnedMeshes : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};

  // Given `existingRig`, the renderer goes on that object, so bones already below it can be found;
  // otherwise it gets a new "Body".
  SkinnedMeshRenderer& skin(const char* model, SceneObject* existingRig = nullptr) {
    SceneObject& body = existingRig ? *existingRig : createObject("Body");
    auto& r = body.addComponent<SkinnedMeshRenderer>();
    std::string why;
    // The mesh has to be set before bindBones(), which takes the names and the tree of bones from
    // it.
    r.sharedMesh = Meshes::find(model, why);
    r.bindBones();
    return r;
  }
};

TEST_F(SkinnedMeshes, TheHumanoidRigIsMadeBelowTheRendererWithItsBoneNames) {
  SkinnedMeshRenderer& r = skin("procedural:humanoid");
  ASSERT_EQ(r.bones.size(), kHumanoidBones.size());
  for (size_t i = 0; i < kHumanoidBones.size(); ++i) EXPECT_EQ(r.bones[i]->object().name(), kHumanoidBones[i]);
  Transform* hand = r.transform().find("Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand");
  ASSERT_NE(hand, nullptr);
  // The order of `bones` matters as well as the tree, because vertex weights refer to bones by
  // index: 7 is the left hand.
  EXPECT_EQ(hand, r.bones[7].get());
  EXPECT_LT(hand->position().x, 0) << "the left hand is on the character's left (-X)";
  EXPECT_TRUE(test::vecNear(r.transform().find("Hips")->position(), {0, 0.95f, 0}));
}

TEST_F(SkinnedMeshes, BonesTheSceneAlreadyHasAreUsedNotMadeAgain) {
  SceneObject& body = createObject("Body");
  SceneObject& hips = createObject("Hips", &body);
  SkinnedMeshRenderer& r = skin("procedural:humanoid", &body);
  EXPECT_EQ(r.bones[0].get(), &hips.transform());
  // A rig made anew would have put a second "Hips" beside the first and left two children.
  EXPECT_EQ(body.childCount(), 1u);
}

TEST_F(SkinnedMeshes, AtRestTheBakedMeshIsTheMeshAndAMovedBonePullsOnlyItsVertices) {
  SkinnedMeshRenderer& r = skin("procedural:humanoid");
  // Moved away from the origin to show that the baked vertices are in the renderer's own space:
  // they must equal the mesh's, without the 5 added to x.
  r.transform().setPosition({5, 0, 0});
  Mesh rest;
  r.bakeMesh(rest);
  const Mesh& mesh = *r.sharedMesh;
  for (size_t i = 0; i < mesh.vertexCount(); ++i)
    ASSERT_TRUE(test::vecNear(rest.vertices()[i], mesh.vertices()[i])) << "vertex " << i;

  // Raise the left arm sideways: the shoulder turns -90 degrees about Z (the arm points to -X).
  Transform* shoulder = r.transform().find("Hips/Spine/Chest/LeftUpperArm");
  // This turn takes a direction straight down, (0, -1, 0), to (-1, 0, 0), which is why the hand is
  // expected out to the left at shoulder height.
  shoulder->setLocalEulerAngles({0, 0, -90});
  Mesh posed;
  r.bakeMesh(posed);
  const auto& weights = mesh.boneWeights();
  bool handMoved = false;
  for (size_t i = 0; i < mesh.vertexCount(); ++i) {
    int bone = weights[i].bone[0];
    // Bones 5 to 7 are the left upper arm, lower arm and hand. The rest of the body must not move
    // at all, so a vertex whose first bone is elsewhere may not take any pull from the arm.
    bool onLeftArm = bone >= 5 && bone <= 7;
    if (!onLeftArm) {
      ASSERT_TRUE(test::vecNear(posed.vertices()[i], mesh.vertices()[i])) << "vertex " << i << " of bone " << bone;
    } else if (bone == 7) {
      handMoved = true;
      EXPECT_GT(posed.vertices()[i].y, 1.3f) << "the hand is up at shoulder height";
      EXPECT_LT(posed.vertices()[i].x, -0.6f) << "and out to the left";
    }
  }
  // Without this the loop would also pass for a mesh with no vertex on the hand.
  EXPECT_TRUE(handMoved);
  Bounds wide = r.bounds();
  // Unlike the baked vertices, the bounds include the renderer's place at x = 5.
  EXPECT_LT(wide.min().x, 5 - 0.7f) << "the world bounds take in the raised arm";
}

TEST_F(SkinnedMeshes, TheSharksTailSwingsWithItsTailBone) {
  SkinnedMeshRenderer& r = skin("procedural:shark");
  ASSERT_EQ(r.bones.size(), 9u) << "the shark rig layout's bones";
  Transform* tail = r.transform().find("Body/Tail1");
  ASSERT_TRUE(tail);
  EXPECT_EQ(r.transform().find("Body/Tail1/Tail2/TailFin"), r.bones[5].get());
  // A turn about Y swings the tail sideways, so the shift shows in x. A point 1 behind the joint
  // moves by sin 30° = 0.5.
  tail->setLocalEulerAngles({0, 30, 0});
  Mesh posed;
  r.bakeMesh(posed);
  const Mesh& mesh = *r.sharedMesh;
  float snoutShift = 0, tailShift = 0;
  for (size_t i = 0; i < mesh.vertexCount(); ++i) {
    float dx = std::fabs(posed.vertices()[i].x - mesh.vertices()[i].x);
    // The snout is towards +z and the tail towards -z. Vertices between the two limits are left
    // out, and the largest shift counts at each end.
    if (mesh.vertices()[i].z > 1.0f) snoutShift = std::max(snoutShift, dx);
    if (mesh.vertices()[i].z < -1.3f) tailShift = std::max(tailShift, dx);
  }
  EXPECT_LT(snoutShift, 1e-4f);
  EXPECT_GT(tailShift, 0.5f);
}

TEST(SkinnedMeshScenes, ASceneRigIsCompletedWhenTheSceneLoads) {
  testing::TestEngine engine(testing::fixture("render"));
  // Nothing here calls bindBones(): loading the scene has to complete the rig by itself.
  ASSERT_TRUE(engine->scenes().loadNow("boats"));
  auto* r = &testing::findOrFail<SkinnedMeshRenderer>("/Swimmer");
  ASSERT_EQ(r->bones.size(), kHumanoidBones.size());
  EXPECT_EQ(r->bones[0].get(), &testing::findOrFail("/Swimmer/Hips").transform());
  EXPECT_NE(findPath("/Swimmer/Hips/Spine/Chest/Neck/Head"), nullptr);
  EXPECT_NEAR(r->bounds().size().y, 1.81f, 0.02f);
}

}  // namespace
}  // namespace sea
