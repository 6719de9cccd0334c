// Which levels the bot plays: `--levels` written as one number ("3"), a
// range ("1-10"), or numbers and ranges joined by commas ("1,2,4-6"), each
// level 1 … 10. The list keeps the order written, without repeats.
#pragma once

#include <string>
#include <vector>

namespace sea {

inline constexpr int kBotLevelCount = 10;

struct LevelList {
  std::vector<int> levels;  // level numbers, 1 … 10
  std::string error;        // empty when the text was good
};

LevelList parseLevelList(const std::string& text);
// Back to text: "1-3,5".
std::string levelListText(const std::vector<int>& levels);

}  // namespace sea
