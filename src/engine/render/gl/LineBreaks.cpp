// Breaking text into lines.
#include "engine/render/gl/LineBreaks.h"

#include <algorithm>
#include <string_view>

namespace sea {

namespace {

bool isWide(char32_t c) { return c >= 0x2E80; }

// Marks that close what comes before them, and marks that open what follows.
constexpr std::u32string_view kClosing = U"。，、！？：；）」』》〉】〕…—”’.,!?:;)]}%";
constexpr std::u32string_view kOpening = U"（「『《〈【〔“‘([{";

bool closes(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }
bool opens(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }

// How much of a full line stays when the next character `next` must start a
// new one: a closing mark takes the character before it along (unless that
// is a mark too: a run of them has to break somewhere), and opening marks go
// down with what they open. At least one character stays.
size_t keptOf(const std::u32string& line, char32_t next) {
  size_t keep = line.size();
  if (closes(next) && keep > 1 && !closes(line[keep - 1])) --keep;
  while (keep > 1 && opens(line[keep - 1])) --keep;
  return keep;
}

float widthOf(std::u32string_view line, const std::function<float(char32_t)>& advance) {
  float w = 0;
  for (char32_t c : line) w += advance(c);
  return w;
}

}  // namespace

std::vector<std::u32string> breakLines(const std::u32string& text, float width,
                                       const std::function<float(char32_t)>& advance, bool* brokeWord) {
  std::vector<std::u32string> lines(1);
  float used = 0;
  size_t lastSpace = std::u32string::npos;  // in the current line
  for (char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      used = 0;
      lastSpace = std::u32string::npos;
      continue;
    }
    float adv = advance(c);
    if (used + adv > width && !lines.back().empty() && c != U' ') {
      std::u32string line = lines.back();
      bool atSpace = !isWide(c) && lastSpace != std::u32string::npos;
      size_t keep = atSpace ? lastSpace : keptOf(line, c);
      if (brokeWord && !atSpace && !isWide(c) && !isWide(line[keep - 1])) *brokeWord = true;
      size_t from = atSpace ? keep + 1 : keep;  // the space the line breaks at goes
      lines.back() = line.substr(0, keep);
      lines.push_back(line.substr(std::min(from, line.size())));
      used = widthOf(lines.back(), advance);
      lastSpace = std::u32string::npos;
    }
    if (c == U' ') lastSpace = lines.back().size();
    lines.back().push_back(c);
    used += adv;
  }
  return lines;
}

}  // namespace sea
