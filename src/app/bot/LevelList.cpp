// Reading and writing the bot's list of levels.
#include "app/bot/LevelList.h"

#include <algorithm>
#include <charconv>

namespace sea {

namespace {

// The whole word must be the number: "3x", " 3" and an empty word fail, as does a value too large
// for int. On failure out may already have been changed.
bool levelNumber(const std::string& word, int& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return !word.empty() && ec == std::errc() && ptr == end && out >= 1 && out <= kBotLevelCount;
}

}  // namespace

LevelList parseLevelList(const std::string& text) {
  LevelList out;
  // Levels from earlier good parts are dropped too, so a refused text gives no partial list.
  auto refuse = [&](const std::string& why) {
    out.levels.clear();
    out.error = "--levels wants level numbers 1 to 10 as N, N-M or a list joined by commas, got '" + text + "'" +
                (why.empty() ? "" : " (" + why + ")");
    return out;
  };
  size_t at = 0;
  // The test allows at to equal the size, so "" and the empty part after the comma in "1," are
  // looked at and refused.
  while (at <= text.size()) {
    size_t comma = text.find(',', at);
    std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    // Splits at the first dash only; "1-2-3" fails because "2-3" is no number.
    size_t dash = part.find('-');
    int first = 0, last = 0;
    if (dash == std::string::npos) {
      if (!levelNumber(part, first)) return refuse("");
      last = first;
    } else if (!levelNumber(part.substr(0, dash), first) || !levelNumber(part.substr(dash + 1), last)) {
      return refuse("");
    } else if (last < first) {
      return refuse(part + " runs backwards");
    }
    for (int n = first; n <= last; ++n)
      if (std::find(out.levels.begin(), out.levels.end(), n) == out.levels.end()) out.levels.push_back(n);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return out;
}

std::string levelListText(const std::vector<int>& levels) {
  std::string out;
  // Joins rising runs: 1, 2, 3, 5 becomes "1-3,5", while 3, 2, 1 stays "3,2,1".
  for (size_t i = 0; i < levels.size();) {
    size_t j = i;
    while (j + 1 < levels.size() && levels[j + 1] == levels[j] + 1) ++j;
    if (!out.empty()) out += ',';
    out += std::to_string(levels[i]);
    if (j > i) out += '-' + std::to_string(levels[j]);
    i = j + 1;
  }
  return out;
}

}  // namespace sea
