// The window's settings file: kept sizes come back, and a file that is not
// sound gives the default window with a reason instead of a bad one.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/window/WindowSettings.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Writes window settings to a file and reads them back, then feeds the reader files it must turn
// down. A missing file is no problem and gives 1280 x 720 in a window, while an unsound one gives
// the same size together with a message. That message comes back through the string passed in,
// which stays empty when all is well.
TEST(WindowSettings, WhatIsWrittenIsReadBackAndAMissingFileIsTheDefault) {
  testing::TempDir dir;
  // The "nested" folder does not exist yet, so the first read meets a missing file and the write
  // has to create the folder too.
  std::filesystem::path file = dir.path() / "nested" / "window.json";
  std::string problem;
  WindowSettings none = readWindowSettings(file, problem);
  EXPECT_TRUE(problem.empty());
  EXPECT_EQ(none.width, 1280);
  EXPECT_EQ(none.height, 720);
  EXPECT_FALSE(none.fullscreen);

  // All three values differ from the defaults, so a read that fell back could not pass for a round
  // trip.
  ASSERT_TRUE(writeWindowSettings(file, {1600, 900, true}, problem)) << problem;
  WindowSettings back = readWindowSettings(file, problem);
  EXPECT_TRUE(problem.empty()) << problem;
  EXPECT_EQ(back.width, 1600);
  EXPECT_EQ(back.height, 900);
  EXPECT_TRUE(back.fullscreen);
}

TEST(WindowSettings, AnUnsoundFileGivesTheDefaultWindowAndSaysWhy) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"not json", "not a JSON object"},
      {"[1280, 720]", "not a JSON object"},
      {R"({"width": 10, "height": 720})", "width"},
      {R"({"width": 1280, "height": 99999999})", "height"},
      {R"({"width": "wide", "height": 720})", "width"},
      {R"({"height": 720})", "width"},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::path file = dir.path() / "window.json";
    std::ofstream(file) << c.text;
    std::string problem;
    WindowSettings s = readWindowSettings(file, problem);
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    // The message must carry the path as well as the reason.
    EXPECT_NE(problem.find(file.string()), std::string::npos) << "names the file";
    EXPECT_EQ(s.width, 1280);
    EXPECT_EQ(s.height, 720);
  }
}

}  // namespace
}  // namespace sea
