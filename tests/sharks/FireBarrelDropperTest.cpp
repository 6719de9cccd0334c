// The boat's fire button: a barrel behind the boat on the input or the
// on-screen button, then a cooldown that the button shows and that refuses
// further barrels until it has run out.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/input/InputService.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "sharks/FireBarrelDropper.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Drives the fire button in the "fire" scene by the DropFire input and by the button's own
// press(), then counts the barrels and reads the button's label, cover and interactable flag. The
// scene is loaded anew and run for one frame before each test, so each starts with the button
// ready and no barrel dropped.
class FireButton : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("hunting")};

  void SetUp() override {
    ASSERT_TRUE(engine->scenes().loadNow("fire"));
    engine->frame();
  }
  std::vector<SceneObject*> barrels() {
    std::vector<SceneObject*> out;
    // Dropped barrels are counted among the scene's root objects, by their exact clone name; one
    // parented to another object would not be found.
    for (SceneObject* root : sceneRoots())
      if (root->name() == "Barrel(Clone)") out.push_back(root);
    return out;
  }
  // Holds the input for one frame and releases it for the next, so a later call is a new press.
  // Callers that keep time must add these two frames.
  void pressKey() {
    engine->input().set("DropFire", 1);
    engine->frame();
    engine->input().set("DropFire", 0);
    engine->frame();
  }
  Button& button() { return testing::findOrFail<Button>("/Canvas/FireButton"); }
  std::string label() { return testing::findOrFail<Text>("/Canvas/FireButton/Label").text; }
  float cover() { return testing::findOrFail<Image>("/Canvas/FireButton/Cooldown").fillAmount(); }
};

TEST_F(FireButton, ShowsItselfReadyWhenTheLevelStarts) {
  EXPECT_TRUE(testing::findOrFail("/Canvas/FireButton").activeInHierarchy());
  EXPECT_TRUE(button().interactable);
  EXPECT_EQ(label(), "投放火桶");
  EXPECT_EQ(cover(), 0);
  EXPECT_TRUE(barrels().empty());
}

TEST_F(FireButton, TheInputDropsABurningBarrelBehindTheBoat) {
  pressKey();
  ASSERT_EQ(barrels().size(), 1u);
  SceneObject& barrel = *barrels()[0];
  // The boat at (10, 0.5, 20) faces +X: four units behind it and half a unit down.
  EXPECT_LT(distance(barrel.transform().position(), {6, 0, 20}), 1e-4f);
  EXPECT_TRUE(barrel.activeInHierarchy());
  EXPECT_EQ(barrel.tag(), "fire");
  EXPECT_EQ(barrel.childCount(), 1u);
}

TEST_F(FireButton, CoolsDownAfterADropAndShowsItOnTheButton) {
  struct Moment {
    double after;  // seconds since the drop
    const char* label;
    bool interactable;
    float cover;
  };
  // These follow from a 2 s cooldown: at 0.5 s, 1.5 s remain, shown rounded up as 2 with a cover
  // of 1.5 / 2 = 0.75; at 1.2 s, 0.8 s remain, giving 1 and 0.4.
  const Moment moments[] = {
      {0.5, "冷却 2", false, 0.75f},
      {1.2, "冷却 1", false, 0.4f},
      {2.05, "投放火桶", true, 0},
  };
  pressKey();  // two frames
  double elapsed = 2 / 60.0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.after);
    // Runs only the time still missing, as `after` counts from the drop: first 0.5 - 0.033 s, then
    // 1.2 - 0.533 s.
    engine.runFor(m.after - elapsed);
    elapsed = m.after;
    EXPECT_EQ(label(), m.label);
    EXPECT_EQ(button().interactable, m.interactable);
    // 0.02 of the cover is 0.04 s of cooldown, a little over two frames.
    EXPECT_NEAR(cover(), m.cover, 0.02f);
    // Once the button is ready no key is pressed, which leaves the next drop to press() after the
    // loop.
    if (m.interactable) continue;
    pressKey();
    elapsed += 2 / 60.0;
    EXPECT_FALSE(button().press()) << "not interactable while it cools";
    EXPECT_EQ(barrels().size(), 1u);
  }
  EXPECT_TRUE(button().press());
  EXPECT_EQ(barrels().size(), 2u);
  EXPECT_FALSE(button().interactable);
}

TEST_F(FireButton, NoBarrelFromABoatThatIsNotThere) {
  // With the boat inactive the input must neither drop a barrel nor start the cooldown.
  testing::findOrFail("/Boat").setActive(false);
  pressKey();
  EXPECT_TRUE(barrels().empty());
  EXPECT_TRUE(button().interactable) << "no cooldown without a drop";
}

}  // namespace
}  // namespace sea
