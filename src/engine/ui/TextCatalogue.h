// The texts on screen in another language than the game's own Chinese,
// from content/texts-<language>.json (docs/texts.md):
//
//   { "texts":    { "开始游戏": "Play" },
//     "patterns": { "获取钞票{}": "Earned {} cash", "拾取 {}": "Pick up {}" } }
//
// Only what is drawn is translated: the game writes, stores, logs and sends
// its Chinese texts as they are. A pattern's "{}" stands for any text,
// which is itself shown translated when the catalogue knows it. A text the
// catalogue does not know is shown as it is.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sea {

class TextCatalogue {
 public:
  // The game's own language: every text is shown as written.
  static constexpr const char* kOwnLanguage = "zh";

  // Reads the catalogue of `language` from `contentDir`; false with
  // "FILE: /json/pointer: reason" (the catalogue is left as it was) when
  // it cannot be read. The own language needs no file.
  bool load(const std::filesystem::path& contentDir, const std::string& language, std::string& error);
  const std::string& language() const { return language_; }

  // `text` as shown in the language.
  std::string shown(std::string_view text) const;
  // Whether the catalogue has a form for `text` (always, in the own language).
  bool covers(std::string_view text) const;

  static std::filesystem::path fileOf(const std::filesystem::path& contentDir, const std::string& language);

 private:
  struct Pattern {
    std::vector<std::string> pieces;       // the Chinese around the "{}"s: one more than there are "{}"s
    std::vector<std::string> shownPieces;  // the same for the translation
  };
  // The pattern's shown form of `text`, or false when it does not match.
  bool matchPattern(const Pattern& p, std::string_view text, std::string* out) const;

  std::string language_ = kOwnLanguage;
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<Pattern> patterns_;
};

}  // namespace sea
