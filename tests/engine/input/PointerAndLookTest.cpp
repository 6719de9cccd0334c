// The pointer held for a first-person view and the look settings: a
// holder locks and hides the pointer while it plays and lets go when it
// stops (switched off, disabled, gone or releasing), a click at a screen
// point presses nothing while the pointer is locked; the mouse's
// sensitivity and invert-Y and the pad's look sensitivity scale the look,
// within their limits; a trigger holds a button past its press point and a
// stick with a rate turns as far a second whatever the frame time.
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

TEST_F(PointerAndLook, TheLookSettingsScaleAndTurnTheMouseAndThePad) {
  struct Case {
    LookSettings settings;
    float mouseX, mouseY, padX;  // "Mouse X" and "Mouse Y" for 10 px right and up, "Mouse X" for the right stick
  };
  // The fixture inverts "Mouse Y"; invert-Y turns it back. The stick: 60 a second over 1/60 s.
  const Case cases[] = {{{}, 1, -1, 1},
                        {{2, false, 1}, 2, -2, 1},
                        {{1, true, 1}, 1, 1, 1},
                        {{1, false, 0.5f}, 1, -1, 0.5f},
                        {{100, false, 0}, 20, -20, 0.05f},
                        {{NAN, false, 1}, 1, -1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.mouseSensitivity);
    Input::setLookSettings(c.settings);
    in.setMouseMotion({10, 10});
    in.setGamepadAxis(2, 0);
    engine->frame();
    EXPECT_NEAR(Input::axis("Mouse X"), c.mouseX, 1e-4f);
    EXPECT_NEAR(Input::axis("Mouse Y"), c.mouseY, 1e-4f);
    in.setMouseMotion({});
    in.setGamepadAxis(2, 1);
    engine->frame();
    EXPECT_NEAR(Input::axis("Mouse X"), c.padX, 1e-4f);
  }
  EXPECT_EQ(Input::lookSettings().mouseSensitivity, 1) << "not a number reads as 1";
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
