// Tiling cloud noise: four octaves of the engine's noise, each cell blended
// with the cell one repeat away so the last column runs on into the first.
#include "engine/render/gl/CloudNoise.h"

#include <algorithm>

#include "platform/math.h"

namespace sea {

namespace {
constexpr int kSize = 128;
constexpr float kCells = 4;  // noise cells across the first octave
}  // namespace

TexturePtr makeCloudNoise() {
  auto octaves = [](float x, float y) {
    float sum = 0, weight = 0, amp = 1, freq = 1;
    for (int o = 0; o < 4; ++o) {
      sum += perlin(x * freq + float(o) * 17.3f, y * freq - float(o) * 9.1f) * amp;
      weight += amp;
      amp *= 0.5f;
      freq *= 2;
    }
    return sum / weight;
  };
  const float step = kCells / kSize, span = kCells;
  auto t = std::make_shared<Texture>("sky clouds", kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float u = float(x) / kSize, v = float(y) / kSize;
      float px = float(x) * step, py = float(y) * step;
      float n = octaves(px, py) * (1 - u) * (1 - v) + octaves(px - span, py) * u * (1 - v) +
                octaves(px, py - span) * (1 - u) * v + octaves(px - span, py - span) * u * v;
      // Stretched about the middle, so the cover's threshold finds both clear sky and thick cloud.
      float c = std::clamp((n - 0.5f) * 2.2f + 0.5f, 0.0f, 1.0f);
      t->setPixel(x, y, {c, c, c, 1});
    }
  return t;
}

}  // namespace sea
