// Every Chinese text a player can see has an English form in
// content/texts-en.json: each Chinese text of the content files (scenes,
// tables, what the host shows), shown through the game's own catalogue, and
// each Chinese piece of text in the code, which must be a whole text of the
// catalogue or a piece of one of its patterns. Only the host bridge's log
// lines and errors (ads/AndroidTool.cpp), which never reach the screen,
// stay Chinese alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "engine/ui/TextCatalogue.h"

namespace sea {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool hasChinese(const std::string& s) {
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0xE4 && c <= 0xE9) return true;  // the UTF-8 lead bytes of U+4E00 … U+9FFF
  }
  return false;
}

std::string readAll(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// A text with a placeholder ("剩余 {seconds} 秒") as it is shown filled in.
std::string filledIn(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    bool named = close != std::string::npos && close > i + 1 &&
                 text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", i + 1) == close;
    if (named) {
      out += "4";
      i = close;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The contents of the string literals of a line of C++ (up to a // comment).
std::vector<std::string> literalsOf(const std::string& line) {
  std::vector<std::string> out;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, 2, "//") == 0) break;
    if (line[i] == '\'') {  // a character literal, such as '"'
      i = line.find('\'', i + 1 + (i + 1 < line.size() && line[i + 1] == '\\'));
      if (i == std::string::npos) break;
      continue;
    }
    if (line[i] != '"') continue;
    std::string text;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) text += line[i++];
      text += line[i];
    }
    out.push_back(text);
  }
  return out;
}

void collect(const json& v, std::set<std::string>& out) {
  if (v.is_string() && hasChinese(v.get<std::string>())) out.insert(v.get<std::string>());
  if (v.is_array() || v.is_object())
    for (const json& item : v) collect(item, out);
}

TEST(EnglishTexts, EveryChineseTextOfTheContentHasAnEnglishForm) {
  TextCatalogue english;
  std::string error;
  ASSERT_TRUE(english.load(SEA_CONTENT_DIR, "en", error)) << error;
  std::set<std::string> texts;
  for (const auto& e : fs::recursive_directory_iterator(SEA_CONTENT_DIR))
    if (e.path().extension() == ".json" && e.path().filename() != "texts-en.json")
      collect(json::parse(readAll(e.path())), texts);
  ASSERT_GT(texts.size(), 100u);
  for (const std::string& text : texts) {
    std::string filled = filledIn(text);
    EXPECT_TRUE(english.covers(filled)) << "no English form of \"" << text << "\" (add it to content/texts-en.json)";
  }
}

TEST(EnglishTexts, EveryChinesePieceOfTextInTheCodeHasAnEnglishForm) {
  json catalogue = json::parse(readAll(fs::path(SEA_CONTENT_DIR) / "texts-en.json"));
  std::set<std::string> known;
  for (const auto& [text, shown] : catalogue["texts"].items()) known.insert(text);
  for (const auto& [pattern, shown] : catalogue["patterns"].items())
    for (size_t from = 0, at;; from = at + 2) {
      at = pattern.find("{}", from);
      known.insert(pattern.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
    }
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(SEA_SOURCE_DIR) / "src")) {
    if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
    if (e.path().filename() == "AndroidTool.cpp") continue;  // log lines and errors of the bridge
    std::ifstream in(e.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      for (const std::string& text : literalsOf(line)) {
        if (!hasChinese(text)) continue;
        ++checked;
        EXPECT_TRUE(known.count(text)) << e.path().string() << ":" << number << ": no English form of \"" << text
                                       << "\" (add it, or a pattern with it, to content/texts-en.json)";
      }
    }
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace sea
