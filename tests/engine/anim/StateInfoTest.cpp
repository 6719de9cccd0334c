// What a layer tells about its state: hashes of full paths and short names,
// sub-machines, layers by name, and the normalised time, length and loop
// flag of states as they play.
#include "engine/anim/AnimTest.h"
#include "platform/time.h"

namespace sea {
namespace {

using StateInfo = testing::AnimTest;

// Checks what an animator reports about its layers, mostly by playing a state, advancing frames
// and comparing names, hashes, times and bone positions. State info carries one hash for the full
// path and one for the short name, and isName accepts either text. The timing tests run for a
// number of seconds and expect normalised time to reflect the speed of the state, of the animator
// and of the global time scale. inspect() gives the layers' names, states and weights again as a
// tree of values.
TEST(StateHash, IsTheCrc32OfTheText) {
  // This is the well-known check value of CRC-32. Its top bit is set, so the hash is negative as
  // int32_t; hashes have to be compared in the signed type.
  EXPECT_EQ(Animator::stringToHash("123456789"), int32_t(0xCBF43926u));
  EXPECT_EQ(Animator::stringToHash(""), 0);
  EXPECT_NE(Animator::stringToHash("Stand.Sword Movement"), Animator::stringToHash("Stand.Pick Up Sword"));
}

TEST_F(StateInfo, StatesAreKnownByTheHashesOfTheirFullPathAndShortName) {
  struct Case {
    const char* play;
    const char* fullPath;
    const char* shortName;
  };
  // The play column covers the forms a name may take: a short name, a full path starting with the
  // layer, and a path without the layer. Slash shows that a short name also reaches into a
  // sub-machine.
  const Case cases[] = {
      {"Sword Movement", "Stand.Sword Movement", "Sword Movement"},
      {"Stand.Pick Up Sword", "Stand.Pick Up Sword", "Pick Up Sword"},
      {"Combat.Block", "Stand.Combat.Block", "Block"},
      {"Slash", "Stand.Combat.Slash", "Slash"},
  };
  Animator& a = animated("sword");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    a.play(c.play);
    engine->frame();
    const AnimatorStateInfo info = a.getCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::stringToHash(c.fullPath));
    EXPECT_EQ(info.shortNameHash, Animator::stringToHash(c.shortName));
    EXPECT_TRUE(info.isName(c.fullPath));
    EXPECT_TRUE(info.isName(c.shortName));
    EXPECT_FALSE(info.isName("Stand.Idle"));
  }
  a.play(Animator::stringToHash("Stand.Sword Movement"));
  // The state is current directly after play(), with no frame in between.
  EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Stand.Sword Movement"));
}

TEST_F(StateInfo, ATransitionToAMachineEntersItsDefaultState) {
  Animator& a = animated("sword");
  a.setBool("Sword", true);
  engine->frame();
  // One frame is enough for the layer to be inside the Combat machine, in Slash, and not merely on
  // its way there.
  EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Stand.Combat.Slash"));
}

TEST_F(StateInfo, LayersAreFoundByNameAndPlayFindsTheLayerOfAState) {
  Animator& a = animated("sword");
  EXPECT_EQ(a.layerCount(), 2);
  EXPECT_EQ(a.getLayerIndex("Crouch"), 1);
  EXPECT_EQ(a.getLayerIndex("Swim"), -1);
  EXPECT_EQ(a.getLayerName(1), "Crouch");
  // No layer is given: Low belongs to Crouch, so layer 1 changes while layer 0 stays in Idle.
  a.play("Low");
  EXPECT_TRUE(a.getCurrentAnimatorStateInfo(1).isName("Crouch.Low"));
  EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Stand.Idle"));
}

TEST_F(StateInfo, NormalisedTimeCountsLoopsAtTheStateAndAnimatorSpeed) {
  struct Case {
    const char* state;
    float animatorSpeed;
    double seconds;
    float normalizedTime;
    float length;
    bool loop;
  };
  // Normalised time is seconds times both speeds, divided by the length: Slow gives 2.0 * 0.5 / 1
  // = 1, and Mixed gives 3.0 / 1.5 = 2. Speed does not alter the reported length, which stays 1
  // for Spin at speed 2.
  const Case cases[] = {
      {"Spin", 1, 2.5, 2.5f, 1, true},     {"Slow", 1, 2.0, 1.0f, 1, true},   // the state's own speed is 0.5
      {"Spin", 2, 1.0, 2.0f, 1, true},     {"Once", 1, 1.5, 1.5f, 1, false},  // keeps counting past its end
      {"Mixed", 1, 3.0, 2.0f, 1.5f, true},                                    // half a 1 s clip and half a 2 s clip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at speed " + std::to_string(c.animatorSpeed));
    Animator& a = animated("loops", c.state);
    a.speed = c.animatorSpeed;
    a.play(c.state);
    run(c.seconds);
    const AnimatorStateInfo info = a.getCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-3f);
    EXPECT_FLOAT_EQ(info.length, c.length);
    EXPECT_EQ(info.loop, c.loop);
    destroy(a.object());
  }
}

TEST_F(StateInfo, ALoopingClipStartsOverEachLoop) {
  Animator& a = animated("loops");
  run(2.25);
  // 2.25 loops leave the clip a quarter into its third loop, and at 1 unit per loop that is x
  // 0.25.
  testing::expectNear(bone(a), {0.25f, 0, 0});
  Animator& once = animated("loops", "Once");
  once.play("Once");
  run(1.5);
  testing::expectNear(bone(once), {0, 0, 1});  // held at its end
}

TEST_F(StateInfo, TheDriverSeesEachLayersState) {
  Animator& a = animated("sword");
  a.setBool("Sword", true);
  a.setLayerWeight(1, 0.25f);
  engine->frame();
  Value seen;
  a.inspect(seen);
  const Value* animator = seen.find("animator");
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(*animator->find("controller"), Value("sword"));
  const Value::List& layers = animator->find("layers")->asList();
  // The test has to stop here on a wrong size, because both entries are read by index below.
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(*layers[0].find("state"), Value("Stand.Combat.Slash"));
  EXPECT_EQ(*layers[1].find("name"), Value("Crouch"));
  // 0.25 is exact in a float, so it still equals the double after widening; a weight such as 0.1
  // would not.
  EXPECT_DOUBLE_EQ(layers[1].find("weight")->asNumber(), 0.25);
}

TEST_F(StateInfo, ScaledTimeDrivesAnimation) {
  Animator& a = animated("loops");
  Time::setTimeScale(0.5f);
  run(1.0);
  // run() counts unscaled seconds: 1.0 s at scale 0.5 takes the 1 s state half way. At scale 0 the
  // next run adds nothing, so the same value is expected again.
  EXPECT_NEAR(a.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  Time::setTimeScale(0);
  run(1.0);
  EXPECT_NEAR(a.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace sea
