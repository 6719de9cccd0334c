// Draws the game's icon at build time: a shark's fin cutting the swell of a
// dark sea under a dusk sky, in a rounded square, written as a PNG of the
// size asked. Each pixel is the mean of 4×4 samples, so the edges are smooth
// at every size.
//
//   sharksea-make-icon SIZE FILE
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgba {
  float r, g, b, a;
};

Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Inside the rounded square that frames the icon (x, y in 0 … 1).
bool insideFrame(float x, float y) {
  const float radius = 0.2f, margin = 0.03f;
  float dx = std::max({margin + radius - x, 0.0f, x - (1 - margin - radius)});
  float dy = std::max({margin + radius - y, 0.0f, y - (1 - margin - radius)});
  bool inSquare = x >= margin && x <= 1 - margin && y >= margin && y <= 1 - margin;
  return inSquare && dx * dx + dy * dy <= radius * radius;
}

// Height of the sea's surface at x (y grows downward).
float swell(float x) { return 0.64f + 0.025f * std::sin(x * 12.0f) + 0.012f * std::sin(x * 29.0f + 1.3f); }

// Inside the fin: a curved front edge rising from the water to a tip that
// leans back, and a hollow back edge.
bool insideFin(float x, float y) {
  const float baseLeft = 0.30f, baseRight = 0.70f, tipX = 0.62f, tipY = 0.20f, waterline = 0.66f;
  if (y < tipY || y > waterline) return false;
  float t = (y - tipY) / (waterline - tipY);  // 0 at the tip, 1 at the water
  float front = tipX + (baseLeft - tipX) * std::pow(t, 0.75f);
  float back = tipX + (baseRight - tipX) * t * t;
  return x >= front && x <= back;
}

Rgba colourAt(float x, float y) {
  if (!insideFrame(x, y)) return {0, 0, 0, 0};
  const Rgba skyTop{0.98f, 0.62f, 0.33f, 1}, skyLow{0.99f, 0.85f, 0.58f, 1};
  const Rgba seaNear{0.02f, 0.16f, 0.30f, 1}, seaFar{0.05f, 0.33f, 0.52f, 1};
  const Rgba fin{0.16f, 0.20f, 0.25f, 1}, foam{0.92f, 0.97f, 1.0f, 1};
  float surface = swell(x);
  if (insideFin(x, y) && y < surface + 0.01f) return fin;
  if (y < surface) return mix(skyTop, skyLow, y / surface);
  if (y < surface + 0.018f && x > 0.22f && x < 0.80f) return foam;  // the wake along the fin
  return mix(seaFar, seaNear, (y - surface) / (1 - surface));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sharksea-make-icon SIZE FILE\n");
    return 2;
  }
  int size = std::atoi(argv[1]);
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "sharksea-make-icon: SIZE must be 16 … 1024, got '%s'\n", argv[1]);
    return 2;
  }
  const int samples = 4;
  std::vector<unsigned char> pixels(size_t(size) * size * 4);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      Rgba sum{0, 0, 0, 0};
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          Rgba c = colourAt((px + (sx + 0.5f) / samples) / size, (py + (sy + 0.5f) / samples) / size);
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      unsigned char* out = &pixels[(size_t(py) * size + px) * 4];
      float n = float(samples * samples);
      float alpha = sum.a / n;
      auto channel = [&](float premultiplied) {
        return (unsigned char)std::lround(alpha > 0 ? std::clamp(premultiplied / sum.a, 0.0f, 1.0f) * 255 : 0);
      };
      out[0] = channel(sum.r);
      out[1] = channel(sum.g);
      out[2] = channel(sum.b);
      out[3] = (unsigned char)std::lround(alpha * 255);
    }
  if (!stbi_write_png(argv[2], size, size, 4, pixels.data(), size * 4)) {
    std::fprintf(stderr, "sharksea-make-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
