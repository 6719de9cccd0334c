// The player's bindings and look settings over the mapping of
// tests/fixtures/input/input.json: a rebound key replaces the keyboard keys
// of its way and leaves the mouse and gamepad buttons, a gamepad binding
// replaces only gamepad buttons, an input the file never bound gets keys of
// its own, and the view's sensitivity and invert-Y scale and flip the mouse.
#include <gtest/gtest.h>

#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class Rebinding : public ::testing::Test {
 protected:
  void rebind(std::vector<KeyBinding> bindings) {
    PlayerSettings s = Settings::current();
    s.bindings = std::move(bindings);
    Settings::change(s);
  }
  bool heldWith(const char* name, KeyCode key) {
    in.setKey(key, true);
    engine->frame();
    bool held = Input::button(name);
    in.setKey(key, false);
    engine->frame();
    return held;
  }
  testing::TestEngine engine{testing::fixture("input")};
  ScriptedInput& in = engine->input().scripted();
};

TEST_F(Rebinding, AReboundKeyReplacesTheKeyboardKeysOfItsWayOnly) {
  rebind({{"Fire1", false, false, KeyCode::F}});
  EXPECT_TRUE(heldWith("Fire1", KeyCode::F));
  EXPECT_FALSE(heldWith("Fire1", KeyCode::LeftControl)) << "the key it had is gone";
  EXPECT_TRUE(heldWith("Fire1", KeyCode::Mouse0)) << "the mouse button stays";
  EXPECT_EQ(Settings::boundKey("Fire1", false, false), KeyCode::F);

  rebind({{"Horizontal", true, false, KeyCode::J}});
  in.setKey(KeyCode::J, true);
  engine->frame();
  EXPECT_EQ(Input::axisRaw("Horizontal"), -1.0f);
  EXPECT_EQ(Settings::boundKey("Horizontal", true, false), KeyCode::J);
  EXPECT_EQ(Settings::boundKey("Horizontal", false, false), KeyCode::RightArrow) << "the other way keeps its keys";
}

TEST_F(Rebinding, AGamepadBindingReplacesOnlyGamepadButtonsAndNewInputsGetKeys) {
  KeyCode padB = KeyCode(int(KeyCode::JoystickButton0) + 1);
  rebind({{"Jump", false, true, padB}, {"Dodge", false, false, KeyCode::Q}});
  EXPECT_TRUE(heldWith("Jump", padB));
  EXPECT_FALSE(heldWith("Jump", KeyCode(int(KeyCode::JoystickButton0) + 3)));
  EXPECT_TRUE(heldWith("Jump", KeyCode::Space)) << "the keyboard key stays";
  EXPECT_TRUE(heldWith("Dodge", KeyCode::Q));
  EXPECT_EQ(Settings::boundKey("Jump", false, true), padB);

  rebind({});  // back to the file's mapping
  EXPECT_TRUE(heldWith("Jump", KeyCode(int(KeyCode::JoystickButton0) + 3)));
  EXPECT_EQ(Settings::boundKey("Nothing", false, false), KeyCode::None);
}

// Held through a change of the settings, a button is not pressed again (a
// held Return once switched the language back and forth every frame).
TEST_F(Rebinding, AChangeOfSettingsIsNoNewPressOfAHeldButton) {
  in.setKey(KeyCode::Space, true);
  engine->frame();
  ASSERT_TRUE(Input::buttonDown("Jump"));
  rebind({{"Fire1", false, false, KeyCode::F}});
  engine->frame();
  EXPECT_TRUE(Input::button("Jump"));
  EXPECT_FALSE(Input::buttonDown("Jump"));
}

TEST_F(Rebinding, SensitivityScalesTheLookAndInvertYFlipsItsUpAndDown) {
  in.setMouseMotion({20, -5}, 0);
  engine->frame();
  const float x = Input::axis("Mouse X"), y = Input::axis("Mouse Y");
  ASSERT_NE(y, 0.0f);
  PlayerSettings s = Settings::current();
  s.mouseSensitivity = 2;
  s.invertY = true;
  Settings::change(s);
  engine->frame();
  EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 2 * x);
  EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), -2 * y);
  EXPECT_FLOAT_EQ(Input::axis("Mouse ScrollWheel"), 0) << "the wheel is no look";
}

}  // namespace
}  // namespace sea
