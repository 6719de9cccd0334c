// Test names made from a case's words.
#include "support/CaseNames.h"

#include <cctype>

namespace sea::testing {

// Walks the text once and holds each separator back until the next kept character, so a name
// neither starts nor ends with "_".
std::string caseName(std::string_view words) {
  auto alnum = [&](size_t i) { return i < words.size() && std::isalnum(static_cast<unsigned char>(words[i])); };
  std::string name;
  bool gap = false;
  for (size_t i = 0; i < words.size(); ++i) {
    // A "-" between two alphanumerics is a separator: "3-2" gives "3_2", while "a -2" gives
    // "a_minus2".
    const bool minus = words[i] == '-' && alnum(i + 1) && (i == 0 || !alnum(i - 1));
    if (!alnum(i) && !minus) {
      gap = true;
      continue;
    }
    if (gap && !name.empty()) name += '_';
    gap = false;
    name += minus ? std::string("minus") : std::string(1, words[i]);
  }
  return name;
}

}  // namespace sea::testing
