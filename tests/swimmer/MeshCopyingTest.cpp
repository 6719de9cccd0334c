// Clothing riding on the animated rig: bone paths from "Bip01", bone motion
// copied relative to both rest poses, body triangles under marker boxes
// removed on a private copy and switched back with RestoreTriangles.
#include <gtest/gtest.h>

#include "engine/core/shell/Log.h"
#include "engine/math/MathExpect.h"
#include "platform/render.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"
#include "swimmer/CopyAnimation.h"
#include "swimmer/CopyMesh.h"
#include "swimmer/RestoreTriangles.h"
#include "swimmer/TrianglesDelete.h"
#include "swimmer/TrianglesDeleteBounds.h"

namespace sea {
namespace {

// Builds small trees of objects and a hand-made mesh, runs frames, and checks the poses, meshes
// and components the scripts leave behind. The bone tests hang the rig and the clothes under one
// root and then move only the rig. The derived fixture needs its steps in order: marker boxes
// first, then hide(), which sets the mesh, adds the deleting script and runs the frames that cut
// the mesh and leave a restorer behind.
class Copying : public ::testing::Test {
 protected:
  testing::TestEngine engine;
  SceneObject& make(const char* name, SceneObject* parent, Vec3 at = {}) {
    SceneObject& o = createObject(name, parent);
    o.transform().setLocalPosition(at);
    return o;
  }
};

TEST_F(Copying, ABonesPathRunsFromBip01DownToIt) {
  SceneObject& root = make("Character", nullptr);
  SceneObject& clothes = make("Clothes", &root);
  SceneObject& bip = make("Bip01", &clothes);
  SceneObject& hips = make("Hips", &bip);
  SceneObject& spine = make("Spine", &hips);
  SceneObject& loose = make("Loose", &clothes);
  // Clothes and Character are left out of the path, so the same string fits a bone of the clothes
  // and its twin in the rig, though they hang from different parents.
  EXPECT_EQ(CopyAnimation::bonePath(bip.transform()), "Bip01");
  EXPECT_EQ(CopyAnimation::bonePath(hips.transform()), "Bip01/Hips");
  EXPECT_EQ(CopyAnimation::bonePath(spine.transform()), "Bip01/Hips/Spine");
  EXPECT_EQ(CopyAnimation::bonePath(loose.transform()), "") << "no Bip01 above it";
}

TEST_F(Copying, EachBoneFollowsItsTwinsMotionFromRestAndABoneWithoutATwinGivesUp) {
  SceneObject& root = make("Character", nullptr);
  // The two trees rest in different poses, with hips at 0.95 turned by 90 degrees against 1
  // unturned, so copying the twin's values outright would fail.
  SceneObject& animBip = make("Bip01", &root, {0, 0.1f, 0});
  SceneObject& animHips = make("Hips", &animBip, {0, 0.95f, 0});
  animHips.transform().setLocalRotation(Quat::euler(0, 90, 0));
  SceneObject& clothes = make("Clothes", &root);
  SceneObject& bip = make("Bip01", &clothes, {0, 0.2f, 0});
  SceneObject& hips = make("Hips", &bip, {0, 1, 0});
  hips.transform().setLocalScale({1.1f, 1.1f, 1.1f});
  SceneObject& extra = make("Cape", &bip, {0, 1.2f, -0.2f});
  auto& copyBip = bip.addComponent<CopyAnimation>();
  auto& copyHips = hips.addComponent<CopyAnimation>();
  extra.addComponent<CopyAnimation>();

  engine->frame();
  EXPECT_EQ(copyBip.pair.get(), &animBip.transform()) << "Bip01 alone looks directly under the root";
  EXPECT_EQ(copyHips.pair.get(), &animHips.transform());
  EXPECT_TRUE(test::vecNear(hips.transform().localPosition(), {0, 1, 0})) << "an unmoved twin leaves the rest pose";
  EXPECT_LT(angle(hips.transform().localRotation(), Quat::identity()), 1e-3f);
  bool logged = false;
  for (const LogLine& line : engine->log().all())
    logged |= line.text == "The bone object Cape couldn't find its pair with the CopyAnimation script.";
  EXPECT_TRUE(logged);
  engine->frame();
  EXPECT_EQ(extra.getComponent<CopyAnimation>(), nullptr) << "it removes itself";

  // The twin moves by (0.1, -0.05, 0) from its rest; added to the clothes' own rest of (0, 1, 0)
  // this gives (0.1, 0.95, 0).
  animHips.transform().setLocalPosition({0.1f, 0.9f, 0});
  // Multiplied on the right, the 30 degrees turn within the twin's rest pose, so taking off the 90
  // degrees of rest leaves just the 30.
  animHips.transform().setLocalRotation(Quat::euler(0, 90, 0) * Quat::euler(30, 0, 0));
  // Scale follows by difference: 1.1 + (1.5 - 1) = 1.6, where a ratio would give 1.65.
  animHips.transform().setLocalScale({1.5f, 1, 1});
  engine->frame();
  EXPECT_TRUE(test::vecNear(hips.transform().localPosition(), {0.1f, 0.95f, 0}, 1e-5f));
  EXPECT_LT(angle(hips.transform().localRotation(), Quat::euler(30, 0, 0)), 0.1f);
  EXPECT_TRUE(test::vecNear(hips.transform().localScale(), {1.6f, 1.1f, 1.1f}, 1e-5f));
}

// Three triangles at rest: one inside the box, one with two corners inside
// but its centre outside, one outside.
MeshPtr threeTriangles(const std::string& name) {
  auto mesh = std::make_shared<Mesh>(name);
  // The centres lie at x = 0, 0.95 and about 3.03. A box reaching 0.5 around the origin holds only
  // the first, though the second has corners at 0.4 and 0.45 that a test by corners would catch.
  mesh->setVertices({{-0.1f, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0},
                     {0.4f, 0, 0}, {0.45f, 0.05f, 0}, {2, 0, 0},
                     {3, 0, 0}, {3.1f, 0, 0}, {3, 0.1f, 0}});
  mesh->setTriangles({0, 1, 2, 3, 4, 5, 6, 7, 8});
  return mesh;
}

class Hiding : public Copying {
 protected:
  SceneObject& body = make("Body", nullptr, {5, 0, 0});
  SkinnedMeshRenderer& renderer = body.addComponent<SkinnedMeshRenderer>();
  // The marker's scale is the full size of the box, so 1 reaches 0.5 to either side of a centre
  // given relative to the body.
  void box(Vec3 center, Vec3 size) {
    SceneObject& marker = make("Marker", &body, center);
    marker.transform().setLocalScale(size);
    marker.addComponent<TrianglesDeleteBounds>();
  }
  // Call it after box(), as the markers must be in place when the script runs. The second frame
  // lets the spent components disappear before the test looks.
  void hide(MeshPtr mesh) {
    renderer.sharedMesh = mesh;
    body.addComponent<TrianglesDelete>().bodyRenderer = renderer;
    engine->frame();
    engine->frame();
  }
};

TEST_F(Hiding, TrianglesWhoseCentreIsInAMarkerBoxGoOnAPrivateCopy) {
  MeshPtr original = threeTriangles("body");
  box({0, 0, 0}, {1, 1, 1});  // world x 4.5 … 5.5: the body stands at x = 5
  hide(original);
  ASSERT_NE(renderer.sharedMesh, original);
  EXPECT_EQ(renderer.sharedMesh->name, "body(Clone)");
  EXPECT_EQ(renderer.sharedMesh->triangles(), (std::vector<int>{3, 4, 5, 6, 7, 8}))
      << "the straddling triangle stays, the order is kept";
  EXPECT_EQ(original->triangles().size(), 9u) << "the shared mesh is untouched";
  EXPECT_EQ(body.getComponent<TrianglesDelete>(), nullptr);
  EXPECT_TRUE(body.getComponentsInChildren<TrianglesDeleteBounds>(true).empty());

  auto* restorer = body.getComponent<RestoreTriangles>();
  ASSERT_NE(restorer, nullptr);
  EXPECT_EQ(restorer->originalMesh, original);
  EXPECT_EQ(restorer->modifiedMesh, renderer.sharedMesh);
  // Kept because the renderer's pointer is about to be swapped; the last check wants this very
  // mesh again, not a fresh cut.
  MeshPtr edited = renderer.sharedMesh;
  restorer->restore = true;
  engine->frame();
  EXPECT_EQ(renderer.sharedMesh, original) << "the full body is back the next frame";
  restorer->restore = false;
  engine->frame();
  EXPECT_EQ(renderer.sharedMesh, edited);
}

TEST_F(Hiding, AMeshThatIsAlreadyACopyIsEditedInPlace) {
  MeshPtr copy = threeTriangles("body(Clone)");
  // With the body at x = 5 the box spans 7.5 to 8.5 in the world, and the third triangle's centre
  // lies at about 8.03, so indices 6, 7 and 8 go.
  box({3, 0, 0}, {1, 1, 1});
  hide(copy);
  EXPECT_EQ(renderer.sharedMesh, copy);
  EXPECT_EQ(copy->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(Hiding, WithoutMarkerBoxesNothingIsRemoved) {
  MeshPtr original = threeTriangles("body");
  hide(original);
  EXPECT_EQ(renderer.sharedMesh->triangles().size(), 9u);
  // The suffix alone has 7 characters, so a name needs at least one more in front of it to count
  // as a copy.
  EXPECT_TRUE(TrianglesDelete::isCopy("body(Clone)"));
  EXPECT_FALSE(TrianglesDelete::isCopy("(Clone)")) << "shorter than 8 characters";
  EXPECT_FALSE(TrianglesDelete::isCopy("body"));
}

TEST_F(Copying, CopyMeshHoldsItsOwnMeshThenTheOthers) {
  std::string why;
  SceneObject& other = make("Other", nullptr);
  other.addComponent<MeshFilter>().sharedMesh = Meshes::find("primitive:box", why);
  SceneObject& self = make("Self", nullptr);
  self.addComponent<MeshFilter>().sharedMesh = Meshes::find("primitive:sphere", why);
  auto& copy = self.addComponent<CopyMesh>();
  copy.otherMesh = other.getComponent<MeshFilter>();
  // Called by hand to see the object's own mesh before a frame replaces it.
  copy.onStart();
  EXPECT_EQ(copy.thisMesh->name, "primitive:sphere");
  engine->frame();
  EXPECT_EQ(copy.thisMesh->name, "primitive:box");
}

}  // namespace
}  // namespace sea
