// The ragdoll on the procedural humanoid: bodies and joints on its main
// bones, kinematic and following the pose while alive, falling in one piece
// when switched on, and back on the pose when switched off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestSupport.h"
#include "models/Humanoid.h"
#include "kits/survival/Ragdoll.h"
#include "platform/render.h"
#include "platform/scenes.h"

namespace sea {
namespace {

class HumanoidRagdoll : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};
  SceneObject& ground = testing::ground(0);
  SceneObject& figure = createObject("Figure");
  SkinnedMeshRenderer& skin = figure.addComponent<SkinnedMeshRenderer>();
  Ragdoll* ragdoll = nullptr;

  void SetUp() override {
    std::string why;
    skin.sharedMesh = Meshes::find("procedural:humanoid", why);
    figure.setActive(false);  // as a scene file makes it: the fields are set before it wakes
    ragdoll = &figure.addComponent<Ragdoll>();
    ragdoll->m_Character = &skin;
    figure.setActive(true);
    testing::steps(engine, 2);
  }
  Transform& bone(std::string_view name) {
    for (auto& b : skin.bones)
      if (b->object().name() == name) return *b;
    throw std::runtime_error("no bone " + std::string(name));
  }
  // Each jointed bone with its distance from the bone it hangs from, at rest.
  struct Link {
    Transform* bone;
    Transform* parent;
    float rest;
  };
  std::vector<Link> links() {
    std::vector<Link> out;
    for (auto& rb : ragdoll->m_Bones)
      if (auto* joint = rb->object().getComponent<CharacterJoint>()) {
        Transform& parent = joint->connectedBody->transform();
        out.push_back({&rb->transform(), &parent, (rb->transform().position() - parent.position()).length()});
      }
    return out;
  }
};

TEST_F(HumanoidRagdoll, TheMainBonesAreKinematicBodiesJoinedToTheBoneAbove) {
  ASSERT_EQ(ragdoll->m_Bones.size(), 11u);
  int joints = 0;
  for (auto& rb : ragdoll->m_Bones) {
    EXPECT_TRUE(rb->isKinematic) << rb->object().name();
    if (auto* joint = rb->object().getComponent<CharacterJoint>()) {
      ++joints;
      EXPECT_TRUE(joint->isConnected()) << rb->object().name();
    }
  }
  EXPECT_EQ(joints, 10) << "every body but the hips hangs from another";
  EXPECT_EQ(bone("LeftLowerArm").object().getComponent<CharacterJoint>()->connectedBody.get(),
            bone("LeftUpperArm").object().getComponent<Rigidbody>());
}

TEST_F(HumanoidRagdoll, SwitchedOnItFallsAndTheLimbsStayOnTheirParents) {
  const std::vector<Link> rest = links();
  const float hipsHeight = bone("Hips").position().y;
  ragdoll->Enable();
  float worst = 0;
  for (int i = 0; i < 150; ++i) {
    testing::steps(engine, 1);
    for (const Link& l : rest)
      worst = std::max(worst, std::abs((l.bone->position() - l.parent->position()).length() - l.rest));
  }
  EXPECT_LT(bone("Hips").position().y, hipsHeight - 0.4f) << "collapsed under gravity";
  EXPECT_GT(bone("Head").position().y, 0) << "lies on the ground, not through it";
  EXPECT_LT(worst, 0.05f) << "no limb came off its parent";
  EXPECT_TRUE(std::isfinite(bone("LeftLowerLeg").position().x));
}

TEST_F(HumanoidRagdoll, SwitchedOffItIsBackOnThePoseAndFollowsItAgain) {
  const Vec3 handAtRest = bone("RightLowerArm").position();
  ragdoll->Enable();
  testing::steps(engine, 60);
  ASSERT_GT((bone("RightLowerArm").position() - handAtRest).length(), 0.2f);
  ragdoll->Disable();
  testing::steps(engine, 30);
  EXPECT_LT((bone("RightLowerArm").position() - handAtRest).length(), 1e-4f) << "held by the pose, not falling";
  for (auto& rb : ragdoll->m_Bones) EXPECT_TRUE(rb->isKinematic);

  // The animation turns the shoulder: the arm's bodies go with it.
  bone("RightUpperArm").setLocalEulerAngles({0, 0, 90});
  testing::steps(engine, 1);
  Rigidbody& forearm = *bone("RightLowerArm").object().getComponent<Rigidbody>();
  EXPECT_LT((forearm.position() - bone("RightLowerArm").position()).length(), 1e-4f);
  EXPECT_GT((forearm.position() - handAtRest).length(), 0.2f);

  // And it falls again the next time.
  ragdoll->Enable();
  testing::steps(engine, 60);
  EXPECT_LT(bone("Hips").position().y, 0.6f);
}

}  // namespace
}  // namespace sea
