// The swimmer's demonstration scripts: the keyboard walker, the pointer
// lock, the level and position resets, the labels that follow objects, and
// the one-time attack hint.
#include <gtest/gtest.h>

#include "engine/core/scene/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiService.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"
#include "swimmer/CharacterMovement.h"
#include "swimmer/HideCursor.h"
#include "swimmer/LabelTransform.h"
#include "swimmer/ResetLevel.h"
#include "swimmer/ResetPosition.h"
#include "swimmer/TestWorldLabels.h"

namespace sea {
namespace {

// Drives each script with scripted keys and whole engine frames, then reads back its fields, the
// object's transform, the cursor, the active scene or the labels held by the UI service. Objects
// built in a test take part from the next frame, so a frame has to run between a change and its
// check. key() keeps a key down until told otherwise, while tap() holds it for one frame that it
// runs itself. The derived label fixture adds a camera and finds drawn labels by their text.
class Demo : public ::testing::Test {
 protected:
  testing::TestEngine engine{SEA_CONTENT_DIR};
  void key(KeyCode k, bool held) { engine->input().scripted().setKey(k, held); }
  // The key goes up after the frame, so no frame has seen it released when tap() returns. A test
  // that taps the same key twice runs a frame in between.
  void tap(KeyCode k) {
    key(k, true);
    engine->frame();
    key(k, false);
  }
  CharacterMovement& walker(Vec3 at) {
    SceneObject& o = createObject("Walker");
    o.transform().setPosition(at);
    o.addComponent<CharacterController>().center = {0, 1, 0};
    return o.addComponent<CharacterMovement>();
  }
  void floor() {
    SceneObject& f = createObject("Floor");
    // Half the height of 1 below zero puts the top face at y = 0, just under the walkers' start at
    // 0.1.
    f.transform().setPosition({0, -0.5f, 0});
    f.addComponent<BoxCollider>().size = {200, 1, 200};
  }
};

TEST_F(Demo, TheWalkerTakesTheFirstKeyInOrderAndShiftDoublesIt) {
  floor();
  CharacterMovement& m = walker({0, 0.1f, 0});
  // Lets the walker drop the last 0.1 onto the floor, so that the fall isn't part of the measured
  // walk.
  engine->frames(20);
  const Vec3 start = m.transform().position();
  key(KeyCode::W, true);
  key(KeyCode::A, true);
  // Sixty frames make one second, so the distance walked can be compared with the speed directly.
  engine->frames(60);
  Vec3 moved = m.transform().position() - start;
  EXPECT_NEAR(moved.x, 0, 1e-3f) << "W and A together walk forward only";
  EXPECT_NEAR(moved.z, m.speed, 0.3f);
  // A is still held from the first walk, so letting go of W is enough to turn the walk sideways.
  key(KeyCode::W, false);
  key(KeyCode::LeftShift, true);
  const Vec3 before = m.transform().position();
  engine->frames(60);
  moved = m.transform().position() - before;
  EXPECT_NEAR(moved.x, -2 * m.speed, 0.3f) << "A alone, doubled with left Shift";
}

TEST_F(Demo, SpaceJumpsAtTheWalkingSpeedAndOnlyWActsInTheAir) {
  floor();
  CharacterMovement& m = walker({0, 0.1f, 0});
  engine->frames(20);
  tap(KeyCode::Space);
  EXPECT_FLOAT_EQ(m.moveDirection.y, m.speed);
  const Vec3 before = m.transform().position();
  key(KeyCode::D, true);
  engine->frames(10);
  EXPECT_NEAR(m.transform().position().x, before.x, 1e-3f) << "D does nothing in the air";
  key(KeyCode::D, false);
  key(KeyCode::W, true);
  engine->frames(10);
  EXPECT_GT(m.transform().position().z, before.z + 0.9f);
  EXPECT_GT(m.transform().position().y, before.y) << "still rising";
}

TEST_F(Demo, AFallNeverGetsFasterThanGravity) {
  // No floor is laid, so nothing ends the fall within the 240 frames. The exact value at the end
  // shows that the fall reaches the limit as well as keeping to it.
  CharacterMovement& m = walker({0, 100, 0});
  for (int i = 0; i < 240; ++i) {
    engine->frame();
    ASSERT_GE(m.moveDirection.y, -m.gravity) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(m.moveDirection.y, -m.gravity);
}

TEST_F(Demo, ThePointerIsLockedBeforeTheFirstFrameFreedOnItAndToggledByTheKey) {
  auto& cursor = createObject("Cursor").addComponent<HideCursor>();
  cursor.toggleKey = KeyCode::Escape;
  // Set visible first, so that the hidden cursor below is the work of onStart(), which is called
  // by hand to check the state before any frame.
  Input::setCursorVisible(true);
  cursor.onStart();
  EXPECT_TRUE(Input::cursorLocked());
  EXPECT_FALSE(Input::cursorVisible());
  engine->frame();
  EXPECT_FALSE(Input::cursorLocked()) << "the defaults free it again on the first frame";
  EXPECT_FALSE(Input::cursorVisible());
  // Lock and visibility are both off by now, and the key flips each of them: both on after this
  // press, both off after the next.
  tap(KeyCode::Escape);
  EXPECT_TRUE(Input::cursorLocked());
  EXPECT_TRUE(Input::cursorVisible());
  engine->frame();
  EXPECT_TRUE(Input::cursorLocked()) << "only a press flips them";
  tap(KeyCode::Escape);
  EXPECT_FALSE(Input::cursorLocked());
  EXPECT_FALSE(Input::cursorVisible());
}

TEST_F(Demo, TheResetKeyLoadsTheFirstScene) {
  ASSERT_TRUE(engine->scenes().loadNow("swimmerDemo"));
  createObject("Reset").addComponent<ResetLevel>().resetKey = KeyCode::F2;
  engine->frame();
  EXPECT_EQ(activeScene().name, "swimmerDemo");
  tap(KeyCode::F2);
  EXPECT_EQ(activeScene().buildIndex, 0);
}

TEST_F(Demo, ThePositionResetUsesTheSceneSetPointOrTheStart) {
  const struct {
    bool useInitial;
    Vec3 expected;
  } cases[] = {{false, {0, 5, 0}}, {true, {1, 2, 3}}};
  for (const auto& k : cases) {
    SceneObject& o = createObject("Thing");
    o.transform().setPosition({1, 2, 3});
    auto& reset = o.addComponent<ResetPosition>();
    reset.useInitialPosition = k.useInitial;
    reset.resetPosition = {0, 5, 0};
    // The script has to meet the object at (1, 2, 3) before it is moved, since that is the start
    // the second case returns to.
    engine->frame();
    o.transform().setPosition({9, 9, 9});
    engine->frame();
    EXPECT_EQ(o.transform().position(), (Vec3{9, 9, 9})) << "nothing without the key";
    tap(KeyCode::R);
    EXPECT_EQ(o.transform().position(), k.expected);
    destroy(o);
  }
}

class Labels : public Demo {
 protected:
  SceneObject& camera = createObject("Camera");
  void SetUp() override { camera.addComponent<Camera>(); }
  // Null means that no label with this text is drawn. The pointer leads into the UI service's
  // list, so use it before running another frame.
  const GuiLabel* labelWith(const std::string& text) {
    for (const GuiLabel& l : engine->ui().labels())
      if (l.text == text) return &l;
    return nullptr;
  }
};

TEST_F(Labels, ALabelSitsWhereItsObjectIsOnScreen) {
  SceneObject& o = createObject("Marked");
  o.transform().setPosition({0, -1, 10});
  auto& label = o.addComponent<LabelTransform>();
  label.relativeCamera = camera.transform();
  label.text = "岩架";
  // Raises the marked point from y = -1 to 0, onto the camera's axis, so it lands at the screen's
  // centre. On a screen of 800 by 600 the label's corner would be at 400 - 150 = 250 and 300 + 20
  // = 320.
  label.offsetWorld = {0, 1, 0};
  label.offsetScreen = {-150, 20};
  engine->frame();
  const GuiLabel* drawn = labelWith("岩架");
  ASSERT_NE(drawn, nullptr);
  const Vec2 screen = Camera::screenSize();
  EXPECT_NEAR(drawn->rect.x, -150 + 0.5f * screen.x, 0.01f);
  EXPECT_NEAR(drawn->rect.y, 20 + 0.5f * screen.y, 0.01f);
  EXPECT_EQ(drawn->rect.width, 300);
  EXPECT_EQ(drawn->rect.height, 100);
}

TEST_F(Labels, ALabelWhoseObjectIsBehindTheCameraIsNotDrawn) {
  SceneObject& o = createObject("Behind");
  o.transform().setPosition({0, 0, -10});
  auto& label = o.addComponent<LabelTransform>();
  label.relativeCamera = camera.transform();
  label.text = "海岸";
  engine->frame();
  EXPECT_EQ(labelWith("海岸"), nullptr);
  o.transform().setPosition({0, 0, 10});
  engine->frame();
  EXPECT_NE(labelWith("海岸"), nullptr) << "drawn again once in front";
}

TEST_F(Labels, TheAttackHintComesWithTheSwordInHandAndGoesTwoSecondsAfterTheFirstClick) {
  SceneObject& warrior = createObject("Warrior");
  warrior.transform().setPosition({0, 0, 8});
  SceneObject& hand = createObject("Hand", &warrior);
  SceneObject& sword = createObject("Sword");
  auto& swordLabel = sword.addComponent<LabelTransform>();
  swordLabel.relativeCamera = camera.transform();
  swordLabel.text = "宝剑";
  auto& hint = createObject("Hint").addComponent<TestWorldLabels>();
  hint.sword = sword.transform();
  hint.warrior = warrior.transform();
  hint.relativeCamera = camera.transform();

  key(KeyCode::Mouse0, true);
  engine->frames(5);
  key(KeyCode::Mouse0, false);
  EXPECT_FALSE(hint.warriorHasLabel) << "nothing while the sword lies free";
  EXPECT_NE(sword.getComponent<LabelTransform>(), nullptr);

  // Only the parent changes: the sword becomes a descendant of the warrior by way of the hand, and
  // that counts as being held.
  sword.transform().setParent(&hand.transform());
  engine->frame();
  engine->frame();
  EXPECT_EQ(sword.getComponent<LabelTransform>(), nullptr);
  ASSERT_TRUE(hint.warriorHasLabel);
  auto* label = warrior.getComponent<LabelTransform>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(hint.warriorLabel.get(), label);
  EXPECT_EQ(label->offsetWorld, (Vec3{0, 1.8f, 0}));
  EXPECT_EQ(label->offsetScreen.x, -150);
  EXPECT_NE(labelWith(label->text), nullptr) << "drawn from the frame after the sword is in hand";

  engine->frames(60);
  EXPECT_NE(warrior.getComponent<LabelTransform>(), nullptr) << "it waits for a click";
  tap(KeyCode::Mouse0);
  ASSERT_TRUE(hint.performedFirstClick);
  // Counting from the time the script noted, the two loops stop just past 1.95 and 2.05 seconds,
  // so the label has to go within about six frames around the two-second mark.
  const float clicked = hint.leftClickTime;
  while (Time::time() <= clicked + 1.95f) engine->frame();
  EXPECT_NE(warrior.getComponent<LabelTransform>(), nullptr);
  while (Time::time() <= clicked + 2.05f) engine->frame();
  EXPECT_EQ(warrior.getComponent<LabelTransform>(), nullptr);
}

}  // namespace
}  // namespace sea
