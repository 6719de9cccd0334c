// The bot's --levels list.
#include <gtest/gtest.h>

#include "app/bot/LevelList.h"

namespace sea {
namespace {

// Checks parseLevelList, which turns text into level numbers, and levelListText, which writes
// numbers back as text.
TEST(LevelList, NumbersRangesAndListsReadInTheOrderWrittenWithoutRepeats) {
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"3", {3}}, {"1-10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {"7,2-4,3", {7, 2, 3, 4}}, {"5-5", {5}}};
  for (const auto& [text, levels] : cases) {
    LevelList l = parseLevelList(text);
    EXPECT_EQ(l.error, "") << text;
    // For 7,2-4,3 the final 3 repeats one from the range and is dropped.
    EXPECT_EQ(l.levels, levels) << text;
  }
  // Two neighbours already make a range.
  EXPECT_EQ(levelListText({1, 2, 3, 5, 7, 8}), "1-3,5,7-8");
  // Falling numbers are not joined.
  EXPECT_EQ(levelListText({4, 3}), "4,3");
}

TEST(LevelList, WhatIsNotALevelIsRefused) {
  // Even a space after a comma is refused.
  for (const char* text : {"", "0", "11", "1-", "-3", "2-x", "1,,2", "1, 2", "6-4"}) {
    LevelList l = parseLevelList(text);
    EXPECT_TRUE(l.levels.empty()) << text;
    EXPECT_NE(l.error.find("--levels"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace sea
