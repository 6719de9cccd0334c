// Reading PNGs and measuring their pixels.
#include "Picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace sea::testing {

Picture::Picture(const std::filesystem::path& file) {
  int channels = 0;
  // The last argument makes stb_image convert every file to RGB, so the copy below takes three
  // bytes a pixel whatever `channels` reports.
  unsigned char* data = stbi_load(file.c_str(), &width_, &height_, &channels, 3);
  if (!data) {
    width_ = height_ = 0;
    return;
  }
  rgb_.assign(data, data + size_t(width_) * size_t(height_) * 3);
  stbi_image_free(data);
}

Pixel Picture::at(int x, int y) const {
  // Callers count rows from the bottom: at height 720, y = 0 reads stored row 719. Both
  // coordinates must already lie inside the picture.
  size_t i = (size_t(height_ - 1 - y) * size_t(width_) + size_t(x)) * 3;
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

template <class F>
void Picture::forEachIn(const Rect& r, F f) const {
  // Partly covered pixels count whole: x = 10.4 with width 2 visits columns 10, 11 and 12.
  int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
  int x1 = std::min(width_, int(std::ceil(r.x + r.width))), y1 = std::min(height_, int(std::ceil(r.y + r.height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) f(at(x, y));
}

double Picture::shareNear(const Rect& r, Pixel c, int tolerance) const {
  long near = 0, all = 0;
  forEachIn(r, [&](Pixel p) {
    ++all;
    if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance)
      ++near;
  });
  // A rectangle wholly outside the picture gives 0 instead of dividing by zero.
  return all ? double(near) / double(all) : 0;
}

int Picture::countBrighterThan(const Rect& r, int least) const {
  int n = 0;
  forEachIn(r, [&](Pixel p) { n += p.r >= least && p.g >= least && p.b >= least; });
  return n;
}

int Picture::distinctColors() const {
  std::set<int> seen;
  // Packs three 5-bit channels into one key, so 8 and 15 count as the same shade but 16 does not.
  forEachIn(whole(), [&](Pixel p) { seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3)); });
  return int(seen.size());
}

}  // namespace sea::testing
