// Transforms in a hierarchy, activation down the tree, and look-ups by
// name, path, tag and script type, also when they were asked before a change
// (world poses, tag and script look-ups are kept between changes), and
// components found by a base class that does not come first.
#include <gtest/gtest.h>

#include "platform/reflect.h"
#include "platform/script.h"
#include "platform/ui.h"
#include "support/CaseNames.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Each axis may be off by 1e-4 in absolute terms, enough for the rounding of turns and scales on
// the small numbers used here. The checks don't stop the test, so one call can report all three
// axes.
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
  // The local point is scaled first, then turned, then moved: (0, 0, 1) becomes (0, 0, 2), then
  // (2, 0, 0), and with the parent's (10, 0, 0) that is (12, 0, 0).
  child.transform().setLocalPosition({0, 0, 1});
  // +Z turned 90° about Y is +X; scaled by 2.
  expectNear(child.transform().position(), {12, 0, 0});
  expectNear(child.transform().forward(), {1, 0, 0});
  // The way back undoes these steps in reverse: the origin less (12, 0, 0) is (-12, 0, 0), turned
  // back about Y it is (0, 0, -12), and divided by the scale of 2 it is (0, 0, -6).
  expectNear(child.transform().inverseTransformPoint({0, 0, 0}), {0, 0, -6});

  // Setting a world position must work out the local one: (10, 4, 0) less the parent's place is
  // (0, 4, 0), which a turn about Y leaves alone, and half of that is (0, 2, 0).
  child.transform().setPosition({10, 4, 0});
  expectNear(child.transform().localPosition(), {0, 2, 0});
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseWhenAsked) {
  testing::TestEngine engine;
  SceneObject& a = createObject("a");
  a.transform().setPosition({5, 0, 0});
  SceneObject& b = createObject("b");
  b.transform().setPosition({1, 1, 1});
  // Without a second argument the world pose is kept, so the local position is rewritten: (1, 1,
  // 1) less (5, 0, 0) is (-4, 1, 1).
  b.transform().setParent(&a.transform());
  expectNear(b.transform().position(), {1, 1, 1});
  expectNear(b.transform().localPosition(), {-4, 1, 1});
  // With false the locals are kept instead. With no parent left, local and world are the same, so
  // the object jumps to (-4, 1, 1).
  b.transform().setParent(nullptr, false);
  expectNear(b.transform().position(), {-4, 1, 1});
  // A parent can't become its own descendant's child.
  a.transform().setParent(&a.transform());
  // The cycle tried here is the shortest one, an object given itself as parent. The call changes
  // nothing and the object stays a root.
  EXPECT_EQ(a.parent(), nullptr);
}

TEST(Hierarchy, ActiveInHierarchyFollowsEveryAncestor) {
  testing::TestEngine engine;
  SceneObject& a = createObject("a");
  SceneObject& b = createObject("b", &a);
  SceneObject& c = createObject("c", &b);
  b.setActive(false);
  EXPECT_FALSE(c.activeInHierarchy());
  // An object's own switch is kept apart from the state it gets from above: turning b off stops c
  // without touching c's own flag, so c comes back by itself later.
  EXPECT_TRUE(c.activeSelf());
  a.setActive(false);
  // Turning b on again is not enough while a is off. One inactive ancestor at any height keeps c
  // inactive, so the answer can't be taken from the nearest parent alone.
  b.setActive(true);
  EXPECT_FALSE(c.activeInHierarchy());
  a.setActive(true);
  EXPECT_TRUE(c.activeInHierarchy());
}

TEST(Hierarchy, LookUpsByNamePathTagAndScript) {
  testing::TestEngine engine;
  SceneObject& canvas = createObject("Canvas");
  // The inner call runs first, so the chain is Canvas, bg, Panel. The objects created under Panel
  // below take their places in creation order: lock is child 0 and hidden is child 1.
  SceneObject& panel = createObject("Panel", &createObject("bg", &canvas));
  SceneObject& lock = createObject("lock", &panel);
  lock.setTag("Player");
  lock.addComponent<Text>().text = "锁";
  SceneObject& hidden = createObject("hidden", &panel);
  hidden.setTag("Player");
  hidden.addComponent<Text>();
  hidden.setActive(false);

  EXPECT_EQ(findPath("/Canvas/bg/Panel/lock"), &lock);
  // A full path finds inactive objects too, unlike the look-ups by name and tag further down.
  EXPECT_EQ(findPath("/Canvas/bg/Panel/hidden"), &hidden);
  EXPECT_EQ(findPath("/Canvas/nope"), nullptr);
  EXPECT_EQ(canvas.findChild("bg/Panel/lock"), &lock);
  // A relative path may climb: ".." leads from lock up to Panel, and from there down to its
  // sibling.
  EXPECT_EQ(lock.findChild("../hidden"), &hidden);
  EXPECT_EQ(findObject("lock"), &lock);
  EXPECT_EQ(findObject("hidden"), nullptr);  // only active objects are found by name
  EXPECT_EQ(findAllWithTag("Player"), std::vector<SceneObject*>{&lock});
  EXPECT_EQ(findAll<Text>().size(), 1u);
  // With true, components on inactive objects count as well, which adds the one on hidden.
  EXPECT_EQ(findAll<Text>(true).size(), 2u);
  EXPECT_EQ(lock.path(), "/Canvas/bg/Panel/lock");
  EXPECT_EQ(panel.child(1), &hidden);
  EXPECT_EQ(hidden.transform().siblingIndex(), 1);
  // Moving hidden to the front changes the order that child() reads, so lock is pushed from place
  // 0 to place 1.
  hidden.transform().setAsFirstSibling();
  EXPECT_EQ(panel.child(0), &hidden);
}

// The world pose worked out afresh from the locals, parents first, with the
// same operations as the engine: what a kept pose must equal to the bit.
struct FreshPose {
  Vec3 position;
  Quat rotation;
};

// Climbs to the root by recursion and builds the pose on the way back down. A root's pose is its
// locals as they stand. For a child, the local position is scaled, turned and then added to the
// parent's place. The order of these steps and the normalizing at each level matter:
// floating-point results differ in their last bits when the same sum is done another way, and the
// comparison is exact.
FreshPose freshPose(const Transform& t) {
  if (!t.parent()) return {t.localPosition(), t.localRotation()};
  FreshPose p = freshPose(*t.parent());
  // The accumulated scale is read from the transform, so position and rotation are what gets
  // worked out anew here.
  Vec3 s = t.parent()->lossyScale();
  return {p.position + p.rotation * scale(s, t.localPosition()), (p.rotation * t.localRotation()).normalized()};
}

struct PoseChange {
  const char* what;
  // A plain function pointer, so the cases below can be lambdas as long as they capture nothing.
  // Each gets the whole set of objects and changes what it needs.
  void (*change)(SceneObject& root, SceneObject& middle, SceneObject& leaf, SceneObject& other);
  friend void PrintTo(const PoseChange& c, std::ostream* os) { *os << c.what; }
};

class KeptPoses : public ::testing::TestWithParam<PoseChange> {};

// The leaf's pose is read once before the change, so an answer kept from then would be stale
// afterwards. Turned parents and an uneven scale make a missed step show up as a different number.
TEST_P(KeptPoses, FollowEveryChangeAbove) {
  testing::TestEngine engine;
  SceneObject& root = createObject("root");
  SceneObject& middle = createObject("middle", &root);
  SceneObject& leaf = createObject("leaf", &middle);
  SceneObject& other = createObject("other");
  root.transform().setLocalPosition({3, 1, -2});
  root.transform().setLocalEulerAngles({10, 30, 0});
  middle.transform().setLocalPosition({0, 2, 5});
  middle.transform().setLocalScale({2, 1, 3});
  leaf.transform().setLocalPosition({1, 1, 1});
  leaf.transform().setLocalEulerAngles({0, 0, 45});
  other.transform().setLocalPosition({-7, 0, 4});
  other.transform().setLocalEulerAngles({0, -60, 0});
  (void)leaf.transform().position();  // asked, and so kept, before the change

  GetParam().change(root, middle, leaf, other);
  // Has to come after the change, since it reads the locals as they are now.
  FreshPose fresh = freshPose(leaf.transform());
  // Compared for equality, not within a tolerance: a kept pose has to be the same number that a
  // new calculation gives.
  EXPECT_EQ(leaf.transform().position(), fresh.position) << GetParam().what;
  EXPECT_EQ(leaf.transform().rotation(), fresh.rotation) << GetParam().what;
}

// The cases change each level of the chain: the root, the middle, the leaf itself and the link
// between them. They go through local setters, world setters and relative moves, since each of
// these must make the kept poses below it give way.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptPoses,
    ::testing::Values(
        PoseChange{"root moved", [](SceneObject& r, SceneObject&, SceneObject&, SceneObject&) {
                     r.transform().setLocalPosition({9, 9, 9});
                   }},
        PoseChange{"root turned in the world",
                   [](SceneObject& r, SceneObject&, SceneObject&, SceneObject&) {
                     r.transform().setRotation(Quat::euler({0, 90, 0}));
                   }},
        PoseChange{"middle scaled", [](SceneObject&, SceneObject& m, SceneObject&, SceneObject&) {
                     // The leaf's local (1, 1, 1) makes its offset from the middle go from (2, 1,
                     // 3) to (1, 4, 1) before turning, while its rotation stays as it was.
                     m.transform().setLocalScale({1, 4, 1});
                   }},
        PoseChange{"middle placed in the world",
                   [](SceneObject&, SceneObject& m, SceneObject&, SceneObject&) {
                     m.transform().setPosition({0, -3, 0});
                   }},
        PoseChange{"middle moved under another parent, keeping its place",
                   [](SceneObject&, SceneObject& m, SceneObject&, SceneObject& o) {
                     m.transform().setParent(&o.transform());
                   }},
        PoseChange{"middle moved under another parent, keeping its locals",
                   [](SceneObject&, SceneObject& m, SceneObject&, SceneObject& o) {
                     m.transform().setParent(&o.transform(), false);
                   }},
        PoseChange{"middle made a root", [](SceneObject&, SceneObject& m, SceneObject&, SceneObject&) {
                     m.transform().setParent(nullptr, false);
                   }},
        PoseChange{"middle turned, then the root moved",
                   [](SceneObject& r, SceneObject& m, SceneObject&, SceneObject&) {
                     // Two changes with no reading in between: the leaf's pose was kept before
                     // either of them and has to reflect both.
                     m.transform().rotate({0, 45, 0});
                     r.transform().translate({1, 0, 0}, Space::World);
                   }},
        PoseChange{"leaf turned about a point",
                   [](SceneObject&, SceneObject&, SceneObject& l, SceneObject&) {
                     // Turning about a point away from the object changes its position as well as
                     // its rotation, so both have to be refreshed for the leaf itself.
                     l.transform().rotateAround({0, 0, 0}, {0, 1, 0}, 30);
                   }}),
    testing::NamedByPrint());

TEST(Hierarchy, TagLookUpsFollowEveryChangeOfTheTree) {
  testing::TestEngine engine;
  SceneObject& group = createObject("group");
  SceneObject& a = createObject("a", &group);
  SceneObject& b = createObject("b", &group);
  a.setTag("Sharks");
  b.setTag("Sharks");
  using List = std::vector<SceneObject*>;
  // Answers come in tree order, a parent before its children and siblings by their place. The
  // extra parentheses are needed because braces don't protect a comma inside a macro argument.
  EXPECT_EQ(findAllWithTag("Sharks"), (List{&a, &b}));

  // No tag changes here, yet the answer must: an order kept from the last look-up would now be
  // wrong.
  b.transform().setAsFirstSibling();
  EXPECT_EQ(findAllWithTag("Sharks"), (List{&b, &a}));
  EXPECT_EQ(findWithTag("Sharks"), &b);
  group.setActive(false);
  EXPECT_EQ(findAllWithTag("Sharks"), List{});
  group.setActive(true);
  a.setTag("Untagged");
  EXPECT_EQ(findAllWithTag("Sharks"), List{&b});
  SceneObject& c = createObject("c");
  c.setTag("Sharks");
  EXPECT_EQ(findAllWithTag("Sharks"), (List{&b, &c}));
  // The tree is now group, b, a, c. The answer is the same as before, though c is no longer a
  // root.
  c.transform().setParent(&a.transform());
  EXPECT_EQ(findAllWithTag("Sharks"), (List{&b, &c}));  // c now after b, below a
  // Now b is below c, so the parent comes first and the order turns round.
  b.transform().setParent(&c.transform());
  EXPECT_EQ(findAllWithTag("Sharks"), (List{&c, &b}));
  destroy(b);  // gone from the answers at once, before the end of the frame
  EXPECT_EQ(findAllWithTag("Sharks"), List{&c});
  engine.runFor(0.1);
  SceneObject& copy = instantiate(c);
  EXPECT_EQ(findAllWithTag("Sharks"), (List{&c, &copy}));
  // The copy has a tag of its own, so changing it leaves c in the answer.
  copy.setTag("Untagged");
  EXPECT_EQ(findAllWithTag("Sharks"), List{&c});
}

TEST(Hierarchy, ScriptLookUpsFollowEveryChangeOfTheTree) {
  testing::TestEngine engine;
  SceneObject& group = createObject("group");
  SceneObject& a = createObject("a", &group);
  SceneObject& b = createObject("b", &group);
  Text& first = a.addComponent<Text>();
  Text& second = b.addComponent<Text>();
  using List = std::vector<Text*>;
  EXPECT_EQ(findAll<Text>(), (List{&first, &second}));

  b.transform().setAsFirstSibling();
  EXPECT_EQ(findFirst<Text>(), &second);
  // A disabled component drops out of the plain look-up although its object is active. Asking with
  // true brings it back in its place in the tree, before first.
  second.setEnabled(false);
  EXPECT_EQ(findAll<Text>(), List{&first});
  EXPECT_EQ(findAll<Text>(true), (List{&second, &first}));
  second.setEnabled(true);
  group.setActive(false);
  EXPECT_EQ(findFirst<Text>(), nullptr);
  EXPECT_EQ(findAll<Text>(true).size(), 2u);
  group.setActive(true);
  Text& third = createObject("c").addComponent<Text>();
  EXPECT_EQ(findAll<Text>(), (List{&second, &first, &third}));
  // Destroys the component alone; its object a stays. The run afterwards takes the engine past the
  // end of the frame before the answers are checked.
  destroy(first);
  engine.runFor(0.1);
  EXPECT_EQ(findAll<Text>(), (List{&second, &third}));
  SceneObject& copy = instantiate(b);
  EXPECT_EQ(findAll<Text>().back(), copy.getComponent<Text>());
  // Takes b and its component along. The copy made from b lives on, so it was not placed under b's
  // parent.
  destroy(group);
  engine.runFor(0.1);
  EXPECT_EQ(findAll<Text>(), (List{&third, copy.getComponent<Text>()}));
}

// A script that is also something else, second in its list of bases: found
// by either base, at the right address, the first time and every time after.
struct Badge {
  // Having a virtual function gives this part its own table pointer, so inside the script it lies
  // at another address than the Script part. A look-up must shift the pointer, as static_cast
  // does, and not just reinterpret it.
  virtual ~Badge() = default;
  int number = 7;
};
class BadgedScript : public Script, public Badge {
 public:
  static void describe(TypeInfo<BadgedScript>&) {}
};
SEA_REGISTER(BadgedScript);

TEST(Hierarchy, ComponentsAreFoundByAnyOfTheirBases) {
  testing::TestEngine engine;
  SceneObject& plain = createObject("plain");
  plain.addComponent<Text>();
  SceneObject& badged = createObject("badged");
  badged.addComponent<Text>();
  auto& script = badged.addComponent<BadgedScript>();
  // The second round asks the same again, for misses as well as for hits, so an answer kept from
  // the first round has to be right too.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(plain.getComponent<Badge>(), nullptr);
    EXPECT_EQ(plain.getComponent<Script>(), nullptr);
    // Stops the test on failure, because the next line reads through the pointer. Reading 7 there
    // shows that the pointer leads to the Badge part.
    ASSERT_EQ(badged.getComponent<Badge>(), static_cast<Badge*>(&script));
    EXPECT_EQ(badged.getComponent<Badge>()->number, 7);
    EXPECT_EQ(badged.getComponent<Script>(), &script);
    EXPECT_EQ(badged.getComponents<Component>().size(), 2u);
  }
}

}  // namespace
}  // namespace sea
