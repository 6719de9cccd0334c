// Driver command lines into words: spaces, quotes and the two escapes.
#include <gtest/gtest.h>

#include "app/Tokenizer.h"

namespace sea {
namespace {

// Feeds whole command lines to tokenize and compares the words and the error it returns. Good
// lines must give exactly the listed words and an empty error, and a line with an open quote must
// give an error and no words.
TEST(Tokenizer, SplitsWordsAndKeepsQuotedSpaces) {
  using Words = std::vector<std::string>;
  // Quotes may open in the middle of a word: ab"c d"e is the single word abc de. An empty pair of
  // quotes still makes a word, while blank space alone makes none.
  const std::pair<std::string, Words> cases[] = {
      {"step 10", {"step", "10"}},
      {"  get   /Canvas/bg \t", {"get", "/Canvas/bg"}},
      {"", {}},
      {"   ", {}},
      {R"(prefs setstr name "获取 钞票")", {"prefs", "setstr", "name", "获取 钞票"}},
      {R"(call /A S op "[1, 2]")", {"call", "/A", "S", "op", "[1, 2]"}},
      {R"(say "a \"quoted\" word")", {"say", R"(a "quoted" word)"}},
      {R"(say "back\\slash")", {"say", R"(back\slash)"}},
      {R"(say "other \n stays")", {"say", R"(other \n stays)"}},
      {R"(say "")", {"say", ""}},
      {R"(say ab"c d"e)", {"say", "abc de"}},
      {R"(say C:\dir)", {"say", R"(C:\dir)"}},  // outside quotes a backslash is a plain character
  };
  for (const auto& [line, words] : cases) {
    SCOPED_TRACE(line);
    Tokens t = tokenize(line);
    EXPECT_EQ(t.error, "");
    EXPECT_EQ(t.words, words);
  }
}

TEST(Tokenizer, RefusesAnUnterminatedQuote) {
  // In the second line the backslash escapes the last quote, so the text never closes.
  for (const char* line : {R"(say "open)", R"(say "ends in escape\")"}) {
    Tokens t = tokenize(line);
    EXPECT_EQ(t.error, "unterminated quote") << line;
    EXPECT_TRUE(t.words.empty());
  }
}

}  // namespace
}  // namespace sea
