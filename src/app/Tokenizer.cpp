// Driver command lines into words.
#include "app/Tokenizer.h"

namespace sea {

// Quotes may open and close inside a word, so a"b c"d gives the single word ab cd.
Tokens tokenize(std::string_view line) {
  Tokens out;
  std::string word;
  bool inWord = false;   // a word has begun (a quoted empty word counts)
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        // Within quotes a backslash escapes only a quote or a backslash; before other characters
        // it is kept.
        word += line[++i];
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      // Runs of blanks add no empty words.
      if (inWord) out.words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      inWord = true;
      if (c == '"') quoted = true;
      else word += c;
    }
  }
  if (quoted) {
    out.error = "unterminated quote";
    // Drops the finished words too, so a broken line yields none.
    out.words.clear();
    return out;
  }
  // The last word has no blank after it to end it.
  if (inWord) out.words.push_back(std::move(word));
  return out;
}

}  // namespace sea
