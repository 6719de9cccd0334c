// Trigger phases: one Enter, Stays, one Exit for a ball crossing a zone, on
// both sides; exactly one Exit when either side leaves the world while
// inside; the body's own object hearing its child colliders; kinematic and
// static movers.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/scenes.h"
#include "support/CaseNames.h"

namespace sea {
namespace {

using testing::ContactProbe;
using testing::countOf;

// A ball flying along +x at 5 units/s through a 2×2×2 trigger zone at the origin.
class TriggerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    zone = &testing::objectAt("Zone", {0, 0, 0});
    testing::addBox(*zone, {2, 2, 2}, true);
    zoneProbe = &zone->addComponent<ContactProbe>();
    zoneProbe->journal = &journal;
    ball = &testing::objectAt("Ball", {-3, 0, 0});
    testing::addSphere(*ball, 0.5f);
    testing::addBody(*ball, false).setVelocity({5, 0, 0});
    ballProbe = &ball->addComponent<ContactProbe>();
    ballProbe->journal = &journal;
  }
  void steps(int n) { testing::steps(engine, n); }

  testing::TestEngine engine;
  std::vector<std::string> journal;
  SceneObject* zone = nullptr;
  SceneObject* ball = nullptr;
  ContactProbe* zoneProbe = nullptr;
  ContactProbe* ballProbe = nullptr;
};

TEST_F(TriggerScene, CrossingGivesOneEnterThenStaysThenOneExitOnBothSides) {
  steps(80);  // 8 units: in at about x = -1.5, out at about x = 1.5
  for (ContactProbe* probe : {zoneProbe, ballProbe}) {
    const std::string other = probe == zoneProbe ? "Ball" : "Zone";
    ASSERT_GE(probe->calls.size(), 3u);
    EXPECT_EQ(probe->calls.front(), "TriggerEnter " + other);
    EXPECT_EQ(probe->calls.back(), "TriggerExit " + other);
    EXPECT_EQ(probe->triggerEnter, 1);
    EXPECT_EQ(probe->triggerExit, 1);
    EXPECT_EQ(probe->triggerStay, int(probe->calls.size()) - 2);
    EXPECT_NEAR(probe->triggerStay, 29, 2);  // about 3 units inside at 0.1 per step
    EXPECT_EQ(probe->collisionEnter, 0);
  }
}

// A capsule swimming through a large turned trigger box, as a shark through
// the sea's water volume: deep inside most of the way, its pair is told
// without a penetration search, and the phases are the same as at the edges.
TEST(LargeTrigger, ASwimmerDeepInsideStaysEveryStepAndLeavesOnce) {
  testing::TestEngine engine;
  SceneObject& water = testing::objectAt("Water", {0, -5, 0});
  water.transform().setLocalEulerAngles({0, 30, 0});
  testing::addBox(water, {20, 10, 20}, true);
  ContactProbe& waterProbe = water.addComponent<ContactProbe>();
  SceneObject& shark = testing::objectAt("Shark", {-16, -5, 0});
  auto& capsule = shark.addComponent<CapsuleCollider>();
  capsule.direction = 0;
  testing::addBody(shark, false).setVelocity({10, 0, 0});
  ContactProbe& sharkProbe = shark.addComponent<ContactProbe>();
  testing::steps(engine, 320);  // 64 units at 0.2 a step, from well before the box to well past it
  for (ContactProbe* probe : {&waterProbe, &sharkProbe}) {
    EXPECT_EQ(probe->triggerEnter, 1);
    EXPECT_EQ(probe->triggerExit, 1);
    EXPECT_EQ(probe->triggerStay, int(probe->calls.size()) - 2);
    // The turned box is 20 / cos 30° ≈ 23.1 units across along x; with the
    // capsule's length, 25.1 units touching.
    EXPECT_NEAR(probe->triggerStay, 125, 2);
  }
}

// A body resting with one part through a trigger box's face, as a hunter
// wading at the water's edge: a centimetre in is inside every step, a
// centimetre short is never in, whichever way the box is turned.
TEST(LargeTrigger, ABodyHalfwayThroughAFaceIsInsideAndOneJustShortNever) {
  struct Case {
    float reach;  // how far the capsule's end is past the box's face
    float turned;
    bool inside;
  };
  for (Case c : {Case{0.01f, 0, true}, Case{-0.01f, 0, false}, Case{0.01f, 30, true}, Case{-0.01f, 30, false},
                 Case{1.0f, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.reach) + " past the face, box turned " + std::to_string(c.turned));
    testing::TestEngine engine;
    SceneObject& water = testing::objectAt("Water", {0, 0, 0});
    testing::addBox(water, {20, 10, 20}, true);
    water.transform().setLocalEulerAngles({c.turned, 0, 0});
    ContactProbe& waterProbe = water.addComponent<ContactProbe>();
    // The box's top face, a 2-unit upright capsule with its lower end `reach` below it.
    const Vec3 up = water.transform().up();
    SceneObject& wader = testing::objectAt("Wader", up * (5 + 1 - c.reach));
    wader.transform().setRotation(water.transform().rotation());
    wader.addComponent<CapsuleCollider>();
    testing::addBody(wader, false);
    testing::steps(engine, 10);
    EXPECT_EQ(waterProbe.triggerEnter, c.inside ? 1 : 0);
    EXPECT_EQ(waterProbe.triggerStay, c.inside ? 9 : 0);
  }
}

struct LeaveCase {
  const char* name;
  std::function<void(SceneObject& ball, SceneObject& zone)> leave;
  int zoneExits, ballExits;  // two steps later
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingInside : public TriggerScene, public ::testing::WithParamInterface<LeaveCase> {};

// Every Enter gets its one Exit on the side that can still take calls; an
// object that is inactive or destroyed hears nothing more.
TEST_P(LeavingInside, EndsThePairOnceWithOneExit) {
  steps(25);  // ball centre at x = -0.5: inside
  ball->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
  ASSERT_EQ(countOf(journal, "Zone: TriggerEnter Ball"), 1);
  ASSERT_EQ(countOf(journal, "Ball: TriggerEnter Zone"), 1);

  GetParam().leave(*ball, *zone);
  steps(2);
  EXPECT_EQ(countOf(journal, "Zone: TriggerExit Ball"), GetParam().zoneExits);
  EXPECT_EQ(countOf(journal, "Ball: TriggerExit Zone"), GetParam().ballExits);

  const size_t settled = journal.size();
  steps(10);
  std::vector<std::string> later(journal.begin() + long(settled), journal.end());
  for (const std::string& call : later) EXPECT_EQ(call.find("Trigger"), std::string::npos) << call;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LeavingInside,
    ::testing::Values(
        LeaveCase{"BallDeactivated", [](SceneObject& b, SceneObject&) { b.setActive(false); }, 1, 0},
        LeaveCase{"BallDestroyed", [](SceneObject& b, SceneObject&) { destroy(b); }, 1, 0},
        LeaveCase{"BallColliderDisabled",
                  [](SceneObject& b, SceneObject&) { b.getComponent<SphereCollider>()->setEnabled(false); }, 1, 1},
        // Without its body the ball is static, and two static colliders never meet.
        LeaveCase{"BallBodyDestroyed", [](SceneObject& b, SceneObject&) { destroy(*b.getComponent<Rigidbody>()); },
                  1, 1},
        LeaveCase{"ZoneDeactivated", [](SceneObject&, SceneObject& z) { z.setActive(false); }, 0, 1},
        LeaveCase{"ZoneDestroyed", [](SceneObject&, SceneObject& z) { destroy(z); }, 0, 1},
        LeaveCase{"ZoneColliderDisabled",
                  [](SceneObject&, SceneObject& z) { z.getComponent<BoxCollider>()->setEnabled(false); }, 1, 1}),
    testing::NamedByPrint());

TEST_F(TriggerScene, DeactivationDeliversTheExitAtOnceAndReactivationEntersAgain) {
  steps(25);
  ball->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
  ball->setActive(false);
  EXPECT_EQ(countOf(journal, "Zone: TriggerExit Ball"), 1);  // before any further step
  ball->setActive(true);
  steps(2);
  EXPECT_EQ(countOf(journal, "Zone: TriggerEnter Ball"), 2);
  EXPECT_EQ(countOf(journal, "Ball: TriggerEnter Zone"), 2);
  EXPECT_EQ(countOf(journal, "Zone: TriggerExit Ball"), 1);
}

TEST_F(TriggerScene, ZoneSwitchingItsColliderOffInsideItsEnterStillPairsEveryCall) {
  zoneProbe->whenTriggerEntered = [this](Collider&) { zone->getComponent<BoxCollider>()->setEnabled(false); };
  steps(40);
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone: TriggerEnter Ball", "Ball: TriggerEnter Zone",
                                               "Zone: TriggerExit Ball", "Ball: TriggerExit Zone"}));
}

TEST(TriggerPhases, AColliderSwitchedOffBeforeItsEnterIsDeliveredGetsNoCallsAtAll) {
  testing::TestEngine engine;
  std::vector<std::string> journal;
  SceneObject& zone = testing::objectAt("Zone", {0, 0, 0});
  testing::addBox(zone, {2, 2, 2}, true);
  auto& zoneProbe = zone.addComponent<ContactProbe>();
  zoneProbe.journal = &journal;
  std::vector<SceneObject*> balls;
  for (auto [name, z] : {std::pair{"First", -0.6f}, std::pair{"Second", 0.6f}}) {
    SceneObject& ball = testing::objectAt(name, {-3, 0, z});
    testing::addSphere(ball, 0.5f);
    testing::addBody(ball, false).setVelocity({5, 0, 0});
    ball.addComponent<ContactProbe>().journal = &journal;
    balls.push_back(&ball);
  }
  // Both arrive in the same step; the first one's Enter switches the second off.
  zoneProbe.whenTriggerEntered = [&](Collider& other) {
    if (&other.object() == balls[0]) balls[1]->setActive(false);
  };
  testing::steps(engine, 20);
  EXPECT_EQ(countOf(journal, "Zone: TriggerEnter First"), 1);
  EXPECT_EQ(countOf(journal, "First: TriggerEnter Zone"), 1);
  for (const std::string& call : journal) EXPECT_EQ(call.find("Second"), std::string::npos) << call;
}

TEST(TriggerPhases, ATriggerRidingOnABodyTravelsWithIt) {
  testing::TestEngine engine;
  SceneObject& buoy = testing::objectAt("Buoy", {0, 0, 0});
  testing::addBox(buoy, {1, 1, 1});
  auto& buoyProbe = buoy.addComponent<ContactProbe>();
  SceneObject& boat = testing::objectAt("Boat", {-4, 0, 0});
  testing::addBody(boat, false).setVelocity({5, 0, 0});
  auto& boatProbe = boat.addComponent<ContactProbe>();
  SceneObject& sensor = testing::objectAt("Sensor", {-4, 3, 0}, &boat);
  testing::addSphere(sensor, 3.2f, true);  // reaches down to the buoy's top
  testing::steps(engine, 10);
  EXPECT_EQ(buoyProbe.triggerEnter, 0);
  testing::steps(engine, 60);  // the boat passes over the buoy and on to x = 3
  ASSERT_FALSE(buoyProbe.calls.empty());
  EXPECT_EQ(buoyProbe.calls.front(), "TriggerEnter Sensor");
  EXPECT_EQ(boatProbe.calls.front(), "TriggerEnter Buoy");
  EXPECT_EQ(buoyProbe.triggerExit, 1);
  EXPECT_NEAR(sensor.transform().position().x, boat.transform().position().x, 1e-5);
}

TEST(TriggerPhases, ScriptsOnTheBodysObjectHearItsChildColliders) {
  testing::TestEngine engine;
  SceneObject& zone = testing::objectAt("Zone", {0, 0, 0});
  testing::addBox(zone, {2, 2, 2}, true);
  SceneObject& boat = testing::objectAt("Boat", {-3, 0, 0});
  testing::addBody(boat, false).setVelocity({5, 0, 0});
  auto& boatProbe = boat.addComponent<ContactProbe>();
  SceneObject& hull = testing::objectAt("Hull", {-3, 0, 0}, &boat);
  testing::addSphere(hull, 0.5f);
  auto& hullProbe = hull.addComponent<ContactProbe>();
  testing::steps(engine, 20);
  EXPECT_EQ(boatProbe.calls.front(), "TriggerEnter Zone");
  EXPECT_EQ(hullProbe.calls.front(), "TriggerEnter Zone");
  EXPECT_EQ(boatProbe.triggerEnter, 1);
  EXPECT_EQ(hull.getComponent<SphereCollider>()->attachedRigidbody(), boat.getComponent<Rigidbody>());
}

TEST(TriggerPhases, KinematicBodyMovedByItsTransformIsSeenWhereItWasPut) {
  testing::TestEngine engine;
  SceneObject& zone = testing::objectAt("Zone", {0, 0, 0});
  testing::addBox(zone, {2, 2, 2}, true);
  auto& zoneProbe = zone.addComponent<ContactProbe>();
  SceneObject& lift = testing::objectAt("Lift", {0, 10, 0});
  testing::addBox(lift, {1, 1, 1});
  testing::addBody(lift).isKinematic = true;
  testing::steps(engine, 5);
  EXPECT_EQ(zoneProbe.triggerEnter, 0);
  lift.transform().setPosition({0, 0, 0});
  testing::steps(engine, 1);
  EXPECT_EQ(zoneProbe.calls, (std::vector<std::string>{"TriggerEnter Lift"}));
  EXPECT_EQ(lift.transform().position(), (Vec3{0, 0, 0}));  // the transform stays the truth
}

TEST(TriggerPhases, TwoStaticCollidersNeverMeet) {
  testing::TestEngine engine;
  SceneObject& zone = testing::objectAt("Zone", {0, 0, 0});
  testing::addBox(zone, {2, 2, 2}, true);
  auto& probe = zone.addComponent<ContactProbe>();
  SceneObject& rock = testing::objectAt("Rock", {0, 0, 0});
  testing::addSphere(rock, 0.5f);
  testing::steps(engine, 3);
  rock.transform().setPosition({0.5f, 0, 0});
  testing::steps(engine, 3);
  EXPECT_TRUE(probe.calls.empty());
}

}  // namespace
}  // namespace sea
