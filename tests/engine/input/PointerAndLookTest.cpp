// The pointer held for a first-person view and the pad's look: a holder
// locks and hides the pointer while it plays and lets go when it stops
// (switched off, disabled, gone or releasing), a click at a screen point
// presses nothing while the pointer is locked; a trigger holds a button
// past its press point and a stick with a rate turns as far a second
// whatever the frame time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "platform/input.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class PointerAndLook : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("input")};
  ScriptedInput& in = engine->input().scripted();
};

TEST_F(PointerAndLook, AHolderLocksAndHidesThePointerWhileItPlays) {
  SceneObject& view = createObject("View");
  auto& holder = view.addComponent<RectLayout>();  // any component holds
  EXPECT_FALSE(Input::cursorLocked());
  Input::holdCursorLock(holder);
  EXPECT_TRUE(Input::cursorLocked());
  EXPECT_FALSE(Input::cursorVisible());
  view.setActive(false);
  EXPECT_FALSE(Input::cursorLocked()) << "a holder switched off holds nothing";
  EXPECT_TRUE(Input::cursorVisible());
  view.setActive(true);
  EXPECT_TRUE(Input::cursorLocked()) << "and holds again once it plays again";
  holder.setEnabled(false);
  EXPECT_FALSE(Input::cursorLocked());
  holder.setEnabled(true);
  Input::releaseCursorLock(holder);
  EXPECT_FALSE(Input::cursorLocked());
  Input::holdCursorLock(holder);
  destroy(view);
  engine->frame();
  EXPECT_FALSE(Input::cursorLocked()) << "a holder that is gone holds nothing";
}

TEST_F(PointerAndLook, ALockedPointerClicksNothing) {
  SceneObject& canvas = createObject("Canvas");
  canvas.addComponent<Canvas>();
  SceneObject& b = createObject("Button", &canvas);
  b.addComponent<Image>();
  int presses = 0;
  b.addComponent<Button>().addListener([&] { ++presses; });
  engine->frame();
  auto& holder = createObject("View").addComponent<RectLayout>();
  Input::holdCursorLock(holder);
  EXPECT_FALSE(ui::clickAt({640, 360}));
  EXPECT_EQ(presses, 0);
  Input::releaseCursorLock(holder);
  EXPECT_TRUE(ui::clickAt({640, 360}));
  EXPECT_EQ(presses, 1);
}

TEST_F(PointerAndLook, ATriggerFiresPastItsPressPointAndAStickTurnsAsFarASecondAtAnyFrameTime) {
  for (float trigger : {0.3f, 0.6f}) {
    in.setGamepadAxis(5, trigger);
    engine->frame();
    EXPECT_EQ(Input::button("Fire1"), trigger >= 0.5f) << trigger;
  }
  in.setGamepadAxis(5, 0);
  in.setGamepadAxis(2, 1);
  for (double frameTime : {1.0 / 60, 1.0 / 30, 1.0 / 144}) {
    float turned = 0;
    for (int i = 0; i < int(std::lround(1 / frameTime)); ++i) {
      engine->frame(frameTime);
      turned += Input::axis("Mouse X");
    }
    EXPECT_NEAR(turned, 60, 0.01f) << frameTime;
  }
}

}  // namespace
}  // namespace sea
