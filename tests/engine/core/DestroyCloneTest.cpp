// Deferred destroys and their order of calls, and clones with their
// references remapped into the copy.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/scene/World.h"
#include "platform/script.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Kept outside the scripts, because the calls are examined after the scripts that made them are
// gone.
std::vector<std::string> g_events;
std::map<std::string, int> g_frames;

// Records its frames and its end under its label. The fields named in describe are the ones the
// clone test then finds carried over to the copy.
class Mortal : public Script {
 public:
  std::string label;
  Ref<SceneObject> buddy;
  Ref<Mortal> partner;
  std::vector<Ref<SceneObject>> crew;
  void onFrame() override { ++g_frames[label]; }
  void onDisable() override { g_events.push_back(label + ".disable"); }
  void onDestroy() override { g_events.push_back(label + ".destroy"); }
  static void describe(TypeInfo<Mortal>& t) {
    t.field("label", &Mortal::label);
    t.field("buddy", &Mortal::buddy);
    t.field("partner", &Mortal::partner);
    t.field("crew", &Mortal::crew);
  }
};
SEA_REGISTER(Mortal);

// The label is set after the component is added, so a call made while adding it would be recorded
// under an empty name.
Mortal& mortal(SceneObject& o, const std::string& label) {
  auto& m = o.addComponent<Mortal>();
  m.label = label;
  return m;
}

class Destroys : public ::testing::Test {
 protected:
  // The records are global and would otherwise carry over from one test to the next.
  void SetUp() override {
    g_events.clear();
    g_frames.clear();
  }
  testing::TestEngine engine;
};

TEST_F(Destroys, WaitForTheEndOfTheFrameAndTakeTheSubtree) {
  SceneObject& parent = createObject("parent");
  SceneObject& child = createObject("child", &parent);
  mortal(parent, "parent");
  mortal(child, "child");
  // Turns false once the object is gone, so it can be asked safely where a plain reference could
  // not.
  Ref<SceneObject> childRef = &child;
  engine->frame();
  destroy(parent);
  EXPECT_TRUE(childRef);
  EXPECT_TRUE(parent.isDestroying());
  EXPECT_TRUE(g_events.empty());
  int framesBefore = g_frames["child"];
  engine->frame();
  EXPECT_EQ(g_frames["child"], framesBefore + 1);  // still ran in the frame it was destroyed in
  EXPECT_FALSE(childRef);
  // The child goes before its parent, and each is disabled before it is destroyed.
  EXPECT_EQ(g_events, (std::vector<std::string>{"child.disable", "child.destroy", "parent.disable", "parent.destroy"}));
  EXPECT_EQ(engine->world().objectCount(), 0u);
}

TEST_F(Destroys, CanBeDelayedInGameTime) {
  SceneObject& obj = createObject("later");
  Ref<SceneObject> ref = &obj;
  // At half speed one second of game time takes two real ones: after 1.9 s only 0.95 has passed,
  // after 2.1 s it is 1.05.
  Time::setTimeScale(0.5f);
  destroy(obj, 1.0f);
  engine.runFor(1.9);
  EXPECT_TRUE(ref);
  engine.runFor(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(Destroys, OfOneComponentLeaveTheObject) {
  SceneObject& obj = createObject("obj");
  auto& m = mortal(obj, "m");
  Ref<Mortal> ref = &m;
  // Given the component and not its object, so only the script goes and the object can still be
  // found by its path.
  destroy(m);
  engine->frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(obj.getComponent<Mortal>(), nullptr);
  EXPECT_EQ(findPath("/obj"), &obj);
}

TEST_F(Destroys, ThatDestroyMoreAreAllDone) {
  SceneObject& a = createObject("a");
  SceneObject& b = createObject("b");
  auto& ma = mortal(a, "a");
  // One doomed object refers to another, so whichever goes first, the reference must not get in
  // the way of the rest.
  ma.buddy = &b;
  destroy(a);
  destroy(b);
  destroy(a);  // twice is harmless
  engine->frame();
  EXPECT_EQ(engine->world().objectCount(), 0u);
}

TEST(Clones, RemapReferencesInsideTheCopyAndKeepOthers) {
  testing::TestEngine engine;
  SceneObject& outside = createObject("outside");
  SceneObject& boat = createObject("Boat");
  boat.setTag("Boat");
  boat.transform().setPosition({3, 0, 0});
  SceneObject& hull = createObject("Hull", &boat);
  SceneObject& flag = createObject("Flag", &boat);
  flag.setActive(false);
  auto& top = mortal(boat, "top");
  auto& inner = mortal(hull, "inner");
  top.buddy = &hull;
  top.partner = &inner;
  // Mixes targets inside the boat with one outside it, so a single list shows both outcomes: hull
  // and flag change to the copy's own, outside stays.
  top.crew = {&hull, &outside, &flag};
  inner.buddy = &outside;

  SceneObject& copy = instantiate(boat, Vec3(0, 0, 9), Quat::identity());
  EXPECT_EQ(copy.name(), "Boat(Clone)");
  EXPECT_EQ(copy.tag(), "Boat");
  // The position passed in replaces the boat's own of 3, 0, 0.
  EXPECT_EQ(copy.transform().position(), Vec3(0, 0, 9));
  ASSERT_EQ(copy.childCount(), 2u);
  // Children keep their order in the copy, so hull is 0 and flag is 1.
  SceneObject* copyHull = copy.child(0);
  SceneObject* copyFlag = copy.child(1);
  EXPECT_EQ(copyHull->name(), "Hull");
  EXPECT_FALSE(copyFlag->activeSelf());

  auto* copyTop = copy.getComponent<Mortal>();
  auto* copyInner = copyHull->getComponent<Mortal>();
  ASSERT_NE(copyTop, &top);
  EXPECT_EQ(copyTop->label, "top");
  EXPECT_EQ(copyTop->buddy.get(), copyHull);
  EXPECT_EQ(copyTop->partner.get(), copyInner);
  EXPECT_EQ(copyTop->crew[0].get(), copyHull);
  EXPECT_EQ(copyTop->crew[1].get(), &outside);
  EXPECT_EQ(copyTop->crew[2].get(), copyFlag);
  EXPECT_EQ(copyInner->buddy.get(), &outside);
  // The original is untouched.
  EXPECT_EQ(top.buddy.get(), &hull);
}

}  // namespace
}  // namespace sea
