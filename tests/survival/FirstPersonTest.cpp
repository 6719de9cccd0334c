// The first-person player on its capsule: walking and running on stamina,
// jumping and landing (hard landings hurt), crouching, looking; sleeping in
// a bag makes it the respawn place; the time of day turns the sun.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/input/InputService.h"
#include "kits/survival/FirstPersonController.h"
#include "kits/survival/PlayerSleep.h"
#include "kits/survival/Vitals.h"
#include "kits/survival/Ragdoll.h"
#include "platform/scenes.h"
#include "survival/PlayerDeathHandler.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// A player put together from its components on a flat floor, without a scene file. The tests drive
// it through named inputs and read the results from the hub and the transforms.
class OnFoot : public ::testing::Test {
 protected:
  void SetUp() override {
    World& w = engine->world();
    SceneObject& ground = w.create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {400, 1, 400};
    // The player is created switched off and activated once all fields are set, so the controller
    // does not run without its camera.
    SceneObject& player = w.create("Player", nullptr, false);
    player.transform().setPosition({0, 0.05f, 0});
    hub = &player.addComponent<PlayerEventHandler>();
    auto& capsule = player.addComponent<CharacterController>();
    // Half of the height of 1.8 puts the bottom of the capsule at the object's origin, so at().y
    // is the height of the feet.
    capsule.center = {0, 0.9f, 0};
    capsule.height = 1.8f;
    capsule.radius = 0.35f;
    head = &w.create("Head", &player);
    head->transform().setLocalPosition({0, 1.6f, 0});
    body = &player.addComponent<FirstPersonController>();
    body->m_Camera = &head->transform();
    vitals = &player.addComponent<PlayerVitals>();
    root = &player;
    player.setActive(true);
    engine.runFor(0.5);  // settles on the ground
  }
  // An input keeps its value until it is set again, so a short press needs a second call with 0.
  void hold(const char* name, float value) { engine->input().set(name, value); }
  Vec3 at() const { return root->transform().position(); }

  testing::TestEngine engine;
  PlayerEventHandler* hub = nullptr;
  FirstPersonController* body = nullptr;
  PlayerVitals* vitals = nullptr;
  SceneObject* root = nullptr;
  SceneObject* head = nullptr;
};

TEST_F(OnFoot, WalksAtWalkingSpeedAndRunsFasterOnStamina) {
  ASSERT_TRUE(hub->IsGrounded.Get());
  hold("Vertical", 1);
  Vec3 from = at();
  engine.runFor(1);
  // The run lasts one second, so the distance covered equals the speed.
  EXPECT_NEAR(at().z - from.z, 3.5f, 0.15f);
  EXPECT_TRUE(hub->Walk.Active());
  EXPECT_EQ(hub->Stamina.Get(), 100) << "walking costs nothing";

  hold("Run", 1);
  from = at();
  engine.runFor(1);
  EXPECT_NEAR(at().z - from.z, 6.5f, 0.2f);
  EXPECT_TRUE(hub->Run.Active());
  // Running costs 12 stamina a second: one second takes 100 down to 88.
  EXPECT_NEAR(hub->Stamina.Get(), 88, 0.5f);
  hold("Run", 0);
  hold("Vertical", 0);
  engine.runFor(0.5);
  EXPECT_FALSE(hub->Run.Active());
  EXPECT_NEAR(hub->Stamina.Get(), 88, 0.5f) << "a pause before it comes back";
  engine.runFor(1.5);
  EXPECT_GT(hub->Stamina.Get(), 92);
}

TEST_F(OnFoot, RunningStopsWhenStaminaIsSpent) {
  // At 12 a second, 6 stamina last half a second. The run is still on after 0.2 seconds and must
  // be over after 0.7.
  hub->Stamina.Set(6);
  hold("Vertical", 1);
  hold("Run", 1);
  engine.runFor(0.2);
  EXPECT_TRUE(hub->Run.Active());
  engine.runFor(0.5);
  EXPECT_FALSE(hub->Run.Active());
}

TEST_F(OnFoot, JumpsAboutItsJumpHeightAndLandsWithItsSpeed) {
  float landing = -1;
  hub->Land.AddListener([&](float speed) { landing = speed; });
  const float ground = at().y;
  hold("Jump", 1);
  engine.runFor(1.0 / 60);
  hold("Jump", 0);
  EXPECT_TRUE(hub->Jump.Active());
  // The cost of 10 is read after the one frame of the press, before any stamina can come back.
  EXPECT_EQ(hub->Stamina.Get(), 90);
  float top = ground;
  for (int i = 0; i < 60; ++i) {
    engine.runFor(1.0 / 60);
    top = std::max(top, at().y);
  }
  EXPECT_NEAR(top - ground, 1.1f, 0.1f);
  EXPECT_FALSE(hub->Jump.Active());
  // A fall from height h under gravity g ends at the square root of 2gh. With 20 and 1.1 that is
  // about 6.6, well below the 12 at which landings begin to hurt.
  EXPECT_NEAR(landing, std::sqrt(2 * 20 * 1.1f), 0.8f);
  EXPECT_EQ(hub->Health.Get(), 100) << "a jump does not hurt";
}

TEST_F(OnFoot, AHardLandingHurts) {
  // Falling 10 units at a gravity of 20 takes one second and ends at 20 units a second, so two
  // seconds are enough to land.
  root->transform().setPosition({0, 10, 0});
  engine.runFor(2);
  ASSERT_TRUE(hub->IsGrounded.Get());
  // Landing at about 20 units a second: (20 - 12) x 6 = 48, of which 90 % remains.
  EXPECT_NEAR(hub->Health.Get(), 100 - 48 * 0.9f, 4);
}

TEST_F(OnFoot, CrouchesLowerAndSlower) {
  // Crouching is a toggle: one press of a single frame goes down and the next one stands up again,
  // with the button released in between.
  hold("Crouch", 1);
  engine.runFor(1.0 / 60);
  hold("Crouch", 0);
  EXPECT_TRUE(hub->Crouch.Active());
  EXPECT_NEAR(head->transform().localPosition().y, 1.6f - 0.7f, 1e-4f);
  hold("Vertical", 1);
  const Vec3 from = at();
  engine.runFor(1);
  EXPECT_NEAR(at().z - from.z, 1.8f, 0.15f);
  hold("Crouch", 1);
  engine.runFor(1.0 / 60);
  EXPECT_FALSE(hub->Crouch.Active());
  EXPECT_NEAR(head->transform().localPosition().y, 1.6f, 1e-4f);
}

TEST_F(OnFoot, LooksAroundAndPublishesItsLookDirection) {
  hold("Mouse X", 1);
  engine.runFor(45.0 / 60);
  hold("Mouse X", 0);
  engine.runFor(1.0 / 60);
  // The 45 frames turn the player by about 2 degrees each. At 90 degrees it faces along x, which
  // is what the look direction shows.
  EXPECT_NEAR(root->transform().eulerAngles().y, 90, 3);
  EXPECT_NEAR(hub->LookDirection.Get().x, 1, 0.01f);
  hold("Mouse Y", 1);
  engine.runFor(1);
  // Angles are read from 0 to 360, so looking up by 85 degrees appears as 275.
  EXPECT_NEAR(head->transform().localEulerAngles().x, 360 - 85, 0.01f) << "looking up stops at the limit";
  hub->ViewLocked.Set(true);
  hold("Mouse X", 1);
  const float yaw = root->transform().eulerAngles().y;
  engine.runFor(0.2);
  EXPECT_NEAR(root->transform().eulerAngles().y, yaw, 1e-3f);
}

TEST_F(OnFoot, SleepingInABagMakesItTheRespawnPlace) {
  SceneObject& bag = engine->world().create("Bag");
  bag.transform().setPosition({6, 0, 6});
  auto& sleeping = bag.addComponent<SleepingBag>();
  sleeping.m_SleepDuration = 2;
  root->addComponent<PlayerSleep>();
  root->addComponent<PlayerDeathHandler>();
  engine.runFor(0.05);
  sleeping.OnInteract(*hub);
  EXPECT_TRUE(hub->Sleep.Active());
  EXPECT_TRUE(hub->ViewLocked.Get());
  // The wake point lies one unit above the bag, which is at (6, 0, 6).
  EXPECT_EQ(hub->LastSleepPosition.Get(), (Vec3{6, 1, 6}));
  EXPECT_FALSE(hub->StartSleeping.Try(Ref<SleepingBag>(&sleeping))) << "already asleep";
  engine.runFor(2.1);
  EXPECT_FALSE(hub->Sleep.Active());
  EXPECT_FALSE(hub->ViewLocked.Get());

  hub->Health.Set(0);
  // Long enough for the wait between death and respawn. Just x and z are compared, because the
  // player is already falling from the wake point.
  engine.runFor(10.2);
  EXPECT_NEAR(at().x, 6, 0.05f) << "put where the bag's wake point is (and falling from there)";
  EXPECT_NEAR(at().z, 6, 0.05f);
}

TEST_F(OnFoot, ADeathWhileSwitchedOffStillEndsInARespawn) {
  root->addComponent<PlayerDeathHandler>();
  engine.runFor(0.05);
  hub->Health.Set(0);
  engine.runFor(2);
  root->setActive(false);  // back in the boat while dead
  engine.runFor(1);
  root->setActive(true);
  // Longer than the 10.2 seconds that suffice in the test of the sleeping bag, so the respawn is
  // reached even if the wait begins anew when the player is switched on.
  engine.runFor(13.5);
  EXPECT_EQ(hub->Health.Get(), 100);
}

TEST(DayAndNight, TheHourRunsOnAndTheSunTurnsWithIt) {
  testing::TestEngine engine;
  SceneObject& sun = engine->world().create("Sun");
  auto& light = sun.addComponent<Light>();
  auto& day = engine->world().create("Day").addComponent<TimeOfDay>();
  day.m_Sun = &light;
  day.m_DayDuration = 24;  // an hour a second
  day.m_Hour = 6;
  engine.runFor(0.05);
  const Vec3 dawn = sun.transform().forward();
  EXPECT_FALSE(day.IsNight());
  // At an hour a second, six seconds lead from 6 to about 12 o'clock, and the ten after that to
  // about 22.
  engine.runFor(6);
  EXPECT_NEAR(day.m_Hour, 12, 0.1f);
  EXPECT_LT(sun.transform().forward().y, -0.95f) << "at noon it shines straight down";
  EXPECT_GT(light.intensity, 0.95f);
  // A quarter of a day turns the sun by about 90 degrees. The limit is lower because the dawn
  // direction was taken a few frames after 6.
  EXPECT_GT(angle(dawn, sun.transform().forward()), 80);
  engine.runFor(10);
  EXPECT_TRUE(day.IsNight());
  EXPECT_EQ(light.intensity, 0) << "no sun at night";
}

TEST(RagdollTest, BonesFallLimpAndComeBackToTheirPose) {
  testing::TestEngine engine;
  World& w = engine.operator*().world();
  SceneObject& ground = w.create("Ground");
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider>().size = {20, 1, 20};
  SceneObject& body = w.create("Body", nullptr, false);
  SceneObject& arm = w.create("Arm", &body);
  arm.transform().setLocalPosition({0.5f, 1.5f, 0});
  auto& bone = arm.addComponent<Rigidbody>();
  arm.addComponent<BoxCollider>().size = {0.2f, 0.6f, 0.2f};
  auto& ragdoll = body.addComponent<Ragdoll>();
  ragdoll.m_Bones = {&bone};
  body.setActive(true);
  engine.runFor(0.5);
  EXPECT_NEAR(arm.transform().localPosition().y, 1.5f, 1e-4f) << "held by the pose";
  ragdoll.Enable();
  engine.runFor(1);
  // The box is 0.6 high, so even standing upright on the ground its centre would be at 0.3.
  EXPECT_LT(arm.transform().localPosition().y, 0.6f) << "fell to the ground";
  ragdoll.Disable();
  engine.runFor(0.1);
  // Disabling restores the height the bone had before it fell and makes it kinematic again, so
  // physics no longer moves it.
  EXPECT_NEAR(arm.transform().localPosition().y, 1.5f, 1e-4f);
  EXPECT_TRUE(bone.isKinematic);
}

}  // namespace
}  // namespace sea
