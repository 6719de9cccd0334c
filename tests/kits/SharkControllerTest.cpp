// The shark model's controller: steering inputs into swimming on the real
// physics, the swim animation and the bite.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/anim.h"
#include "kits/shark/SharkController.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Steers its shark at `target` every physics step, the way the game's chasing sharks do.
class SharkSteeringProbe : public Script {
 public:
  // Must be set before the first physics step, because the step dereferences it without a check.
  Ref<Transform> target;
  void onPhysicsStep() override {
    auto* shark = getComponent<SharkController>();
    Vec3 n = (target->position() - transform().position()).normalized();
    shark->setForward(1);
    // The dot product with the right vector is 0 for a target dead ahead and 1 for one square to
    // the right, so the turn eases off as the nose comes round. For the target (20, 0, 0) the
    // first step gives a turn of 1 and no up or down.
    shark->setTurn(dot(n, transform().right()));
    shark->setUpDown(dot(n, transform().up()));
    // right().y is above zero when the right side is tilted up. Feeding back its negative rolls
    // the shark towards level, and the input fades to 0 there.
    shark->setRoll(-transform().right().y);
  }
  static void describe(TypeInfo<SharkSteeringProbe>& t) { t.field("target", &SharkSteeringProbe::target); }
};
SEA_REGISTER(SharkSteeringProbe);

// A shark at the origin facing world forward, its body with gravity on.
SharkController& spawnShark(Engine& engine) {
  SceneObject& obj = engine.world().create("Shark");
  obj.addComponent<Rigidbody>().mass = 200;
  CapsuleCollider& body = obj.addComponent<CapsuleCollider>();
  body.direction = 2;
  body.radius = 0.4f;
  body.height = 3;
  return obj.addComponent<SharkController>();
}

Vec3 velocityOf(const SharkController& s) { return s.getComponent<Rigidbody>()->velocity(); }

TEST(SharkKit, SteeredAtATargetItTurnsAndSwimsThere) {
  // Right, left, above and below, but none straight behind: there the turn and up-down inputs
  // would both be 0 and the probe would not steer.
  const Vec3 targets[] = {{20, 0, 0}, {-20, 0, 0}, {0, 10, 12}, {-8, -10, 6}};
  for (Vec3 at : targets) {
    SCOPED_TRACE(::testing::Message() << "target " << at.x << " " << at.y << " " << at.z);
    testing::TestEngine engine;
    SharkController& shark = spawnShark(*engine);
    SceneObject& target = engine->world().create("Target");
    target.transform().setPosition(at);
    shark.object().addComponent<SharkSteeringProbe>().target = &target.transform();
    float start = distance(shark.transform().position(), at);
    engine.runFor(3);
    Vec3 toTarget = at - shark.transform().position();
    EXPECT_LT(angle(shark.transform().forward(), toTarget), 10);
    // Being at least 3 units closer rules out a shark that only turns on the spot: from 20 away it
    // must get under 17.
    EXPECT_LT(toTarget.length(), start - 3);
    // A limit of 0.15 on this component allows a lean of just under 9 degrees.
    EXPECT_LT(std::fabs(shark.transform().right().y), 0.15f) << "kept near level by the roll input";
  }
}

TEST(SharkKit, TheForwardInputSetsTheSpeedAlongTheNose) {
  struct Case {
    float input, speedInSwimSpeeds;
  };
  // The speed follows the input up to twice the swim speed, so 5 gives the same as 2, and a
  // negative input swims backwards.
  for (Case c : {Case{0, 0}, Case{0.5f, 0.5f}, Case{1, 1}, Case{2, 2}, Case{5, 2}, Case{-1, -1}}) {
    SCOPED_TRACE(c.input);
    testing::TestEngine engine;
    SharkController& shark = spawnShark(*engine);
    shark.setForward(c.input);
    engine.runFor(5);
    Vec3 v = velocityOf(shark);
    // Projecting on the nose keeps the sign, so swimming backwards reads as negative, which a
    // plain length would hide.
    EXPECT_NEAR(dot(v, shark.transform().forward()), c.speedInSwimSpeeds * shark.swimSpeed, 0.02f);
    EXPECT_NEAR(shark.transform().position().y, 0, 0.02f) << "held up against gravity";
    // The shark starts facing along z and is never turned, so x and y are the directions across
    // its nose.
    EXPECT_LT(std::fabs(v.x) + std::fabs(v.y), 0.01f) << "no drift across the nose";
  }
}

TEST(SharkKit, TheTurnInputTurnsAtTheTurnRate) {
  struct Case {
    float turn, degreesPerSecond;  // clockwise seen from above
  };
  // Inputs scale the rate of 90 degrees per second and are limited to one either way: -0.5 gives
  // -45, and -3 gives no more than -90.
  for (Case c : {Case{1, 90}, Case{-0.5f, -45}, Case{-3, -90}}) {
    SCOPED_TRACE(c.turn);
    testing::TestEngine engine;
    SharkController& shark = spawnShark(*engine);
    shark.setTurn(c.turn);
    engine.runFor(2);  // the turning has caught up with the input
    auto heading = [&] { return std::atan2(shark.transform().forward().x, shark.transform().forward().z) * kRad2Deg; };
    // Two seconds of turning can bring the heading near 180, where atan2 jumps to -180, so the
    // difference below has to go through deltaAngle. Over half a second a full turn input should
    // give 45 degrees.
    float before = heading();
    engine.runFor(0.5);
    EXPECT_NEAR(deltaAngle(before, heading()), c.degreesPerSecond * 0.5f, 1);
  }
}

TEST(SharkKit, BitesAreCountedAndLastTheirDuration) {
  testing::TestEngine engine;
  SharkController& shark = spawnShark(*engine);
  EXPECT_FALSE(shark.isBiting());
  shark.bite();
  // A second call during a bite still counts, although the shark is already biting.
  shark.bite();
  EXPECT_EQ(shark.biteCount(), 2);
  EXPECT_TRUE(shark.isBiting());
  // Checks 0.1 s before the end and 0.1 s after it, so the length of a frame cannot decide the
  // result.
  engine.runFor(shark.biteDuration - 0.1);
  EXPECT_TRUE(shark.isBiting());
  engine.runFor(0.2);
  EXPECT_FALSE(shark.isBiting());
}

// Gives the shark an Animator playing tests/fixtures/kits/animators/shark.json.
Animator& animate(SharkController& shark) {
  // Needs an engine opened on the kits fixture, where the controller is found by name. The check
  // is an EXPECT because gtest's ASSERT macros work only in functions returning void.
  Animator& a = shark.object().addComponent<Animator>();
  EXPECT_TRUE(a.setController("shark"));
  return a;
}

TEST(SharkKit, SwimmingShowsInTheSpeedAndSwimParameters) {
  testing::TestEngine engine{testing::fixture("kits")};
  SharkController& shark = spawnShark(*engine);
  Animator* animator = &animate(shark);
  shark.setForward(1);
  engine.runFor(4);
  EXPECT_NEAR(animator->getFloat("Speed"), 1, 0.02f);
  // The parameter name has to match the spelling in the animator controller, so it cannot be
  // corrected here alone.
  EXPECT_TRUE(animator->getBool("isSwiming"));
  shark.setForward(0);
  engine.runFor(4);
  EXPECT_NEAR(animator->getFloat("Speed"), 0, 0.02f);
  EXPECT_FALSE(animator->getBool("isSwiming"));
}

TEST(SharkKit, ToldToBiteEveryFrameItBitesOnceABiteDuration) {
  struct Case {
    int framesCalling, bitesPlayed;
  };
  // Bites start at 0, 0.6 and 1.2 s; each plays for 0.5 s.
  for (Case c : {Case{20, 1}, Case{90, 3}}) {
    SCOPED_TRACE(c.framesCalling);
    testing::TestEngine fresh{testing::fixture("kits")};
    SharkController& s = spawnShark(*fresh);
    Animator& a = animate(s);
    int played = 0;
    bool was = false;
    for (int frame = 0; frame < 90; ++frame) {
      if (frame < c.framesCalling) s.bite();
      fresh->frame();
      bool now = a.getCurrentAnimatorStateInfo(0).isName("Bite");
      // Counts only the frame in which the Bite state is entered, so a bite spanning many frames
      // adds one. This works because 0.5 s of play every 0.6 s leaves a gap outside the state
      // between two bites.
      played += now && !was;
      was = now;
    }
    EXPECT_EQ(played, c.bitesPlayed);
    // The count goes up with each call, not with each bite shown: 90 calls give 90, though only 3
    // bites play.
    EXPECT_EQ(s.biteCount(), c.framesCalling);
  }
}

}  // namespace
}  // namespace sea
