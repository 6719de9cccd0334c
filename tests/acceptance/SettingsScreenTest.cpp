// The settings screen as a player works it, in the real window on Xvfb: real
// X pointer and key events sent through XTest, and a virtual gamepad that
// SDL opens like a plugged-in pad. Each way changes settings, and what was
// changed is there again when the game starts anew from the same file.
#include <gtest/gtest.h>

#include "VirtualDisplay.h"
#include "app/WindowNotes.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/settings/SettingsService.h"
#include "engine/ui/UiService.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "support/TestEngine.h"

// X11 last: its macros (None, True, ...) would clash with the game's names.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace sea {
namespace {

// Points of the 1280×720 window, from its top-left corner (the screen's
// layout: the start menu's settings button, and rows of the settings panel).
constexpr Vec2 kSettingsButton{130, 55};
constexpr Vec2 kMasterLess{348, 135};
constexpr Vec2 kInvertYSwitch{467, 527};
constexpr Vec2 kJumpKeyCell{985, 341};
constexpr Vec2 kBackButton{790, 653};

class SettingsScreen : public testing::OnVirtualDisplay {
 protected:

  void SetUp() override {
    OnVirtualDisplay::SetUp();
    if (HasFatalFailure()) return;
    x_ = XOpenDisplay(nullptr);
    ASSERT_NE(x_, nullptr);
    int event, error, major, minor;
    ASSERT_TRUE(XTestQueryExtension(x_, &event, &error, &major, &minor)) << "the X server has no XTest";
    start();
  }
  void TearDown() override {
    stop();
    if (x_) XCloseDisplay(x_);
  }

  // The game in a window, on the start menu, with the settings file of this test.
  void start() {
    EngineConfig c;
    c.contentDir = SEA_CONTENT_DIR;
    c.profileDir = profile_.path();
    c.settingsFile = dir_.path() / "settings.json";
    engine_ = std::make_unique<Engine>(c);
    WindowOptions o;
    o.vsync = false;
    window_ = std::make_unique<Window>(o);
    WindowNotes notes{pauseNote(), controlsNote(), readSceneControls(c.contentDir, engine_->log()), unsavedNote()};
    loop_ = std::make_unique<WindowLoop>(*engine_, *window_, std::move(notes));
    std::string error;
    ASSERT_TRUE(engine_->scenes().loadNow("startMenu", &error)) << error;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_->sdl(), &info));
    xWindow_ = info.info.x11.window;
    frames(10);
    XSetInputFocus(x_, xWindow_, RevertToParent, CurrentTime);
    XSync(x_, False);
    frames(2);
  }
  void stop() {
    loop_.reset();
    window_.reset();
    engine_.reset();
  }

  // Frames as the window plays them: its events, a frame, the picture.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      XSync(x_, False);
      loop_->pumpEvents();
      engine_->frame(1.0 / 60.0);
      loop_->present();
    }
  }
  void clickAt(Vec2 inWindow) {
    int wx = 0, wy = 0;
    ::Window child;
    XTranslateCoordinates(x_, xWindow_, DefaultRootWindow(x_), int(inWindow.x), int(inWindow.y), &wx, &wy, &child);
    XTestFakeMotionEvent(x_, -1, wx, wy, CurrentTime);
    frames(2);
    XTestFakeButtonEvent(x_, 1, True, CurrentTime);
    frames(2);
    XTestFakeButtonEvent(x_, 1, False, CurrentTime);
    frames(2);
  }
  void press(KeySym key) {
    ::KeyCode code = XKeysymToKeycode(x_, key);
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    frames(2);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    frames(2);
  }
  bool screenOpen() { return findPath("/SettingsScreen") != nullptr; }
  const PlayerSettings& settings() { return engine_->settings().current(); }

  Display* x_ = nullptr;
  ::Window xWindow_ = 0;
  testing::TempDir dir_, profile_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<sea::Window> window_;
  std::unique_ptr<WindowLoop> loop_;
};

TEST_F(SettingsScreen, TheMouseOpensItChangesSettingsAndRebindsAKeyAndARestartKeepsThem) {
  clickAt(kSettingsButton);
  ASSERT_TRUE(screenOpen()) << "the start menu's settings button opens the screen";
  clickAt(kMasterLess);
  EXPECT_FLOAT_EQ(settings().masterVolume, 0.9f);
  clickAt(kInvertYSwitch);
  EXPECT_TRUE(settings().invertY);
  clickAt(kJumpKeyCell);
  press(XK_j);
  EXPECT_EQ(Settings::boundKey("Jump", false, false), sea::KeyCode::J);
  clickAt(kBackButton);
  EXPECT_FALSE(screenOpen());

  PlayerSettings before = settings();
  stop();
  start();
  EXPECT_EQ(settings(), before);
  EXPECT_EQ(Settings::boundKey("Jump", false, false), sea::KeyCode::J);
}

TEST_F(SettingsScreen, TheKeyboardMovesChangesAndSwitchesTheLanguage) {
  clickAt(kSettingsButton);
  ASSERT_TRUE(screenOpen());
  press(XK_Down);
  press(XK_Down);
  press(XK_Left);
  EXPECT_FLOAT_EQ(settings().effectsVolume, 0.9f) << "two lines down is the effects volume";
  for (int i = 0; i < 6; ++i) press(XK_Down);
  press(XK_Return);
  EXPECT_EQ(settings().language, "en");
  EXPECT_EQ(engine_->ui().texts().shown("设置"), "Settings");
  press(XK_BackSpace);
  EXPECT_FALSE(screenOpen());

  stop();
  start();
  EXPECT_EQ(settings().language, "en");
  EXPECT_FLOAT_EQ(settings().effectsVolume, 0.9f);
}

TEST_F(SettingsScreen, AGamepadMovesChangesRebindsAndGoesBack) {
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  pad.name = "settings test pad";
  int device = SDL_JoystickAttachVirtualEx(&pad);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr) << SDL_GetError();
  frames(3);
  auto push = [&](SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(joystick, b, 1);
    frames(2);
    SDL_JoystickSetVirtualButton(joystick, b, 0);
    frames(2);
  };

  clickAt(kSettingsButton);
  ASSERT_TRUE(screenOpen());
  push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  push(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_FLOAT_EQ(settings().musicVolume, 0.9f) << "one line down is the music volume";
  // The binding of Jump is the fifth below the nine settings.
  for (int i = 0; i < 12; ++i) push(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // its gamepad cell
  push(SDL_CONTROLLER_BUTTON_A);
  push(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(Settings::boundKey("Jump", false, true), sea::KeyCode(int(sea::KeyCode::JoystickButton0) + 2));
  push(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(screenOpen());

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  stop();
  start();
  EXPECT_FLOAT_EQ(settings().musicVolume, 0.9f);
  EXPECT_EQ(Settings::boundKey("Jump", false, true), sea::KeyCode(int(sea::KeyCode::JoystickButton0) + 2));
}

}  // namespace
}  // namespace sea
