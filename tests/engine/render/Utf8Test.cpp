// Texts become code points before they are drawn: Chinese survives, and a
// broken byte sequence shows one replacement mark instead of eating what
// follows it.
#include <gtest/gtest.h>

#include "engine/render/gl/FontAtlas.h"

namespace sea {
namespace {

TEST(Utf8, TextsDecodeToTheirCodePointsAndBrokenBytesToOneMarkEach) {
  const struct {
    std::string text;
    std::u32string points;
  } cases[] = {
      {"鲨鱼海", U"鲨鱼海"},
      {"剩余 5 秒", U"剩余 5 秒"},
      {"a\xE9" "b", U"a\uFFFDb"},          // a lead byte without its continuation
      {"\xE9\xB2", U"\uFFFD\uFFFD"},        // cut off at the end
      {"\x80x", U"\uFFFDx"},                // a stray continuation byte
      {"\xF0\x9F\x98\x80", U"\U0001F600"},  // four bytes
  };
  for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.points) << c.text;
}

}  // namespace
}  // namespace sea
