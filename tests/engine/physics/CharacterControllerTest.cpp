// The character controller: steps up to its step offset, slopes up to its
// slope limit, the sides it reports touching, and triggers seeing it.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestSupport.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

using testing::ContactProbe;

constexpr float kSkin = 0.08f;
constexpr float kStandingY = 1 + kSkin;  // a 2-unit capsule on the ground at 0

class Walker : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ground(0);
    walker = &testing::objectAt("Walker", {-2, kStandingY, 0});
    cc = &walker->addComponent<CharacterController>();
    cc->skinWidth = kSkin;
  }
  // Moves at `velocity` (with a little gravity) every frame for `seconds`.
  CollisionFlags walk(Vec3 velocity, float seconds) {
    CollisionFlags last = CollisionFlags::None;
    const float dt = float(engine->config().frameTime);
    for (int i = 0; i < int(seconds / dt); ++i) {
      last = cc->move((velocity + Vec3{0, -2, 0}) * dt);
      engine->frame();
    }
    return last;
  }
  Vec3 at() const { return walker->transform().position(); }

  testing::TestEngine engine;
  SceneObject* walker = nullptr;
  CharacterController* cc = nullptr;
};

struct StepCase {
  const char* name;
  float height;
  bool climbs;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Steps : public Walker, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, ClimbsStepsUpToTheStepOffsetOnly) {
  // A block from x = 0 to x = 4.
  SceneObject& block = testing::objectAt("Block", {2, GetParam().height / 2, 0});
  testing::addBox(block, {4, GetParam().height, 4});
  cc->stepOffset = 0.3f;
  const CollisionFlags last = walk({2, 0, 0}, 2);
  if (GetParam().climbs) {
    EXPECT_NEAR(at().x, 2, 0.05f);
    EXPECT_NEAR(at().y, kStandingY + GetParam().height, 0.03f);
    EXPECT_TRUE(cc->isGrounded());
  } else {
    EXPECT_LT(at().x, -0.45f);  // against the block's edge, about the skin width off it
    EXPECT_GT(at().x, -0.65f);
    EXPECT_NEAR(at().y, kStandingY, 0.03f);
    EXPECT_TRUE(has(last, CollisionFlags::Sides));
    EXPECT_TRUE(has(last, CollisionFlags::Below));
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, Steps,
                         ::testing::Values(StepCase{"Low", 0.2f, true}, StepCase{"JustBelowTheOffset", 0.28f, true},
                                           StepCase{"High", 0.5f, false}),
                         testing::NamedByPrint());

struct SlopeCase {
  const char* name;
  float degrees;
  float slopeLimit;
  bool climbs;
};
void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name; }

class Slopes : public Walker, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, ClimbsSlopesUpToTheSlopeLimitOnly) {
  // A ramp surface rising along +x from the origin, six units long.
  const float rise = 6 * std::tan(GetParam().degrees * kDeg2Rad);
  SceneObject& ramp = testing::objectAt("Ramp", {0, 0, 0});
  ramp.addComponent<MeshCollider>().setMesh({{0, 0, -3}, {0, 0, 3}, {6, rise, 3}, {6, rise, -3}}, {0, 1, 2, 0, 2, 3});
  cc->slopeLimit = GetParam().slopeLimit;
  walk({1.5f, 0, 0}, 3);  // reaches x = 2.5 on the flat
  if (GetParam().climbs) {
    const float angle = GetParam().degrees * kDeg2Rad;
    EXPECT_GT(at().x, 2);
    // Standing on the slope: the ramp's height there, plus the capsule's end resting on it.
    EXPECT_NEAR(at().y - kStandingY, at().x * std::tan(angle) + cc->radius * (1 / std::cos(angle) - 1), 0.1f);
    EXPECT_TRUE(cc->isGrounded());
  } else {
    EXPECT_LT(at().x, 0.3f);
    EXPECT_LT(at().y, kStandingY + 0.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, Slopes,
                         ::testing::Values(SlopeCase{"Gentle", 20, 45, true}, SlopeCase{"TooSteep", 60, 45, false},
                                           SlopeCase{"SteepButAllowed", 60, 70, true}),
                         testing::NamedByPrint());

TEST_F(Walker, ReportsTheGroundWallsAndCeilingItTouches) {
  walker->transform().setPosition({-2, 3, 0});
  EXPECT_EQ(cc->move({0, -5, 0}), CollisionFlags::Below);
  EXPECT_NEAR(at().y, kStandingY, 0.01f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->move({0.5f, 0, 0}), CollisionFlags::Below);  // walking on: still on the ground
  EXPECT_FALSE(has(cc->move({0, 1, 0}), CollisionFlags::Below));
  EXPECT_FALSE(cc->isGrounded());

  SceneObject& wall = testing::objectAt("Wall", {2, 1, 0});
  testing::addBox(wall, {1, 4, 4});
  walker->transform().setPosition({0, kStandingY, 0});
  EXPECT_TRUE(has(cc->move({3, 0, 0}), CollisionFlags::Sides));
  EXPECT_NEAR(at().x, 1.5f - 0.5f - kSkin, 0.01f);

  SceneObject& roof = testing::objectAt("Roof", {-5, 3.5f, 0});
  testing::addBox(roof, {2, 1, 2});
  walker->transform().setPosition({-5, kStandingY, 0});
  EXPECT_EQ(cc->move({0, 2, 0}), CollisionFlags::Above);
  EXPECT_NEAR(at().y, 3 - 1 - kSkin, 0.01f);
}

TEST_F(Walker, TriggersSeeItWalkIn) {
  SceneObject& zone = testing::objectAt("Zone", {1, 1, 0});
  testing::addBox(zone, {1, 2, 2}, true);
  auto& probe = zone.addComponent<ContactProbe>();
  walk({2, 0, 0}, 1.5f);  // centre at x = 1, inside
  ASSERT_EQ(probe.triggerEnter, 1);
  EXPECT_EQ(probe.calls.front(), "TriggerEnter Walker");
  walk({2, 0, 0}, 1.5f);
  EXPECT_EQ(probe.triggerExit, 1);
}

TEST_F(Walker, VelocityIsWhatTheLastMoveAchieved) {
  walk({3, 0, 0}, 0.5f);
  EXPECT_NEAR(cc->velocity().x, 3, 0.01f);
  EXPECT_NEAR(cc->velocity().y, 0, 0.01f);  // the ground holds it up
}

}  // namespace
}  // namespace sea
