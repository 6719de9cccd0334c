// Texts broken into lines: Chinese between any two characters, but never a
// closing mark at the start of a line nor an opening one at its end; Latin
// between words; newlines kept.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/gl/LineBreaks.h"

namespace sea {
namespace {

TEST(LineBreaks, ChineseBreaksAnywhereButBeforeAClosingOrAfterAnOpeningMark) {
  struct Case {
    std::u32string text;
    float width;  // every character is 10 wide
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {U"鲨鱼群正在集结", 40, {U"鲨鱼群正", U"在集结"}},
      {U"抵达码头。小心埋伏！", 40, {U"抵达码", U"头。小心", U"埋伏！"}},
      {U"抵达码头，好", 40, {U"抵达码", U"头，好"}},
      {U"前往「港口」", 30, {U"前往", U"「港", U"口」"}},
      {U"。。。。。", 20, {U"。。", U"。。", U"。"}},
      {U"go to the dock", 60, {U"go to", U"the", U"dock"}},
      {U"一\n二三", 20, {U"一", U"二三"}},
  };
  for (const Case& c : cases) {
    std::vector<std::u32string> lines = breakLines(c.text, c.width, [](char32_t) { return 10.0f; });
    EXPECT_EQ(lines, c.lines) << c.lines.size() << " lines expected";
  }
}

}  // namespace
}  // namespace sea
