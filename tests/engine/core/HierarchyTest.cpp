// Transforms in a hierarchy, activation down the tree, and look-ups by
// name, path, tag and script type.
#include <gtest/gtest.h>

#include "platform/script.h"
#include "platform/ui.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Hierarchy, WorldPoseComesFromTheChainOfParents) {
  testing::TestEngine engine;
  SceneObject& parent = createObject("parent");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  SceneObject& child = createObject("child", &parent);
  child.transform().setLocalPosition({0, 0, 1});
  // +Z turned 90° about Y is +X; scaled by 2.
  expectNear(child.transform().position(), {12, 0, 0});
  expectNear(child.transform().forward(), {1, 0, 0});
  expectNear(child.transform().inverseTransformPoint({0, 0, 0}), {0, 0, -6});

  child.transform().setPosition({10, 4, 0});
  expectNear(child.transform().localPosition(), {0, 2, 0});
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseWhenAsked) {
  testing::TestEngine engine;
  SceneObject& a = createObject("a");
  a.transform().setPosition({5, 0, 0});
  SceneObject& b = createObject("b");
  b.transform().setPosition({1, 1, 1});
  b.transform().setParent(&a.transform());
  expectNear(b.transform().position(), {1, 1, 1});
  expectNear(b.transform().localPosition(), {-4, 1, 1});
  b.transform().setParent(nullptr, false);
  expectNear(b.transform().position(), {-4, 1, 1});
  // A parent can't become its own descendant's child.
  a.transform().setParent(&a.transform());
  EXPECT_EQ(a.parent(), nullptr);
}

TEST(Hierarchy, ActiveInHierarchyFollowsEveryAncestor) {
  testing::TestEngine engine;
  SceneObject& a = createObject("a");
  SceneObject& b = createObject("b", &a);
  SceneObject& c = createObject("c", &b);
  b.setActive(false);
  EXPECT_FALSE(c.activeInHierarchy());
  EXPECT_TRUE(c.activeSelf());
  a.setActive(false);
  b.setActive(true);
  EXPECT_FALSE(c.activeInHierarchy());
  a.setActive(true);
  EXPECT_TRUE(c.activeInHierarchy());
}

TEST(Hierarchy, LookUpsByNamePathTagAndScript) {
  testing::TestEngine engine;
  SceneObject& canvas = createObject("Canvas");
  SceneObject& panel = createObject("Panel", &createObject("bg", &canvas));
  SceneObject& lock = createObject("lock", &panel);
  lock.setTag("Player");
  lock.addComponent<Text>().text = "锁";
  SceneObject& hidden = createObject("hidden", &panel);
  hidden.setTag("Player");
  hidden.addComponent<Text>();
  hidden.setActive(false);

  EXPECT_EQ(findPath("/Canvas/bg/Panel/lock"), &lock);
  EXPECT_EQ(findPath("/Canvas/bg/Panel/hidden"), &hidden);
  EXPECT_EQ(findPath("/Canvas/nope"), nullptr);
  EXPECT_EQ(canvas.findChild("bg/Panel/lock"), &lock);
  EXPECT_EQ(lock.findChild("../hidden"), &hidden);
  EXPECT_EQ(findObject("lock"), &lock);
  EXPECT_EQ(findObject("hidden"), nullptr);  // only active objects are found by name
  EXPECT_EQ(findAllWithTag("Player"), std::vector<SceneObject*>{&lock});
  EXPECT_EQ(findAll<Text>().size(), 1u);
  EXPECT_EQ(findAll<Text>(true).size(), 2u);
  EXPECT_EQ(lock.path(), "/Canvas/bg/Panel/lock");
  EXPECT_EQ(panel.child(1), &hidden);
  EXPECT_EQ(hidden.transform().siblingIndex(), 1);
  hidden.transform().setAsFirstSibling();
  EXPECT_EQ(panel.child(0), &hidden);
}

}  // namespace
}  // namespace sea
