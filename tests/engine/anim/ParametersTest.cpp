// Parameters: values by name and kind; a name the controller does not have,
// or one of another kind, is logged once per animator and name and ignored.
#include "engine/anim/AnimTest.h"
#include "engine/core/shell/Log.h"

namespace sea {
namespace {

using Parameters = testing::AnimTest;

// The tests drive animators through the typed setters and getters, then count matching lines in
// the engine's log. The helper linesWith adds one for each log line that contains the needle, so a
// test can tell a mistake reported once from one reported on every call, which a plain search
// could not.
int linesWith(Engine& engine, const std::string& needle) {
  int n = 0;
  for (const LogLine& l : engine.log().all()) n += l.text.find(needle) != std::string::npos;
  return n;
}

TEST_F(Parameters, ValuesAreKeptByKind) {
  Animator& a = animated("conditions");
  a.setFloat("f", 0.25f);
  a.setInt("i", 4);
  a.setBool("b", true);
  EXPECT_FLOAT_EQ(a.getFloat("f"), 0.25f);
  EXPECT_EQ(a.getInt("i"), 4);
  EXPECT_TRUE(a.getBool("b"));
  EXPECT_TRUE(a.getBool("calm"));  // its default
}

TEST_F(Parameters, AnUnknownParameterIsLoggedOncePerAnimatorAndName) {
  Animator& shark = animated("conditions", "Shark");
  Animator& hunter = animated("conditions", "Hunter");
  // Six isSwimming calls must leave two lines, one per animator. The counts come after the getBool
  // below, so reading the missing name may not add a line either.
  for (int i = 0; i < 3; ++i) {
    shark.setBool("isSwimming", true);
    hunter.setBool("isSwimming", true);
    shark.setFloat("Speed", 1);
  }
  EXPECT_FALSE(shark.getBool("isSwimming"));
  EXPECT_EQ(linesWith(*engine, "no parameter 'isSwimming'"), 2);
  EXPECT_EQ(linesWith(*engine, "/Shark (Animator): controller 'conditions' has no parameter 'isSwimming'"), 1);
  EXPECT_EQ(linesWith(*engine, "no parameter 'Speed'"), 1);
  engine->frame();
  EXPECT_TRUE(shark.getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST_F(Parameters, AParameterOfAnotherKindIsLoggedOnceAndLeftAlone) {
  Animator& a = animated("conditions");
  a.setBool("f", true);
  a.setTrigger("f");
  a.setInt("b", 2);
  EXPECT_FLOAT_EQ(a.getFloat("f"), 0);
  EXPECT_FALSE(a.getBool("b"));
  // Both setBool and setTrigger miss on f. The shorter needle of the second check would also match
  // a line about the trigger, so its count of one shows that call stayed quiet.
  EXPECT_EQ(linesWith(*engine, "parameter 'f' is float, not bool"), 1);
  EXPECT_EQ(linesWith(*engine, "parameter 'f' is float"), 1);
  EXPECT_EQ(linesWith(*engine, "parameter 'b' is bool, not int"), 1);
}

TEST_F(Parameters, AnAnimatorWithoutControllerSaysSoOnce) {
  SceneObject& obj = createObject("Bare");
  Animator& a = obj.addComponent<Animator>();
  a.setBool("isDead", true);
  a.play("Idle");
  EXPECT_EQ(a.layerCount(), 0);
  engine->frame();
  EXPECT_EQ(linesWith(*engine, "/Bare (Animator): no animator controller is set"), 1);
}

}  // namespace
}  // namespace sea
