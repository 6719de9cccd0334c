// Layers: override layers laid over the pose below by their weight,
// additive layers adding their change from each clip's first frame, masks,
// the fixed full weight of the base layer, and blends between states.
#include "engine/anim/AnimTest.h"

namespace sea {
namespace {

using Layers = testing::AnimTest;

// Half a second in: the base layer slides Bone to x 0.5, "Hold" holds it at
// x 5, "Raise" adds 1 in y, "Masked" may only move Other (to x 7).
TEST_F(Layers, WeightsLayOverrideAndAdditiveLayersOverTheBase) {
  struct Case {
    float hold, raise, masked;
    Vec3 bone, other;
  };
  const Case cases[] = {
      {0, 0, 0, {0.5f, 0, 0}, {0, 3, 0}},       {1, 0, 0, {5, 0, 0}, {0, 3, 0}},
      {0.5f, 0, 0, {2.75f, 0, 0}, {0, 3, 0}},   {0, 1, 0, {0.5f, 1, 0}, {0, 3, 0}},
      {0, 0.5f, 0, {0.5f, 0.5f, 0}, {0, 3, 0}}, {1, 1, 0, {5, 1, 0}, {0, 3, 0}},
      {0, 0, 1, {0.5f, 0, 0}, {7, 0, 0}},       {0, 0, 0.5f, {0.5f, 0, 0}, {3.5f, 1.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "hold " << c.hold << ", raise " << c.raise << ", masked " << c.masked);
    Animator& a = animated("layers", "Layered");
    a.setLayerWeight(1, c.hold);
    a.setLayerWeight(2, c.raise);
    a.setLayerWeight(3, c.masked);
    run(0.5);
    testing::expectNear(bone(a), c.bone);
    testing::expectNear(bone(a, "Other"), c.other);
    destroy(a.object());
  }
}

TEST_F(Layers, TheBaseLayerAlwaysCountsFullyAndWeightsStayWithinZeroAndOne) {
  Animator& a = animated("layers");
  a.setLayerWeight(0, 0.2f);
  a.setLayerWeight(1, 2);
  a.setLayerWeight(2, -1);
  EXPECT_EQ(a.getLayerWeight(0), 1);
  EXPECT_EQ(a.getLayerWeight(1), 1);
  EXPECT_EQ(a.getLayerWeight(2), 0);
  run(0.5);
  testing::expectNear(bone(a), {5, 0, 0});
}

TEST_F(Layers, ACrossFadeBlendsThePosesOfBothStates) {
  Animator& a = animated("layers");
  a.crossFade("Hold", 1.0f, 0);
  run(0.5);  // Slide at x 0.5, Hold at x 5, half way through
  testing::expectNear(bone(a), {2.75f, 0, 0});
  run(0.6);
  testing::expectNear(bone(a), {5, 0, 0});
}

TEST_F(Layers, BlendingIntoAStateThatLeavesABoneAloneEasesItToItsRestPose) {
  Animator& a = animated("layers");
  a.object().findChild("Bone")->transform().setLocalPosition({0, 0, 4});
  a.crossFade("Still", 1.0f, 0);
  run(0.5);  // Slide at x 0.5 and the rest pose, half each
  testing::expectNear(bone(a), {0.25f, 0, 2});
}

TEST_F(Layers, BonesNoLayerMovesKeepTheirRestPose) {
  Animator& a = animated("layers");
  a.object().findChild("Other")->transform().setLocalPosition({0, 4, 0});
  a.rebind();
  a.setLayerWeight(3, 1);
  run(0.5);
  testing::expectNear(bone(a, "Other"), {7, 0, 0});
  a.setLayerWeight(3, 0);
  run(0.1);
  testing::expectNear(bone(a, "Other"), {0, 4, 0});
}

// Characters of one rig share a rest pose only where theirs are equal, bone
// for bone: each still eases back to its own, wherever it stands.
TEST_F(Layers, EachCharacterKeepsItsOwnRestPose) {
  Animator& a = animated("layers", "First");
  Animator& b = animated("layers", "Second");
  Animator& c = animated("layers", "Third");
  b.transform().setPosition({5, 0, 0});
  c.transform().setPosition({0, 0, 5});
  c.object().findChild("Other")->transform().setLocalPosition({0, 4, 0});
  for (Animator* x : {&a, &b, &c}) x->setLayerWeight(3, 1);
  run(0.5);
  for (Animator* x : {&a, &b, &c}) {
    testing::expectNear(bone(*x, "Other"), {7, 0, 0});
    x->setLayerWeight(3, 0);
  }
  run(0.1);
  testing::expectNear(bone(a, "Other"), {0, 3, 0});
  testing::expectNear(bone(b, "Other"), {0, 3, 0});
  testing::expectNear(bone(c, "Other"), {0, 4, 0});
  testing::expectNear(b.transform().position(), {5, 0, 0});
  testing::expectNear(c.transform().position(), {0, 0, 5});
  // A new controller puts the bones back where each character's were.
  a.setLayerWeight(3, 1);
  c.setLayerWeight(3, 1);
  run(0.1);
  ASSERT_TRUE(a.setController("loops"));
  ASSERT_TRUE(c.setController("loops"));
  run(0.1);
  testing::expectNear(bone(a, "Other"), {0, 3, 0});
  testing::expectNear(bone(c, "Other"), {0, 4, 0});
}

}  // namespace
}  // namespace sea
