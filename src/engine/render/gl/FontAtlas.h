// Text through FreeType: glyphs of one font face rasterised on first use
// into a single-channel atlas texture, by code point and pixel size, and
// laid out in lines inside a rectangle (Chinese wraps between any two
// characters, Latin text between words). When the atlas fills up it starts
// again empty.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/gl/FontLocator.h"
#include "platform/ui.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace sea {

struct Glyph {
  Vec2 uv0, uv1;       // in the atlas
  float width = 0, height = 0;
  float left = 0, top = 0;  // from the pen to the bitmap's left and top edges
  float advance = 0;
};

// A glyph put on the screen: its rectangle (bottom-left origin) and atlas uv.
struct PlacedGlyph {
  float x, y, w, h;
  Vec2 uv0, uv1;
};

// How a text lays out in a width: its lines, the height its letters take
// (the line spacing between lines, one em for the last), the widest line,
// and whether a word of Latin letters had to be broken.
struct TextBlock {
  int lines = 0;
  float height = 0;
  float widest = 0;
  bool brokeAWord = false;
};

class FontAtlas {
 public:
  // Throws std::runtime_error naming the file when the face cannot be opened.
  explicit FontAtlas(const FontFile& font);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  GLuint texture() const { return texture_; }
  const Glyph& glyph(char32_t codePoint, int pixelSize);
  // The glyphs of `text` at `pixelSize` inside `rect` (pixels, bottom-left
  // origin), aligned as asked. Lines that do not fit below run out of the rect.
  std::vector<PlacedGlyph> layout(std::string_view text, int pixelSize, const Rect& rect, TextAlignment align);
  // Width of one line of text.
  float lineWidth(std::u32string_view line, int pixelSize);
  // Height of one line at `pixelSize`.
  float lineHeight(int pixelSize);
  // The block `text` makes when wrapped in `width` (pixels).
  TextBlock measure(std::string_view text, int pixelSize, float width);

 private:
  // Lines of `text` within `width`; `brokeWord` (when given) is set when a
  // Latin word had to be broken.
  std::vector<std::u32string> wrap(const std::u32string& text, int pixelSize, float width, bool* brokeWord);
  void restart();

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  GLuint texture_ = 0;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

// UTF-8 to code points; broken sequences read as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace sea
