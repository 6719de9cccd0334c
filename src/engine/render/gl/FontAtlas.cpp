// Rasterising glyphs with FreeType and laying out lines of text.
#include "engine/render/gl/FontAtlas.h"

#include "engine/render/gl/LineBreaks.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sea {

namespace {

// Turns UTF-8 text into positioned quads with atlas coordinates. Text is decoded, broken into
// lines by glyph advances and placed glyph by glyph. Every lookup goes through one cache, which on
// a miss rasterises the glyph and packs its bitmap into the texture in rows, left to right. The
// FreeType face is shared as well and keeps the pixel size set last, so code that reads its
// metrics sets the size first.
constexpr int kAtlasSize = 2048;

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A stray byte, or a lead byte whose sequence runs past the end, gives one U+FFFD and moves on
    // by one byte.
    if (extra < 0 || i + size_t(extra) >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits. For E9 B2 A8, extra is 2 and the mask 0x0F, leaving 9;
    // the next bytes add 0x32 and 0x28, which makes U+9CA8.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cc >> 6) != 2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only the lead byte is skipped, so E9 41 42 reads as U+FFFD, A, B.
    i += ok ? size_t(extra) + 1 : 1;
  }
  return out;
}

FontAtlas::FontAtlas(const FontFile& font) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
  if (FT_New_Face(library_, font.path.c_str(), font.faceIndex, &face_) != 0) {
    // The destructor does not run when a constructor throws, so the library is released here.
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open the font " + font.path.string() + " (face " +
                             std::to_string(font.faceIndex) + ")");
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<uint8_t> empty(size_t(kAtlasSize) * kAtlasSize, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas() {
  glDeleteTextures(1, &texture_);
  // The face belongs to the library and has to go before it.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

// Clearing the map destroys the glyphs, so a reference returned by glyph() does not outlive a
// restart.
void FontAtlas::restart() {
  glyphs_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
}

const Glyph& FontAtlas::glyph(char32_t cp, int pixelSize) {
  auto key = std::make_pair(cp, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize));
  if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) == 0) {
    const FT_Bitmap& bm = face_->glyph->bitmap;
    int w = int(bm.width), h = int(bm.rows);
    // With the pen at 2040, a glyph 10 wide needs 2051 columns and opens a new row, above the
    // tallest glyph of the last one plus a free texel.
    if (penX_ + w + 1 > kAtlasSize) {
      penX_ = 1;
      penY_ += rowHeight_ + 1;
      rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) {
      restart();
      return glyph(cp, pixelSize);
    }
    if (w > 0 && h > 0) {
      std::vector<uint8_t> rows(size_t(w) * size_t(h));
      // FreeType's pitch can be larger than the width, so the rows are copied one by one into a
      // tight buffer.
      for (int y = 0; y < h; ++y)
        std::copy_n(bm.buffer + y * bm.pitch, w, rows.begin() + y * w);
      glBindTexture(GL_TEXTURE_2D, texture_);
      // At OpenGL's default alignment of 4, a row 7 bytes wide would be read as 8 and the glyph
      // would shear.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, rows.data());
    }
    // Atlas rows hold the bitmap top row first: v grows downward on the glyph.
    g.uv0 = {float(penX_) / kAtlasSize, float(penY_ + h) / kAtlasSize};
    g.uv1 = {float(penX_ + w) / kAtlasSize, float(penY_) / kAtlasSize};
    g.width = float(w);
    g.height = float(h);
    g.left = float(face_->glyph->bitmap_left);
    g.top = float(face_->glyph->bitmap_top);
    // FreeType gives advances in 64ths of a pixel: 832 is 13 pixels.
    g.advance = float(face_->glyph->advance.x) / 64.0f;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
  }
  // A glyph that failed to load is cached too, with no size and no advance, so it is not tried
  // again on each use.
  return glyphs_.emplace(key, g).first->second;
}

float FontAtlas::lineWidth(std::u32string_view line, int pixelSize) {
  float w = 0;
  for (char32_t c : line) w += glyph(c, pixelSize).advance;
  return w;
}

std::vector<std::u32string> FontAtlas::wrap(const std::u32string& text, int pixelSize, float width, bool* brokeWord) {
  return breakLines(text, width, [&](char32_t c) { return glyph(c, pixelSize).advance; }, brokeWord);
}

float FontAtlas::lineHeight(int pixelSize) {
  FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize));
  float ascent = float(face_->size->metrics.ascender) / 64.0f;
  // FreeType's descender is negative below the baseline, so it is negated to add up with the
  // ascent.
  float descent = -float(face_->size->metrics.descender) / 64.0f;
  return (ascent + descent) * 1.05f;
}

TextBlock FontAtlas::measure(std::string_view text, int pixelSize, float width) {
  TextBlock block;
  if (pixelSize < 1) return block;
  std::vector<std::u32string> lines = wrap(decodeUtf8(text), pixelSize, width, &block.brokeAWord);
  block.lines = int(lines.size());
  // Three lines at size 32 with a line height of 40 take 40 * 2 + 32 = 112.
  block.height = lineHeight(pixelSize) * float(lines.size() - 1) + float(pixelSize);
  for (const std::u32string& line : lines) block.widest = std::max(block.widest, lineWidth(line, pixelSize));
  return block;
}

std::vector<PlacedGlyph> FontAtlas::layout(std::string_view text, int pixelSize, const Rect& rect,
                                           TextAlignment align) {
  std::vector<PlacedGlyph> out;
  if (pixelSize < 1) return out;
  std::vector<std::u32string> lines = wrap(decodeUtf8(text), pixelSize, rect.width, nullptr);
  FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize));
  float ascent = float(face_->size->metrics.ascender) / 64.0f;
  float lineHeight = this->lineHeight(pixelSize);
  float blockHeight = lineHeight * float(lines.size());
  int a = int(align);
  int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  // The y axis points up, so top is the block's upper edge: a block 40 high in the middle of a
  // rect 100 high at y 0 starts at 70 and ends at 30.
  float top = row == 0 ? rect.y + rect.height
                       : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f : rect.y + blockHeight;
  for (size_t i = 0; i < lines.size(); ++i) {
    float w = lineWidth(lines[i], pixelSize);
    float x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w;
    float baseline = top - ascent - lineHeight * float(i);
    for (char32_t c : lines[i]) {
      // The reference is used up before the next lookup, which may restart the atlas.
      const Glyph& g = glyph(c, pixelSize);
      // Glyphs without a bitmap, such as spaces, only move the pen. Rounding puts the quads on
      // whole pixels, while x itself keeps its fraction.
      if (g.width > 0)
        out.push_back({std::round(x + g.left), std::round(baseline + g.top - g.height), g.width, g.height, g.uv0,
                       g.uv1});
      x += g.advance;
    }
  }
  return out;
}

}  // namespace sea
