// The swimmer's sword: the reach for a sword lying nearby, the pick-up
// played by the controller's "Stand.Pick Up Sword" state, sword mode entered
// with the button and left 3 s after the last sword action, the attack held
// 1 s after the button, and the held-sword layer.
#include <gtest/gtest.h>

#include "SwimmerWorld.h"

namespace sea {
namespace {

// Fixture with a floor in a swimmer world. Tests lay out swords and a swimmer, set buttons with
// `hold`, step frames and read the character's public state, since much of what they check changes
// from one frame to the next.
class Sword : public ::testing::Test {
 protected:
  testing::SwimmerWorld w;
  void SetUp() override { w.block("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
  // Runs frames while `busy` holds, for at most `seconds`.
  template <class F>
  void runWhile(F busy, float seconds) {
    // The deadline is in game time and keeps a condition that never clears from looping forever.
    // Running out of time is no failure in itself, so callers check the state afterwards.
    const float end = Time::time() + seconds;
    while (busy() && Time::time() < end) w.frame();
  }
  // A sword already in the right hand at start.
  Character3rdPerson& armed() {
    // The swimmer comes first because the blade is hung on a bone of its animator. No frame has
    // run yet, so the character's first frame already finds the sword in its hand.
    Character3rdPerson& c = w.swimmer({0, 0, 0});
    SceneObject& blade = w.sword({0, 1, 0});
    blade.transform().setParent(w.animator().getBoneTransform(HumanBone::RightHand), false);
    return c;
  }
};

TEST_F(Sword, OnlyASwordCloserThanOneAndLessThan04ApartInHeightIsInReach) {
  // Both limits are strict. A sword at (0, 0.4, 0.2) is only about 0.45 away, so its height alone
  // rules it out; (0.6, 0.3, 0.6) is 0.9 away and passes both.
  const struct {
    Vec3 at;
    bool reached;
  } cases[] = {{{0, 0, 0.99f}, true}, {{0, 0, 1}, false}, {{0, 0.39f, 0.2f}, true},
               {{0, 0.4f, 0.2f}, false}, {{0, -0.4f, 0.2f}, false}, {{0.6f, 0.3f, 0.6f}, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.at.x << " " << k.at.y << " " << k.at.z);
    // A fresh world for each case, so no sword or held button carries over from the one before.
    testing::SwimmerWorld world;
    world.block("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& blade = world.sword(k.at);
    Character3rdPerson& c = world.swimmer({0, 0, 0});
    // A kinematic body does not fall or get pushed, so offsets as fine as 0.99 against 1 stay
    // exact.
    world.body().isKinematic = true;
    world.frame();
    world.hold("Fire1", 1);
    world.frame();
    EXPECT_EQ(c.pickingUpSword, k.reached);
    EXPECT_EQ(c.sword, k.reached);
    EXPECT_EQ(blade.getComponent<BoxCollider>()->enabled(), !k.reached);
    // The collider is switched off in the frame of the press, but the body's removal is checked
    // one frame later.
    world.frame();
    EXPECT_EQ(blade.getComponent<Rigidbody>() == nullptr, k.reached) << "the body is removed";
    EXPECT_FALSE(c.stance) << "no stance before the sword is in hand";
  }
}

TEST_F(Sword, EverySwordInReachIsTakenOffThePhysicsAndTheLastOneIsPickedUp) {
  // Both swords lie equally far from the character, so nearness cannot decide: the one made later
  // becomes `currentSword`, while both lose their colliders.
  SceneObject& first = w.sword({0.3f, 0.05f, 0.3f});
  SceneObject& second = w.sword({-0.3f, 0.05f, 0.3f});
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frame();
  w.hold("Fire1", 1);
  w.frame();
  EXPECT_EQ(c.currentSword.get(), &second.transform());
  EXPECT_FALSE(first.getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(second.getComponent<BoxCollider>()->enabled());
  EXPECT_NEAR(c.pickupSwordPosition.y, 0, 1e-3f) << "the floor under the sword";
}

// On a ledge over a deeper floor the hand reaches for the ledge, and the
// pick-up keeps the character standing on it.
TEST_F(Sword, OnALedgeTheHandReachesForTheLedgeNotTheFloorBelowIt) {
  w.block("Ledge", {0, 0.3f, 0}, {4, 1, 4});  // its top at 0.8, the floor's at 0
  SceneObject& blade = w.sword({0.3f, 0.85f, 0.5f});
  Character3rdPerson& c = w.swimmer({0, 0.8f, 0});
  // Lets the character settle on the ledge before the reach begins.
  w.frames(10);
  w.hold("Fire1", 1);
  w.frame();
  w.hold("Fire1", 0);
  EXPECT_NEAR(c.pickupSwordPosition.y, 0.8f, 1e-3f);
  runWhile([&] { return c.pickingUpSword; }, 3);
  EXPECT_EQ(&blade.parent()->transform(), c.rightHand.get());
  EXPECT_NEAR(w.self().position().y, 0.8f, 0.05f);
}

TEST_F(Sword, ASwordWithoutBodyOrColliderIsPickedUpAllTheSame) {
  // Made by hand instead of with `w.sword`, so that it has no collider or body to switch off or
  // remove.
  SceneObject& blade = createObject("Sword");
  blade.setTag("Sword");
  blade.transform().setPosition({0.3f, 0.05f, 0.3f});
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frame();
  w.hold("Fire1", 1);
  w.frame();
  EXPECT_TRUE(c.pickingUpSword);
  EXPECT_EQ(c.currentSword.get(), &blade.transform());
}

TEST_F(Sword, ThePickUpPutsTheSwordInTheHandAndEntersSwordMode) {
  SceneObject& blade = w.sword({0.3f, 0.05f, 0.5f});
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frames(10);
  w.hold("Fire1", 1);
  w.frame();
  w.hold("Fire1", 0);
  ASSERT_TRUE(c.pickingUpSword);
  // Waits for the animator to enter the state; the assertion after it tells that apart from
  // running out of time.
  runWhile([&] { return !c.standState.isName("Stand.Pick Up Sword"); }, 1);
  ASSERT_EQ(c.standState.fullPathHash, Character3rdPerson::statePickUpSword);
  EXPECT_EQ(blade.parent(), nullptr) << "the hand first reaches for it";
  runWhile([&] { return blade.parent() == nullptr; }, 2);
  EXPECT_EQ(&blade.parent()->transform(), c.rightHand.get());
  // The whole part of `normalizedTime` counts finished loops, so 1.35 means 0.35 of the way
  // through. The hand must not take the sword before 0.3.
  EXPECT_GE(c.standState.normalizedTime - std::floor(c.standState.normalizedTime), 0.3f);
  runWhile([&] { return c.pickingUpSword; }, 3);
  EXPECT_EQ(c.standState.fullPathHash, Character3rdPerson::stateSwordMovement);
  EXPECT_TRUE(c.hasSword);
  EXPECT_TRUE(c.swordMode);
  EXPECT_TRUE(c.stance);
  // The end of the pick-up counts as a sword action, so the 3 s of sword mode start here.
  EXPECT_FLOAT_EQ(c.lastSwordActionTime, Time::time());
  // The sword eases from where it was grasped to its resting place in the hand, so the pose is
  // compared after 60 frames.
  w.frames(60);
  EXPECT_LT(distance(blade.transform().localPosition(), Character3rdPerson::defaultSwordLocalHandPosition), 0.01f);
  EXPECT_LT(angle(blade.transform().localRotation(), Character3rdPerson::defaultSwordLocalHandRotation), 1);
  EXPECT_TRUE(w.animator().getBool("Stance"));
}

TEST_F(Sword, ASwordInHandAtStartMakesTheCharacterArmed) {
  Character3rdPerson& c = armed();
  w.frame();
  EXPECT_TRUE(c.hasSword);
  EXPECT_FALSE(c.swordMode);
  // The target jumps to 0.6 at once, while the animator's layer weight follows gradually and is
  // checked 60 frames later.
  EXPECT_EQ(c.targetHoldSwordWeight, 0.6f);
  w.frames(60);
  EXPECT_NEAR(w.animator().getLayerWeight(4), 0.6f, 0.01f);
}

TEST_F(Sword, TheFirstPressEntersSwordModeAndHoldingAttacks) {
  Character3rdPerson& c = armed();
  w.frame();
  w.hold("Fire1", 1);
  w.frame();
  EXPECT_TRUE(c.swordMode);
  EXPECT_TRUE(c.stance);
  EXPECT_FALSE(c.sword) << "the first press only enters sword mode";
  EXPECT_EQ(c.targetHoldSwordWeight, 0);
  // The button is still down from the first press; this second frame of holding is what starts the
  // attack.
  w.frame();
  EXPECT_TRUE(c.sword);
  EXPECT_TRUE(w.animator().getBool("Sword"));
  w.frames(30);
  EXPECT_FLOAT_EQ(c.lastSwordActionTime, Time::time()) << "holding renews the mode timer";
  // Taken on the last frame with the button down, the moment from which both timers below run.
  const float lastHeld = Time::time();
  w.hold("Fire1", 0);

  // The checks bracket each timer by 0.05 s: 0.95 and 1.05 around the attack's 1 s, 2.95 and 3.05
  // around the mode's 3 s. The second argument is just an upper bound.
  runWhile([&] { return Time::time() < lastHeld + 0.95f; }, 2);
  EXPECT_TRUE(c.sword) << "the attack stays on for a second after the button";
  runWhile([&] { return Time::time() < lastHeld + 1.05f; }, 2);
  EXPECT_FALSE(c.sword);
  runWhile([&] { return Time::time() < lastHeld + 2.95f; }, 3);
  EXPECT_TRUE(c.swordMode);
  runWhile([&] { return Time::time() < lastHeld + 3.05f; }, 3);
  EXPECT_FALSE(c.swordMode) << "3 s after the last sword action";
  EXPECT_FALSE(c.stance);
  EXPECT_EQ(c.targetHoldSwordWeight, 0.6f);
  w.frames(60);
  EXPECT_NEAR(w.animator().getLayerWeight(4), 0.6f, 0.01f);
}

TEST_F(Sword, WithoutAnySwordTheButtonDoesNothing) {
  Character3rdPerson& c = w.swimmer({0, 0, 0});
  w.frame();
  w.hold("Fire1", 1);
  // Held over several frames, so an attack that starts a frame after the press would show too.
  w.frames(5);
  EXPECT_FALSE(c.sword);
  EXPECT_FALSE(c.pickingUpSword);
  EXPECT_FALSE(c.stance);
}

TEST_F(Sword, WhileHangingTheHeldSwordLayerEasesToZero) {
  Character3rdPerson& c = armed();
  w.frames(60);
  // Hanging is set directly, with no ledge in the world, and Jump is held to keep it up. Letting
  // go of Jump further down ends it and brings the layer back.
  c.dangle = true;
  c.dangleHandPosition = w.self().position();
  w.hold("Jump", 1);
  w.frame();
  EXPECT_EQ(c.targetHoldSwordWeight, 0);
  w.frames(60);
  EXPECT_LT(w.animator().getLayerWeight(4), 0.01f);
  w.hold("Jump", 0);
  w.frames(60);
  EXPECT_NEAR(w.animator().getLayerWeight(4), 0.6f, 0.01f) << "and back once the hands let go";
}

}  // namespace
}  // namespace sea
