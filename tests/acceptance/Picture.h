// A PNG read back for tests, and what tests ask of its pixels: how much of
// a rectangle is near a colour, how many distinct colours the picture has.
// Rectangles are in pixels from the bottom-left corner, as the UI's are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ui_layout.h"

namespace sea::testing {

struct Pixel {
  int r, g, b;
};

class Picture {
 public:
  // An empty picture (width 0) when the file cannot be read.
  explicit Picture(const std::filesystem::path& file);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel at(int x, int y) const;  // y from the bottom
  // Share of the pixels inside `r` (clipped to the picture) within `tolerance`
  // of `c` on every channel (0 … 255).
  double shareNear(const Rect& r, Pixel c, int tolerance) const;
  // Pixels inside `r` whose every channel is at least `least`.
  int countBrighterThan(const Rect& r, int least) const;
  // Distinct colours (each channel cut to 5 bits) over the whole picture.
  int distinctColors() const;
  Rect whole() const { return {0, 0, float(width_), float(height_)}; }

 private:
  template <class F>
  void forEachIn(const Rect& r, F f) const;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> rgb_;  // top row first
};

}  // namespace sea::testing
