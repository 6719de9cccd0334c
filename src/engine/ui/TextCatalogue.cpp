// Reading a catalogue of texts and showing texts through it.
#include "engine/ui/TextCatalogue.h"

#include "engine/core/data/DataReader.h"

namespace sea {

namespace {

// Reads a catalogue of translations and shows texts through it. load fills local tables and puts
// them in place once the whole file has passed; shown tries an exact text first, then the patterns
// in turn. matchPattern finds a pattern's fixed pieces and calls shown again for what lies between
// them, which is why the nesting is limited.
constexpr size_t kMaxFileBytes = 1024 * 1024;
constexpr int kMaxDepth = 4;
constexpr size_t kMaxEntries = 20000;
constexpr size_t kMaxText = 4096;
constexpr size_t kMaxPlaceholders = 8;
constexpr int kMaxNesting = 4;  // how deep a "{}" is translated in turn

// Gives one piece more than there are "{}", empty ones included: "拾取 {}" becomes "拾取 " and an
// empty piece.
std::vector<std::string> splitAtPlaceholders(std::string_view text) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = at + 2;
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

}  // namespace

std::filesystem::path TextCatalogue::fileOf(const std::filesystem::path& contentDir, const std::string& language) {
  return contentDir / ("texts-" + language + ".json");
}

bool TextCatalogue::load(const std::filesystem::path& contentDir, const std::string& language, std::string& error) {
  if (language == kOwnLanguage) {
    language_ = language;
    texts_.clear();
    patterns_.clear();
    return true;
  }
  std::filesystem::path file = fileOf(contentDir, language);
  Value doc;
  if (!readDataFile(file, kMaxFileBytes, kMaxDepth, doc, error)) return false;
  // Filled apart from the members, so a refusal halfway through the file leaves the catalogue in
  // use untouched.
  std::map<std::string, std::string, std::less<>> texts;
  std::vector<Pattern> patterns;
  try {
    DataAt root(doc);
    root.object({"texts", "patterns"});
    DataAt textsAt = root["texts"];
    for (const auto& entry : textsAt.objectOf(kMaxEntries)) {
      if (entry.first.empty() || entry.first.size() > kMaxText) textsAt.refuse("a text of 1 … 4096 bytes is translated");
      texts[entry.first] = textsAt.member(entry).text(kMaxText);
    }
    if (root.has("patterns")) {
      DataAt patternsAt = root["patterns"];
      for (const auto& entry : patternsAt.objectOf(kMaxEntries)) {
        DataAt shownAt = patternsAt.member(entry);
        Pattern p{splitAtPlaceholders(entry.first), splitAtPlaceholders(shownAt.text(kMaxText))};
        if (p.pieces.size() < 2 || p.pieces.size() > kMaxPlaceholders + 1)
          shownAt.refuse("a pattern has 1 … 8 \"{}\"");
        if (p.shownPieces.size() != p.pieces.size()) shownAt.refuse("the translation has another number of \"{}\"");
        // An empty inner piece would be found at once at position 0, leaving nothing for the "{}"
        // before it. The first and last pieces may be empty, since a pattern may begin or end with
        // "{}".
        for (size_t i = 1; i + 1 < p.pieces.size(); ++i)
          if (p.pieces[i].empty()) shownAt.refuse("two \"{}\" in a row cannot be told apart");
        patterns.push_back(std::move(p));
      }
    }
  } catch (const DataRefusal& r) {
    error = refusalText(file.string(), r);
    return false;
  }
  language_ = language;
  texts_ = std::move(texts);
  patterns_ = std::move(patterns);
  return true;
}

bool TextCatalogue::matchPattern(const Pattern& p, std::string_view text, std::string* out) const {
  const std::string& first = p.pieces.front();
  const std::string& last = p.pieces.back();
  // The size test keeps the two ends from overlapping: "ab{}ba" must not match "aba", which starts
  // and ends rightly but is too short for both. It also keeps the subtraction below from wrapping.
  if (text.size() < first.size() + last.size() || !text.starts_with(first) || !text.ends_with(last)) return false;
  std::string_view rest = text.substr(first.size(), text.size() - first.size() - last.size());
  std::vector<std::string_view> captures;
  for (size_t i = 1; i + 1 < p.pieces.size(); ++i) {
    // Takes the earliest place of the piece and never goes back: "{}-{}" on "a-b-c" captures "a"
    // and "b-c". A "{}" must stand for at least one byte, so a piece found at 0 is no match.
    size_t at = rest.find(p.pieces[i]);
    if (at == std::string_view::npos || at == 0) return false;
    captures.push_back(rest.substr(0, at));
    rest = rest.substr(at + p.pieces[i].size());
  }
  if (rest.empty()) return false;
  captures.push_back(rest);
  // covers passes no `out`: it needs the match alone, without translating the captures.
  if (!out) return true;
  std::string shownText = p.shownPieces.front();
  for (size_t i = 0; i < captures.size(); ++i) shownText += shown(captures[i]) + p.shownPieces[i + 1];
  *out = std::move(shownText);
  return true;
}

std::string TextCatalogue::shown(std::string_view text) const {
  if (language_ == kOwnLanguage) return std::string(text);
  if (auto it = texts_.find(text); it != texts_.end()) return it->second;
  // A "{}" is translated in turn, a few levels deep at most.
  static thread_local int depth = 0;
  // At the limit a capture has still had its exact lookup above, but no pattern is tried for it
  // and it comes back as written.
  if (depth < kMaxNesting) {
    ++depth;
    std::string out;
    for (const Pattern& p : patterns_)
      if (matchPattern(p, text, &out)) {
        --depth;
        return out;
      }
    --depth;
  }
  return std::string(text);
}

bool TextCatalogue::covers(std::string_view text) const {
  if (language_ == kOwnLanguage || texts_.find(text) != texts_.end()) return true;
  for (const Pattern& p : patterns_)
    if (matchPattern(p, text, nullptr)) return true;
  return false;
}

}  // namespace sea
