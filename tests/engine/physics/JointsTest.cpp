// Character joints: a jointed body hangs at its anchor within its limits
// where a free one falls away, the joint goes when either side goes (and
// comes back with it), and a jointed run repeats exactly.
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/scenes.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

constexpr Vec3 kPivot{0, 9.5f, 0};  // where the two bodies of a pair meet

// A kinematic post at (0, 10, 0) and a dynamic weight hanging 1 unit below
// it, joined at the point between them unless `jointed` is false.
struct HangingPair {
  SceneObject& post = testing::objectAt("Post", {0, 10, 0});
  SceneObject& weight = testing::objectAt("Weight", {0, 9, 0});
  Rigidbody& postBody = testing::addBody(post);
  Rigidbody& weightBody = testing::addBody(weight);
  CharacterJoint* joint = nullptr;

  explicit HangingPair(bool jointed, bool hinge = false) {
    testing::addBox(post, {0.4f, 0.4f, 0.4f});
    testing::addBox(weight, {0.3f, 0.6f, 0.3f});
    postBody.isKinematic = true;
    if (!jointed) return;
    joint = &weight.addComponent<CharacterJoint>();
    joint->connectedBody = &postBody;
    joint->anchor = {0, 0.5f, 0};
    joint->hinge = hinge;
    joint->axis = hinge ? Vec3{0, 0, 1} : Vec3{0, -1, 0};
    joint->swingLimit = 30;
    joint->lowLimit = -30;
    joint->highLimit = 30;
  }
  // Degrees between straight down and the line from the pivot to the weight.
  float swing() const { return angle(weight.transform().position() - kPivot, {0, -1, 0}); }
  float reach() const { return (weight.transform().position() - kPivot).length(); }
};

TEST(Joints, AFreeWeightFallsAwayFromThePost) {
  testing::TestEngine engine;
  HangingPair pair(false);
  testing::steps(engine, 50);
  EXPECT_GT(pair.reach(), 4);
}

struct SwingCase {
  const char* name;
  bool hinge;
  Vec3 push;        // velocity given to the weight once it hangs
  float maxSwing;   // degrees it may get from straight down
  float minSwing;   // degrees it must reach: the push did move it
};
void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.name; }

class JointLimits : public ::testing::TestWithParam<SwingCase> {};

TEST_P(JointLimits, HoldTheWeightAtItsAnchorAndWithinItsSwing) {
  const SwingCase& c = GetParam();
  testing::TestEngine engine;
  HangingPair pair(true, c.hinge);
  testing::steps(engine, 25);
  EXPECT_TRUE(pair.joint->isConnected());
  EXPECT_NEAR(pair.reach(), 0.5f, 0.02f) << "hangs from the pivot under gravity";
  pair.weightBody.setVelocity(c.push);
  float widest = 0, farthest = 0;
  for (int i = 0; i < 100; ++i) {
    testing::steps(engine, 1);
    widest = std::max(widest, pair.swing());
    farthest = std::max(farthest, pair.reach());
  }
  EXPECT_LT(farthest, 0.56f) << "stays on its anchor";
  EXPECT_LE(widest, c.maxSwing);
  EXPECT_GE(widest, c.minSwing);
}

INSTANTIATE_TEST_SUITE_P(Physics, JointLimits,
                         ::testing::Values(SwingCase{"ConeStopsAtItsSwingLimit", false, {6, 0, 0}, 36, 20},
                                           SwingCase{"ConeStopsEveryWay", false, {0, 0, -6}, 36, 20},
                                           SwingCase{"HingeStopsAtItsRange", true, {6, 0, 0}, 36, 20},
                                           SwingCase{"HingeTurnsOnlyAboutItsAxis", true, {0, 0, 6}, 3, 0}),
                         testing::NamedByPrint());

struct RemovalCase {
  const char* name;
  std::function<void(HangingPair&)> remove;
  std::function<void(HangingPair&)> restore;  // null: gone for good
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class JointRemoval : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(JointRemoval, TheWeightFallsFreeWhenEitherSideGoes) {
  testing::TestEngine engine;
  HangingPair pair(true);
  pair.postBody.isKinematic = false;  // both swing: the post falls with the weight unless held
  pair.postBody.useGravity = false;
  testing::steps(engine, 10);
  ASSERT_TRUE(pair.joint->isConnected());
  GetParam().remove(pair);
  testing::steps(engine, 1);
  if (SceneObject* w = findObject("Weight"); w && w->getComponent<CharacterJoint>()) {
    EXPECT_FALSE(pair.joint->isConnected());
  }
  testing::steps(engine, 40);  // the world steps on without the constraint
  if (findObject("Weight")) {
    EXPECT_LT(pair.weight.transform().position().y, 5.8f) << "falls free";
  }
  if (!GetParam().restore) return;
  GetParam().restore(pair);
  testing::steps(engine, 2);
  EXPECT_TRUE(pair.joint->isConnected());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, JointRemoval,
    ::testing::Values(
        RemovalCase{"PostDestroyed", [](HangingPair& p) { destroy(p.post); }, nullptr},
        RemovalCase{"PostBodyDestroyed", [](HangingPair& p) { destroy(p.postBody); }, nullptr},
        RemovalCase{"WeightDestroyed", [](HangingPair& p) { destroy(p.weight); }, nullptr},
        RemovalCase{"PostDeactivated", [](HangingPair& p) { p.post.setActive(false); },
                    [](HangingPair& p) {
                      p.weightBody.isKinematic = true;  // hold it where the joint can take it back
                      p.post.setActive(true);
                    }},
        RemovalCase{"JointDisabled", [](HangingPair& p) { p.joint->setEnabled(false); },
                    [](HangingPair& p) { p.joint->setEnabled(true); }}),
    testing::NamedByPrint());

TEST(Joints, AJointedSwingRepeatsExactly) {
  auto run = [] {
    testing::TestEngine engine;
    HangingPair pair(true);
    testing::steps(engine, 5);
    pair.weightBody.setVelocity({3, 0, 2});
    testing::steps(engine, 60);
    return std::pair{pair.weight.transform().position(), pair.weight.transform().rotation()};
  };
  const auto first = run(), second = run();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

}  // namespace
}  // namespace sea
