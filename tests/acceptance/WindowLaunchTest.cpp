// `sharksea play` in a real window on Xvfb: --level N plays that level in
// the window, and a window with no working OpenGL is told in one line of
// ours before the game plays headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "Picture.h"
#include "VirtualDisplay.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using ::testing::HasSubstr;

struct Outcome {
  int code = -1;
  std::string out, err;
};

class WindowLaunch : public testing::OnVirtualDisplay {
 protected:

  // The game with these arguments and environment, in the window's display.
  Outcome play(const std::string& arguments, const std::string& environment = "") {
    std::string command = "env LP_NUM_THREADS=2 XDG_CONFIG_HOME='" + dir_.path().string() + "/config' " +
                          environment + " '" + SEA_GAME_BINARY + "' play --profile '" + dir_.path().string() +
                          "/profile' " + arguments + " > '" + dir_.path().string() + "/out' 2> '" +
                          dir_.path().string() + "/err'";
    int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream out, err;
    out << std::ifstream(dir_.path() / "out").rdbuf();
    err << std::ifstream(dir_.path() / "err").rdbuf();
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  testing::TempDir dir_;
};

TEST_F(WindowLaunch, LevelNPlaysThatLevelInTheWindow) {
  std::string picture = (dir_.path() / "level4.png").string();
  Outcome r = play("--level 4 --screenshot '" + picture + "' --after 2");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr("started level 4 from the level selection"));
  EXPECT_THAT(r.out, HasSubstr("wrote " + picture));
  testing::Picture shot(picture);
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 720);
}

TEST_F(WindowLaunch, NoWorkingOpenGlIsToldInOneLineAndTheGamePlaysHeadless) {
  Outcome r = play("--frames 5", "LIBGL_DRIVERS_PATH=/nonexistent");
  EXPECT_EQ(r.code, 0) << r.err;
  // Mesa and ALSA may say their own lines; the game says one, and no X error ends it.
  EXPECT_THAT(r.err, ::testing::ContainsRegex("\nsharksea: no window with working OpenGL \\([^\n]*\\); playing headless\\.\n"));
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("X Error of failed request")));
  EXPECT_THAT(r.out, HasSubstr("played 5 frames"));
}

}  // namespace
}  // namespace sea
