// The examples of docs/driver.md, each a session of the real program: every
// ```session block is run (its `$` line the command line, its `>` lines the
// commands, or the commands of its `printf`), and each answer must be the
// one written under its command, where "..." stands for any text.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "acceptance/DrawingChildren.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

struct Example {
  int line = 0;                       // of the block's `$` line in docs/driver.md
  std::vector<std::string> arguments;  // after `sharksea drive`, --profile left out
  std::vector<std::string> commands;
  std::vector<std::string> answers;
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Everything after `sharksea drive` but the profile, which each run gets fresh.
std::vector<std::string> argumentsOf(const std::string& afterDrive) {
  std::vector<std::string> all = words(afterDrive), out;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == "--profile") ++i;
    else out.push_back(all[i]);
  }
  return out;
}

std::vector<Example> examples() {
  std::ifstream doc(std::string(SEA_SOURCE_DIR) + "/docs/driver.md");
  std::vector<Example> out;
  const std::string pipedStart = "$ printf '", pipedEnd = "' | sharksea drive";
  std::string line;
  bool inBlock = false;
  for (int number = 1; std::getline(doc, line); ++number) {
    if (!inBlock) {
      inBlock = line == "```session";
      continue;
    }
    if (line == "```") {
      inBlock = false;
      continue;
    }
    size_t pipe = line.find(pipedEnd);
    if (line.starts_with(pipedStart) && pipe != std::string::npos) {
      Example e{number, argumentsOf(line.substr(pipe + pipedEnd.size())), {}, {}};
      std::string commands = line.substr(pipedStart.size(), pipe - pipedStart.size());
      for (size_t from = 0, at;; from = at + 2) {
        at = commands.find("\\n", from);
        std::string c = commands.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!c.empty()) e.commands.push_back(c);
        if (at == std::string::npos) break;
      }
      out.push_back(e);
    } else if (line.starts_with("$ sharksea drive")) {
      out.push_back({number, argumentsOf(line.substr(16)), {}, {}});
    } else if (line.starts_with("> ") && !out.empty()) {
      out.back().commands.push_back(line.substr(2));
    } else if (!out.empty()) {
      out.back().answers.push_back(line);
    }
  }
  return out;
}

// `expected` with each "..." standing for any text: its pieces in order,
// the first at the start and the last at the end.
bool matches(const std::string& answer, const std::string& expected) {
  std::vector<std::string> pieces;
  for (size_t from = 0, at;; from = at + 3) {
    at = expected.find("...", from);
    pieces.push_back(expected.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
  }
  if (pieces.size() == 1) return answer == expected;
  if (!answer.starts_with(pieces.front()) || !answer.ends_with(pieces.back()) ||
      answer.size() < pieces.front().size() + pieces.back().size())
    return false;
  size_t at = pieces.front().size();
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = answer.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  return at <= answer.size() - pieces.back().size();
}

// The answers of one run of the program, in a folder of its own: a fresh
// profile and settings, no display (pictures are drawn off-screen).
std::vector<std::string> run(const Example& e) {
  testing::TempDir dir;
  std::ofstream(dir.path() / "commands") << [&] {
    std::string all;
    for (const std::string& c : e.commands) all += c + "\n";
    return all;
  }();
  std::string command = "cd '" + dir.path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" +
                        dir.path().string() + "/config' LP_NUM_THREADS=2 '" + SEA_GAME_BINARY +
                        "' drive --profile '" + dir.path().string() + "/profile'";
  for (const std::string& a : e.arguments) command += " '" + a + "'";
  command += " < commands > answers 2> errors";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the session ended badly (status " << status << ")";
  std::ifstream in(dir.path() / "answers");
  std::vector<std::string> answers;
  for (std::string line; std::getline(in, line);) answers.push_back(line);
  return answers;
}

TEST(DriverDoc, EveryExampleAnswersAsWritten) {
  testing::prepareDrawingChildren();  // the screenshot example draws
  std::vector<Example> all = examples();
  ASSERT_GT(all.size(), 20u) << "the examples of docs/driver.md were not found";
  for (const Example& e : all) {
    SCOPED_TRACE("docs/driver.md:" + std::to_string(e.line));
    std::vector<std::string> got = run(e);
    ASSERT_EQ(got.size(), e.answers.size()) << "answers: " << ::testing::PrintToString(got);
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(matches(got[i], e.answers[i]))
          << (i < e.commands.size() ? e.commands[i] : "") << "\n  answered " << got[i] << "\n  written  " << e.answers[i];
  }
}

}  // namespace
}  // namespace sea
