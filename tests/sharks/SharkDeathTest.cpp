// Sharks that die in fire, in a small sea with a counter: the hunted shark
// counted one second after the contact and only once, the visitor killed at
// once and held where it died, the fire it spends, and the failure cue both
// run when they touch the player.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "objectives/SharkCounter.h"
#include "platform/anim.h"
#include "kits/waypoints/WaypointMover.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "sharks/SharkDeath.h"
#include "sharks/VisitorChasingShark.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class SharksInFire : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("hunting")};

  void SetUp() override {
    ASSERT_TRUE(engine->scenes().loadNow("hunt"));
    engine->frame();  // the barrels take their "fire" tag before their first frame
  }
  SceneObject& at(const char* path) { return testing::findOrFail(path); }
  Animator& animator(const char* shark) { return testing::componentOrFail<Animator>(at(shark)); }
  bool colliderOn(const char* shark) { return testing::componentOrFail<BoxCollider>(at(shark)).enabled(); }
  // Puts a barrel (or the player) where a shark is now; contacts follow in the next step.
  void moveOnto(const char* what, const char* shark) {
    at(what).transform().setPosition(at(shark).transform().position());
  }
  std::string shown() { return testing::componentOrFail<Text>(at("/Canvas/Count")).text; }
};

TEST_F(SharksInFire, AHuntedSharkDiesOneSecondAfterFireAndIsCountedOnce) {
  EXPECT_EQ(at("/Barrel1").tag(), "fire");
  EXPECT_FALSE(animator("/Hunted").getBool("isDead"));
  moveOnto("/Barrel1", "/Hunted");
  engine->frame();
  EXPECT_FALSE(colliderOn("/Hunted")) << "off at the contact";
  EXPECT_EQ(SharkCounter::Counter, 0) << "not counted at the contact";

  moveOnto("/Barrel2", "/Hunted");  // a second fire finds the collider off
  engine.runFor(0.9);
  EXPECT_EQ(SharkCounter::Counter, 0);
  EXPECT_FALSE(animator("/Hunted").getBool("isDead"));
  engine.runFor(0.2);
  EXPECT_EQ(SharkCounter::Counter, 1);
  EXPECT_EQ(shown(), "鲨鱼: 1/5");
  EXPECT_TRUE(animator("/Hunted").getBool("isDead"));
  EXPECT_FALSE(animator("/Hunted").getBool("isSwiming"));
  EXPECT_EQ(at("/Barrel1").tag(), "fire") << "a hunted shark does not spend the fire";

  engine.runFor(3.8);
  ASSERT_NE(findPath("/Hunted"), nullptr);
  engine.runFor(0.2);
  EXPECT_EQ(findPath("/Hunted"), nullptr) << "removed 4 s after its death";
  EXPECT_EQ(SharkCounter::Counter, 1);
}

TEST_F(SharksInFire, AHuntedSharkThatTouchedFireNoLongerFailsTheLevel) {
  moveOnto("/Barrel1", "/Hunted");
  engine->frame();
  moveOnto("/Player", "/Hunted");
  engine.runFor(0.5);
  EXPECT_FALSE(at("/FailVideo/Sequence").activeSelf());
  EXPECT_NE(findPath("/Hunted"), nullptr);
}

TEST_F(SharksInFire, AVisitorDiesAtOnceSpendsTheFireAndStaysWhereItDied) {
  engine.runFor(0.5);
  Vec3 swimming = at("/Visitor").transform().position();
  EXPECT_GT(swimming.z, 10) << "it follows its path";
  moveOnto("/Barrel1", "/Visitor");
  engine->frame();
  auto& visitor = testing::componentOrFail<VisitorChasingShark>(at("/Visitor"));
  ASSERT_TRUE(visitor.DeatSetter);
  EXPECT_EQ(SharkCounter::Counter, 1) << "counted at the contact";
  EXPECT_EQ(shown(), "鲨鱼: 1/5");
  EXPECT_EQ(at("/Barrel1").tag(), "Fire");
  EXPECT_FALSE(colliderOn("/Visitor"));
  EXPECT_FALSE(testing::componentOrFail<WaypointMover>(at("/Visitor")).enabled());
  EXPECT_TRUE(animator("/Visitor").getBool("isDead"));
  EXPECT_FALSE(animator("/Visitor").getBool("isSwiming"));

  const Vec3 died = visitor.dirPos;
  EXPECT_EQ(died, at("/Visitor").transform().position());
  for (double t = 0; t < 4.8; t += 1.2) {
    at("/Visitor").transform().translate({0, -0.3f, 0.5f}, Space::World);  // sinking, drifting
    engine.runFor(1.2);
    EXPECT_EQ(at("/Visitor").transform().position(), died);
  }
  engine.runFor(0.3);
  EXPECT_EQ(findPath("/Visitor"), nullptr) << "removed 5 s after its death";
}

TEST_F(SharksInFire, SpentFireKillsNoOtherShark) {
  engine.runFor(0.2);
  moveOnto("/Barrel1", "/Visitor");
  engine->frame();
  ASSERT_EQ(at("/Barrel1").tag(), "Fire");
  moveOnto("/Barrel1", "/Hunted");
  engine.runFor(2);
  EXPECT_TRUE(colliderOn("/Hunted"));
  EXPECT_FALSE(animator("/Hunted").getBool("isDead"));
  EXPECT_EQ(SharkCounter::Counter, 1);
}

TEST_F(SharksInFire, EitherSharkTouchingThePlayerRunsTheFailureCue) {
  for (const char* shark : {"/Hunted", "/Visitor"}) {
    SCOPED_TRACE(shark);
    SetUp();
    moveOnto("/Player", shark);
    engine->frame();
    EXPECT_TRUE(at("/FailVideo/Sequence").activeSelf());
    engine->frame();
    EXPECT_EQ(findPath(shark), nullptr);
    EXPECT_EQ(SharkCounter::Counter, 0);
  }
}

}  // namespace
}  // namespace sea
