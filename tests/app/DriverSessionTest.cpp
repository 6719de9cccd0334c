// A driver session as a whole: every line gets one JSON answer with "ok",
// failures answer and the session goes on, and it ends cleanly at `quit`,
// when the game quits, or at the end of input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Driver.h"
#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

using nlohmann::json;

std::vector<json> answersOf(const std::string& output) {
  std::vector<json> out;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) out.push_back(json::parse(line));
  return out;
}

class DriverSession : public ::testing::Test {
 protected:
  // Runs a whole session over `input`; answers the parsed answer lines.
  std::vector<json> session(const std::string& input) {
    in_.str(input);
    Driver driver(*engine_, in_, out_);
    driver.run();
    return answersOf(out_.str());
  }
  std::string unread() {
    std::string rest;
    std::getline(in_, rest, '\0');
    return rest;
  }

  testing::TestEngine engine_{testing::fixture("driver")};
  std::istringstream in_;
  std::ostringstream out_;
};

TEST_F(DriverSession, FailuresAnswerAndTheSessionGoesOnToTheEndOfInput) {
  auto answers = session(
      "bogus 1 2\n"
      "get /Nowhere\n"
      "get\n"
      "step two\n"
      "prefs get\n"
      "prefs frobnicate x\n"
      "say \"open\n"
      "\n"
      "   \n"
      "load noSuchScene\n"
      "step 2\r\n");
  const char* errors[] = {
      "unknown command 'bogus'",
      "no object at /Nowhere",
      "usage: get PATH",
      "N must be a whole number, got 'two'",
      "usage: prefs get KEY",
      "unknown command 'prefs frobnicate'",
      "unterminated quote",
      "no scene named 'noSuchScene' in the build list",
  };
  ASSERT_EQ(answers.size(), std::size(errors) + 1) << out_.str();
  for (size_t i = 0; i < std::size(errors); ++i) {
    EXPECT_EQ(answers[i], (json{{"ok", false}, {"error", errors[i]}})) << i;
  }
  EXPECT_EQ(answers.back()["ok"], true);
  EXPECT_EQ(answers.back()["frame"], 2);
}

TEST_F(DriverSession, QuitAnswersAndLeavesTheRestUnread) {
  auto answers = session("time\nquit\ntime\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], (json{{"ok", true}}));
  EXPECT_EQ(unread(), "time\n");
}

TEST_F(DriverSession, TheGameQuittingStopsTheFramesAndEndsTheSession) {
  auto answers = session(
      "load probeRoom\n"
      "call /Room DriverProbe leave\n"
      "step 50\n"
      "time\n");
  ASSERT_EQ(answers.size(), 3u) << out_.str();
  EXPECT_EQ(answers[2]["frames"], 1);
  EXPECT_EQ(answers[2]["quit"], true);
  EXPECT_EQ(unread(), "time\n");
}

}  // namespace
}  // namespace sea
