// Where animation sits in the frame: after onFrame, timed calls and
// routines, before onLateFrame; and which animators are evaluated at all.
#include <vector>

#include "engine/anim/AnimTest.h"
#include "engine/anim/AnimationService.h"
#include "platform/script.h"

namespace sea {
namespace {

// Steps a test engine through frames and compares what scripts, bone transforms and the animation
// service's count show in between. PoseWatcher samples one bone in both script callbacks, so every
// frame yields a value from before posing and one from after. The other tests change activity,
// cloning or the hierarchy between runs and then read normalised time or bone positions. Time adds
// up over the runs of a test, so an expected value depends on all the runs before it.
class PoseWatcher : public Script {
 public:
  std::vector<float> inFrame, inLateFrame;
  // The object must have a child named Bone whenever a frame runs, since the result of findChild
  // is used directly.
  float boneX() const { return object().findChild("Bone")->transform().localPosition().x; }
  void onFrame() override { inFrame.push_back(boneX()); }
  void onLateFrame() override { inLateFrame.push_back(boneX()); }
  static void describe(TypeInfo<PoseWatcher>&) {}
};
SEA_REGISTER(PoseWatcher);

using FrameOrder = testing::AnimTest;

TEST_F(FrameOrder, BonesArePosedAfterOnFrameAndBeforeOnLateFrame) {
  Animator& a = animated("loops");  // Bone slides 1 unit per second
  auto& watcher = a.object().addComponent<PoseWatcher>();
  engine->frames(3);
  ASSERT_EQ(watcher.inLateFrame.size(), 3u);
  // A frame is 1/60 s, so at k = 1 the late sample is 2/60 while the onFrame sample is still 1/60.
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(watcher.inLateFrame[k], float(k + 1) / 60, 1e-5f);
    EXPECT_NEAR(watcher.inFrame[k], float(k) / 60, 1e-5f);  // last frame's pose
  }
}

TEST_F(FrameOrder, OnlyActiveEnabledAnimatorsAdvance) {
  Animator& a = animated("loops");
  run(0.5);
  a.object().setActive(false);
  run(0.5);
  EXPECT_EQ(engine->anim().animatorCount(), 0u);
  a.object().setActive(true);
  a.setEnabled(false);
  run(0.5);
  a.setEnabled(true);
  run(0.25);
  // 0.5 s before deactivation plus 0.25 s after enabling again. The two half seconds in between
  // add nothing, and neither switch restarts the state.
  EXPECT_NEAR(a.getCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-3f);
  destroy(a.object());
  engine->frame();
  EXPECT_EQ(engine->anim().animatorCount(), 0u);
}

TEST_F(FrameOrder, AClonedAnimatorPlaysOnItsOwn) {
  Animator& a = animated("loops");
  run(0.5);
  SceneObject& copy = instantiate(a.object());
  auto* b = copy.getComponent<Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->controller.name, "loops");
  run(0.25);
  // The copy starts its state from the beginning instead of taking over the 0.5 s already played.
  EXPECT_NEAR(a.getCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-3f);
  EXPECT_NEAR(b->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-3f);
  testing::expectNear(copy.findChild("Bone")->transform().localPosition(), {0.25f, 0, 0});
}

TEST_F(FrameOrder, ADestroyedBoneIsLeftOutUntilTheAnimatorRebinds) {
  Animator& a = animated("loops");
  run(0.1);
  destroy(*a.object().findChild("Bone"));
  run(0.2);
  // A new child of the same name is not picked up by itself: it stays at the origin through the
  // next run and moves only after rebind().
  SceneObject& fresh = createObject("Bone", &a.object());
  run(0.1);
  EXPECT_EQ(fresh.transform().localPosition(), Vec3::zero());
  a.rebind();
  run(0.1);
  EXPECT_GT(fresh.transform().localPosition().x, 0);
}

TEST_F(FrameOrder, DestroyingOtherObjectsLeavesTheBonesPosed) {
  Animator& a = animated("loops");
  Animator& b = animated("loops", "Neighbour");
  run(0.1);
  // Bone moves 1 unit per second, so x 0.2 and then 0.3 show that neither removal stalled or
  // unbound the first animator's bone.
  destroy(*b.object().findChild("Bone"));
  destroy(createObject("Passer-by"));
  run(0.1);
  EXPECT_NEAR(bone(a).x, 0.2f, 1e-3f);
  destroy(b.object());
  run(0.1);
  EXPECT_NEAR(bone(a).x, 0.3f, 1e-3f);
}

}  // namespace
}  // namespace sea
