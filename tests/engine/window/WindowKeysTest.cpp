// The window's own keys, with real SDL events on a window of SDL's dummy
// video driver feeding the engine's input as the window loop does: the
// Escape that pauses, resumes or closes the list of controls never reaches
// the game as "Cancel", while the game's own keys still do.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputService.h"
#include "engine/window/SdlInput.h"
#include "engine/window/WindowKeys.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class WindowKeys : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("keys", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  static void TearDownTestSuite() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
  WindowKeys() { engine->input().addSource(input); }
  ~WindowKeys() override { engine->input().removeSource(input); }

  // A key going down (or up) as SDL reports it, routed as the window loop does.
  WindowKey key(SDL_Keycode k, bool down, bool repeat = false, Uint16 mods = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mods;
    return routeEvent(e, pause, input);
  }
  // One frame of the loop: the game plays only while not paused.
  void frame() {
    if (!pause.paused) engine->frame();
  }
  InputService& game() { return engine->input(); }
  bool cancel() { return game().pressedThisFrame("Cancel") || game().held("Cancel"); }

  static inline SDL_Window* window_ = nullptr;
  testing::TestEngine engine{SEA_CONTENT_DIR};
  SdlInput input{window_};
  WindowPause pause;
};

TEST_F(WindowKeys, TheEscapeThatResumesIsNoCancelOfTheNextFrame) {
  frame();
  EXPECT_EQ(key(SDLK_ESCAPE, true), WindowKey::Kept);
  EXPECT_TRUE(pause.paused);
  frame();
  key(SDLK_ESCAPE, false);
  frame();
  EXPECT_EQ(key(SDLK_ESCAPE, true), WindowKey::Kept);
  EXPECT_FALSE(pause.paused);
  frame();
  EXPECT_FALSE(cancel()) << "the first frame played again";
  key(SDLK_ESCAPE, true, /*repeat=*/true);
  frame();
  EXPECT_FALSE(cancel()) << "nor while Escape is held on, repeating";
  key(SDLK_ESCAPE, false);
  frame();
  EXPECT_FALSE(cancel());
}

TEST_F(WindowKeys, TheEscapeThatClosesTheControlsIsNoCancelEither) {
  EXPECT_EQ(key(SDLK_F1, true), WindowKey::Kept);
  EXPECT_TRUE(pause.showControls);
  key(SDLK_F1, false);
  frame();
  key(SDLK_ESCAPE, true);
  EXPECT_FALSE(pause.showControls);
  EXPECT_FALSE(pause.paused) << "the list closes first";
  frame();
  EXPECT_FALSE(cancel());
}

TEST_F(WindowKeys, TheGamesKeysStillReachIt) {
  EXPECT_EQ(key(SDLK_RETURN, true), WindowKey::Game);
  frame();
  EXPECT_TRUE(game().pressedThisFrame("Submit"));
  key(SDLK_RETURN, false);
  frame();
  EXPECT_EQ(key(SDLK_RETURN, true, false, KMOD_LALT), WindowKey::ToggleFullscreen);
  frame();
  EXPECT_FALSE(game().held("Submit")) << "Alt+Return is the window's";
  key(SDLK_RETURN, false);
  key(SDLK_RETURN, true);
  frame();
  EXPECT_TRUE(game().pressedThisFrame("Submit")) << "pressed again, it is the game's";
}

}  // namespace
}  // namespace sea
