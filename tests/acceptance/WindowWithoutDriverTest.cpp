// A display whose X server cannot make OpenGL contexts for the game (the
// game's Mesa DRI driver is missing): the game says what is missing, in its
// own words, and plays headless instead of ending on a raw X error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "DrawingChildren.h"
#include "VirtualDisplay.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

TEST(WindowWithoutDriver, SaysWhatIsMissingAndPlaysHeadless) {
  testing::prepareDrawingChildren();
  testing::VirtualDisplay display;
  ASSERT_TRUE(display.problem().empty()) << display.problem();
  testing::TempDir profile;
  // Only the game goes without the driver: the server keeps its own.
  const std::string command = "LIBGL_DRIVERS_PATH=/nonexistent LP_NUM_THREADS=2 " + std::string(SEA_GAME_BINARY) +
                              " play --content " + testing::fixture("flow").string() + " --profile " +
                              profile.path().string() + " --frames 3 2>&1";
  FILE* game = popen(command.c_str(), "r");
  ASSERT_NE(game, nullptr);
  std::string said;
  char chunk[512];
  while (size_t n = fread(chunk, 1, sizeof chunk, game)) said.append(chunk, n);
  const int status = pclose(game);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
  EXPECT_THAT(said, ::testing::HasSubstr("is Mesa's DRI driver installed (Debian: libgl1-mesa-dri)?"));
  EXPECT_THAT(said, ::testing::HasSubstr("playing headless instead"));
  EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr("X Error of failed request")));
}

}  // namespace
}  // namespace sea
