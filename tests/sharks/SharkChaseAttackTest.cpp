// The chasing shark: its four steering inputs and the bite, read from a shark
// held in place, and a free shark that swims to its target and bites.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "kits/shark/SharkController.h"
#include "sharks/SharkChaseAttackScript.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Counts the physics steps its object is given.
class PhysicsStepCounter : public Script {
 public:
  int steps = 0;
  void onPhysicsStep() override { ++steps; }
  static void describe(TypeInfo<PhysicsStepCounter>&) {}
};
SEA_REGISTER(PhysicsStepCounter);

struct Chase {
  SharkController& shark;
  SceneObject& target;
  PhysicsStepCounter& steps;
};

// A shark at the origin with the given rotation; a kinematic body holds it
// there so that every step reads the same pose.
Chase spawnChase(Engine& engine, Vec3 targetAt, Vec3 sharkEuler = {}, bool heldInPlace = true) {
  SceneObject& obj = engine.world().create("Shark");
  obj.transform().setEulerAngles(sharkEuler);
  Rigidbody& body = obj.addComponent<Rigidbody>();
  body.mass = 200;
  body.isKinematic = heldInPlace;
  CapsuleCollider& hull = obj.addComponent<CapsuleCollider>();
  hull.direction = 2;
  hull.radius = 0.4f;
  hull.height = 3;
  SharkController& shark = obj.addComponent<SharkController>();
  SceneObject& target = engine.world().create("Target");
  target.transform().setPosition(targetAt);
  obj.addComponent<SharkChaseAttackScript>().chaseTarget = &target;
  return {shark, target, obj.addComponent<PhysicsStepCounter>()};
}

TEST(SharkChase, InputsFollowTheTargetAndItBitesEveryStepWithinTheRootOfTen) {
  struct Case {
    Vec3 target;
    float forward, turn, upDown;
    bool bites;
  };
  const Case cases[] = {
      {{0, 0, 2}, 0.4f, 0, 0, true},     // dead ahead, close
      {{3, 0, 0}, 0.9f, 1, 0, true},     // to the right, 3 units: still below forward 1
      {{1, 3, 0}, 1, 0.316228f, 0.948683f, false},  // squared distance exactly 10: no bite
      {{0, -4, 0}, 1.6f, 0, -1, false},  // below
      {{-6, 0, -8}, 2, -0.6f, 0, false}, // far behind on the left: full dash
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "target " << c.target.x << " " << c.target.y << " " << c.target.z);
    testing::TestEngine engine;
    Chase chase = spawnChase(*engine, c.target);
    engine.runFor(0.5);
    ASSERT_GT(chase.steps.steps, 0);
    EXPECT_NEAR(chase.shark.forward(), c.forward, 1e-5f);
    EXPECT_NEAR(chase.shark.turn(), c.turn, 1e-5f);
    EXPECT_NEAR(chase.shark.upDown(), c.upDown, 1e-5f);
    EXPECT_NEAR(chase.shark.roll(), 0, 1e-5f);
    EXPECT_EQ(chase.shark.biteCount(), c.bites ? chase.steps.steps : 0);
  }
}

TEST(SharkChase, RollBringsTheSharkBackUpright) {
  struct Case {
    float rollDegrees;
    float roll;  // the input after a step; the controller clamps it to -1 … 1
  };
  const float kept = 0.25f;
  const Case cases[] = {
      {30, -0.5f},   // right side raised: roll it down
      {-30, 0.5f},   // right side lowered: roll it up
      {160, -1},     // upside down, right side up: sin 160° − 2, clamped
      {200, kept},   // upside down, right side down: the input is left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rollDegrees);
    testing::TestEngine engine;
    Chase chase = spawnChase(*engine, {0, 0, 10}, {0, 0, c.rollDegrees});
    chase.shark.setRoll(kept);
    engine.runFor(0.1);
    EXPECT_NEAR(chase.shark.roll(), c.roll, 1e-5f);
  }
}

TEST(SharkChase, AFreeSharkSwimsToItsTargetAndBites) {
  testing::TestEngine engine;
  Chase chase = spawnChase(*engine, {12, 0, 12}, {}, false);
  engine.runFor(10);
  EXPECT_LT(distance(chase.shark.transform().position(), chase.target.transform().position()), 3.17f);
  EXPECT_GT(chase.shark.biteCount(), 0);
}

}  // namespace
}  // namespace sea
