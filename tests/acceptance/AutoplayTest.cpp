// The bot through the real program: every level it finished before it
// still finishes, a recorded level-1 run replays with every scene hash
// matching, and a run recorded by the game built with one compiler replays
// in the game built with another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "app/bot/Recording.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using ::testing::HasSubstr;

// code stays -1 when the pipe cannot be opened or the command does not exit normally, so a test
// that expects 0 or 1 fails then.
struct GameRun {
  int code = -1;
  std::string out, err;
};

// Runs `game` with `args`; stdout and stderr come back apart.
GameRun runGame(const std::string& args, const std::string& game = SEA_GAME_BINARY) {
  // popen carries only one stream, so stderr goes to a file in a scratch folder and is read back
  // afterwards. args goes to the shell as it stands, which is why callers wrap their paths with
  // quoted().
  testing::TempDir scratch;
  std::filesystem::path errFile = scratch.path() / "err.txt";
  std::string command = "'" + game + "' " + args + " 2>'" + errFile.string() + "'";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  // pclose waits for the command to end, so err.txt is complete when it is read below. It returns
  // a wait status, from which the exit code still has to be extracted.
  int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.err = text.str();
  return run;
}

std::string quoted(const std::filesystem::path& p) {
  std::string text = "'";
  text.append(p.string()).append("'");
  return text;
}

// Reads one level number per line, skipping empty lines and those starting with #. A file that
// cannot be opened gives an empty set, which the caller must reject, or no level would be required
// to finish.
std::set<int> expectedPlayable() {
  std::ifstream in(std::filesystem::path(SEA_TEST_FIXTURES) / "bot" / "playable-levels.txt");
  std::set<int> levels;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') levels.insert(std::stoi(line));
  return levels;
}

TEST(Autoplay, EveryLevelThatWasPlayableIsStillFinished) {
  std::set<int> playable = expectedPlayable();
  ASSERT_FALSE(playable.empty());
  GameRun run = runGame("play --headless --autoplay --content " + quoted(SEA_CONTENT_DIR));
  ASSERT_EQ(run.code, 0) << run.err;
  std::set<int> seen;
  std::istringstream lines(run.out);
  for (std::string text; std::getline(lines, text);) {
    // "level N: RESULT, …" or "level N: not playable yet (…)"
    int level = 0;
    char result[64] = {};
    // The set [a-z ] stops at the first comma or bracket: "level 3: completed, 2 stars, …" gives 3
    // and "completed", while "level 4: not playable yet (…)" gives "not playable yet " with a
    // trailing space, hence the prefix comparison further down. Lines that do not yield both
    // values are passed over. The width 63 leaves room for the terminator in result.
    if (std::sscanf(text.c_str(), "level %d: %63[a-z ]", &level, result) != 2) continue;
    seen.insert(level);
    if (playable.count(level)) {
      EXPECT_STREQ(result, "completed") << text;
      EXPECT_THAT(text, ::testing::MatchesRegex(R"(.*, [1-3] stars, .*)")) << text;
    } else if (std::string(result) == "completed") {
      // A level finished beyond the list is only reported, not failed; once added to the list it
      // is required from then on.
      std::printf("level %d is finished by the bot now: add it to tests/fixtures/bot/playable-levels.txt\n", level);
    } else if (std::string(result).rfind("not playable yet", 0) == 0) {
      EXPECT_THAT(text, ::testing::MatchesRegex(R"(.*not playable yet \(.+\))")) << "a reason is given: " << text;
    }
  }
  // The checks in the loop run only for levels that printed a line, so this count catches one that
  // is absent from the output. A set is used so that a repeated level counts once.
  EXPECT_EQ(seen.size(), 10u) << run.out;
}

class RecordedLevelOne : public ::testing::Test {
 protected:
  // The stored recording is only read; tests that need an altered one write their copy to scratch,
  // which is new for each test.
  std::filesystem::path recorded = std::filesystem::path(SEA_TEST_FIXTURES) / "bot" / "level1.rec";
  testing::TempDir scratch;
};

TEST_F(RecordedLevelOne, ReplaysWithEveryHashMatching) {
  GameRun run = runGame("play --headless --content " + quoted(SEA_CONTENT_DIR) + " --replay " + quoted(recorded));
  EXPECT_EQ(run.code, 0) << run.err << "\n(after a change to level 1, record the run again: see docs/bot.md)";
  EXPECT_THAT(run.out, HasSubstr("level 1: completed"));
  // The pattern needs a count of at least two digits, so a replay that compared no hashes, or
  // fewer than ten, does not pass.
  EXPECT_THAT(run.out, ::testing::ContainsRegex("all [1-9][0-9]+ scene hashes match the recording"));
}

TEST_F(RecordedLevelOne, AReplayWithOtherInputStopsAtTheFirstHashThatDiffers) {
  ReadRecording read = loadRecording(recorded);
  ASSERT_TRUE(read.recording) << read.error;
  Recording changed = *read.recording;
  // Half throttle where the bot held full: the boat falls behind its recorded self.
  for (RecordedStep& s : changed.steps)
    if (s.kind == RecordedStep::Kind::Input && s.name == "Vertical" && s.value == 1) {
      // Only the first full-throttle step changes, and the recorded hashes stay as they were, so
      // the scene must drift away from them.
      s.value = 0.5f;
      break;
    }
  std::string why;
  std::filesystem::path file = scratch.path() / "changed.rec";
  // Written by saveRecording instead of patched in place, so that the file loads and the run gets
  // as far as comparing hashes, unlike the damaged one in the next test.
  ASSERT_TRUE(saveRecording(changed, file, why)) << why;
  GameRun run = runGame("play --headless --content " + quoted(SEA_CONTENT_DIR) + " --replay " + quoted(file));
  EXPECT_EQ(run.code, 1);
  EXPECT_THAT(run.err, ::testing::ContainsRegex("the replay parted from .*changed.rec at frame [0-9]+ \\(frame [0-9]+ of "
                                                "level 1\\): the scene state hashes to [0-9a-f]{16}, recorded "
                                                "[0-9a-f]{16}; [0-9]+ earlier hashes matched"));
}

TEST_F(RecordedLevelOne, ADamagedRecordingIsRefusedBeforeAnythingRuns) {
  std::ifstream in(recorded, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string damaged = text.str();
  // Flips the lowest bit of the middle byte and keeps the length, so the content alone gives the
  // damage away.
  damaged[damaged.size() / 2] ^= 1;
  std::filesystem::path file = scratch.path() / "damaged.rec";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game opens it.
  std::ofstream(file, std::ios::binary) << damaged;
  GameRun run = runGame("play --headless --content " + quoted(SEA_CONTENT_DIR) + " --replay " + quoted(file));
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr("refused the replay: " + file.string() + ": damaged: the checksum does not match"));
}

// The bot's run over every level, recorded by this build, replays with every
// scene hash matching in the other compiler's build, and the other's here.
TEST(RecordedByTheOtherBuild, ReplaysWithEveryHashMatchingBothWays) {
  const std::string other = SEA_PEER_GAME_BINARY;
  if (other.empty()) GTEST_SKIP() << "no other build to compare with (the clang preset names the release build)";
  ASSERT_TRUE(std::filesystem::exists(other)) << other << ": build the release preset first";
  struct Way {
    std::string recorder, replayer;
  };
  const Way ways[] = {{other, SEA_GAME_BINARY}, {SEA_GAME_BINARY, other}};
  const std::string content = "--content " + quoted(SEA_CONTENT_DIR);
  testing::TempDir scratch;
  for (const Way& way : ways) {
    // Both directions run the same assertions, so the trace tells which one a failure belongs to.
    SCOPED_TRACE("recorded by " + way.recorder + ", replayed by " + way.replayer);
    std::filesystem::path file = scratch.path() / "run.rec";
    GameRun recording = runGame("play --headless --autoplay " + content + " --record " + quoted(file), way.recorder);
    // Without a good recording the replay would prove nothing, so a failure here ends the whole
    // test, including a direction not yet tried.
    ASSERT_EQ(recording.code, 0) << recording.err;
    GameRun replay = runGame("play --headless " + content + " --replay " + quoted(file), way.replayer);
    EXPECT_EQ(replay.code, 0) << replay.err << "\n(is " << other << " built from these sources?)";
    EXPECT_THAT(replay.out, ::testing::ContainsRegex("all [1-9][0-9]+ scene hashes match the recording"));
  }
}

}  // namespace
}  // namespace sea
