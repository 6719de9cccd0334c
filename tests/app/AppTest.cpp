// The program from its command line: help and version, exit codes, headless
// play, and the built executable driven through a pipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/App.h"
#include "support/EnvironmentOverride.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using ::testing::HasSubstr;

// Runs the program in two ways. Most tests call runSharksea inside the test process with string
// streams, so the exit code, stdout and stderr can be compared apart; the last one starts the
// built executable through a shell. The exit codes they hold to are 0 for a run that worked, 1 for
// a scene that cannot be loaded and 2 for a bad command line. Tests that play or drive use a
// temporary profile, so saved progress does not pass from one to another.
const std::string kContent = testing::fixture("driver").string();

struct Outcome {
  int code;
  std::string out, err;
};

// The input is the program's whole stdin. Its end is the end of the commands, so a drive run
// finishes with code 0 even without a quit.
Outcome runApp(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int code = runSharksea(args, in, out, err);
  return {code, out.str(), err.str()};
}

TEST(App, VersionHelpAndABadCommandLine) {
  Outcome version = runApp({"--version"});
  EXPECT_EQ(version.code, 0);
  // Compared whole, so a new version number has to be changed here too.
  EXPECT_EQ(version.out, "sharksea 0.1.0\n");

  Outcome help = runApp({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.out, HasSubstr("Usage: sharksea [OPTIONS] [SUBCOMMAND]"));
  EXPECT_THAT(help.out, HasSubstr("list | get KEY | set KEY VALUE | reset"));

  Outcome driveHelp = runApp({"drive", "--help"});
  EXPECT_EQ(driveHelp.code, 0);
  EXPECT_THAT(driveHelp.out, HasSubstr("--frame-time S"));

  Outcome bad = runApp({"play", "--speed", "2"});
  EXPECT_EQ(bad.code, 2);
  // A refused command line leaves stdout empty; the message on stderr names the option and points
  // to --help.
  EXPECT_EQ(bad.out, "");
  EXPECT_THAT(bad.err, HasSubstr("--speed"));
  EXPECT_THAT(bad.err, HasSubstr("--help"));
}

// README.md's usage is the program's own --help, letter for letter.
TEST(App, TheReadmeShowsTheHelpAsItIs) {
  std::ifstream file(std::string(SEA_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  // The opening fence and the prompt line mark where the help starts, so README.md has to keep
  // both exactly like this.
  const std::string start = "```\n$ sharksea --help\n";
  size_t from = readme.str().find(start);
  ASSERT_NE(from, std::string::npos) << "README.md shows no `sharksea --help`";
  from += start.size();
  // The help runs up to the next fence, with its last newline included, so the help text itself
  // must not contain three backticks.
  size_t to = readme.str().find("```", from);
  EXPECT_EQ(readme.str().substr(from, to - from), runApp({"--help"}).out)
      << "paste the output of `sharksea --help` into README.md";
}

TEST(App, HeadlessPlayLoadsRunsTheFramesAndSumsUp) {
  testing::TempDir profile;
  Outcome play = runApp(
      {"play", "--headless", "--content", kContent, "--profile", profile.path().string(), "--frames", "30"});
  EXPECT_EQ(play.code, 0) << play.err;
  // 30 frames at the default step of 1/60 s make 0.50 s.
  EXPECT_EQ(play.out,
            "loaded scene probeRoom (build index 0, 4 objects)\n"
            "played 30 frames (0.50 s of game time), scene probeRoom\n");
  EXPECT_EQ(play.err, "");
}

TEST(App, PlayLevelPlaysThatLevelHeadless) {
  testing::TempDir profile;
  // No --content is given, so this plays the program's default content, not the small fixture of
  // the other tests.
  Outcome play = runApp({"play", "--headless", "--level", "3", "--profile", profile.path().string(), "--frames", "120"});
  EXPECT_EQ(play.code, 0) << play.err;
  EXPECT_THAT(play.out, HasSubstr("started level 3 from the level selection\n"));
  EXPECT_THAT(play.out, HasSubstr("played 120 frames ("));
  EXPECT_THAT(play.out, HasSubstr("scene gameplay\n"));
  EXPECT_EQ(play.err, "") << "--level is no longer refused without --autoplay";
}

TEST(App, PlayStartsInTheSceneAsked) {
  testing::TempDir profile;
  std::string file = kContent + "/scenes/otherRoom.json";
  // No subcommand is named: the options alone mean play. One frame of 0.5 s gives the 0.50 s
  // below, and a scene given as a file is reported by its path instead of a build index.
  Outcome byFile = runApp({"--headless", "--content", kContent, "--profile", profile.path().string(), "--scene",
                           file, "--frames", "1", "--frame-time", "0.5"});
  EXPECT_EQ(byFile.code, 0) << byFile.err;
  EXPECT_EQ(byFile.out,
            "loaded scene otherRoom (from " + file + ", 1 object)\n"
            "played 1 frames (0.50 s of game time), scene otherRoom\n");

  // A scene that was asked for and fails to load ends the run; no other scene is played in its
  // place, so stdout stays empty.
  Outcome broken = runApp(
      {"--headless", "--content", kContent, "--profile", profile.path().string(), "--scene", "brokenRoom"});
  EXPECT_EQ(broken.code, 1);
  EXPECT_EQ(broken.out, "");
  EXPECT_THAT(broken.err, HasSubstr("no scene to play"));
  EXPECT_THAT(broken.err, HasSubstr("noSuchField"));
}

TEST(App, PlayWithoutADisplaySuggestsHeadlessAndPlaysAnyway) {
  // Both variables are overridden because either of them could lead to a display, and on a desktop
  // the game would then open a window.
  testing::EnvironmentOverride display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  testing::TempDir profile;
  Outcome play = runApp({"--content", kContent, "--profile", profile.path().string(), "--frames", "1"});
  EXPECT_EQ(play.code, 0);
  EXPECT_THAT(play.err, HasSubstr("no display"));
  EXPECT_THAT(play.err, HasSubstr("--headless"));
  EXPECT_THAT(play.out, HasSubstr("played 1 frames"));
}

TEST(App, DriveStartsInTheSceneAskedOrRefusesIt) {
  testing::TempDir profile;
  // The one command reports the current scene, which shows that the drive started in the scene
  // asked for.
  Outcome drive = runApp(
      {"drive", "--content", kContent, "--profile", profile.path().string(), "--scene", "probeRoom"}, "scene\n");
  EXPECT_EQ(drive.code, 0);
  EXPECT_THAT(drive.out, HasSubstr(R"("name":"probeRoom")"));

  Outcome broken = runApp(
      {"drive", "--content", kContent, "--profile", profile.path().string(), "--scene", "brokenRoom"}, "scene\n");
  EXPECT_EQ(broken.code, 1);
  EXPECT_EQ(broken.out, "");
  EXPECT_THAT(broken.err, HasSubstr("noSuchField"));
}

// The built executable: stdin and stdout through a pipe, and its exit codes.
TEST(App, TheExecutableAnswersOnePipedLinePerCommand) {
  testing::TempDir profile;
  // Five lines go in and three answers come out: the blank line gets none, the unknown command
  // gets an error without ending the run, and the scene command after quit is not answered. The
  // doubled backslashes leave \n for printf to turn into newlines.
  std::string command = "printf 'time\\nbogus\\n\\nquit\\nscene\\n' | '" + std::string(SEA_GAME_BINARY) +
                        "' drive --profile '" + profile.path().string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // The shell returns the status of the last command in a pipeline, so this is the game's exit
  // code and not that of printf.
  int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(output,
            "{\"ok\":true,\"timeScale\":1.0,\"time\":0.0,\"unscaledTime\":0.0,\"frame\":0}\n"
            "{\"ok\":false,\"error\":\"unknown command 'bogus'\"}\n"
            "{\"ok\":true}\n");

  // The macro is joined with the strings beside it, so it has to be a string literal. The word
  // "many" is no frame count, which makes this a bad command line.
  int bad = std::system("'" SEA_GAME_BINARY "' --frames many 2>/dev/null");
  ASSERT_TRUE(WIFEXITED(bad));
  EXPECT_EQ(WEXITSTATUS(bad), 2);
}

}  // namespace
}  // namespace sea
