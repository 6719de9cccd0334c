// PNG files and generated textures.
#include "engine/render/TextureLibrary.h"

#include <stb_image.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/shell/Log.h"

namespace sea {

namespace {
// Finds textures by name and keeps them, so that repeated requests share one object. Names ending
// in .png are read from the content folder; others are parsed by prefix and generated. The two
// fail differently: an unreadable PNG gives a logged error and a magenta placeholder, which is
// kept like any other texture, while a malformed generated name gives null with the reason and is
// parsed again next time.
constexpr int kGeneratedSize = 64;
const Color kMagenta{1, 0, 1, 1};

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// "#rrggbb" or "#rrggbbaa".
bool parseHexColor(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text.front() != '#') return false;
  // Alpha stays 1 when the text has only six digits.
  float channel[4] = {1, 1, 1, 1};
  // "#ff8000" is read as ff, 80 and 00 at i = 0, 2 and 4, giving 1, about 0.5 and 0.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    std::string pair(text.substr(i + 1, 2));
    char* end = nullptr;
    long v = std::strtol(pair.c_str(), &end, 16);
    // Both characters must be used up, so a pair such as "1g" fails.
    if (end != pair.c_str() + 2) return false;
    channel[i / 2] = float(v) / 255.0f;
  }
  out = {channel[0], channel[1], channel[2], channel[3]};
  return true;
}

// A generated texture: `paint` sets its pixels when they are first wanted.
TexturePtr generated(const std::string& name, std::function<void(Texture&)> paint) {
  return std::make_shared<Texture>(name, kGeneratedSize, kGeneratedSize, [name, paint] {
    Texture image(name, kGeneratedSize, kGeneratedSize);
    paint(image);
    return image.pixels();
  });
}

TexturePtr gradient(const std::string& name, Color bottom, Color top) {
  return generated(name, [bottom, top](Texture& t) {
    for (int y = 0; y < kGeneratedSize; ++y)
      for (int x = 0; x < kGeneratedSize; ++x) t.setPixel(x, y, lerp(bottom, top, float(y) / (kGeneratedSize - 1)));
  });
}

TexturePtr noise(const std::string& name, float cells) {
  return generated(name, [cells](Texture& t) {
    float step = cells / kGeneratedSize;
    for (int y = 0; y < kGeneratedSize; ++y)
      for (int x = 0; x < kGeneratedSize; ++x) {
        float v = perlin(float(x) * step, float(y) * step);
        t.setPixel(x, y, {v, v, v, 1});
      }
  });
}

// The normal map of the heights of noise(cells), made to repeat without a
// seam: each texel's normal in the texture's own frame (x along u, y along
// v, z out of the surface) packed into 0 … 1.
TexturePtr normals(const std::string& name, float cells) {
  return generated(name, [cells](Texture& t) {
    constexpr int n = kGeneratedSize;
    constexpr float kSteepness = 4;  // how far a whole height step across one texel tilts it
    float step = cells / n;
    auto noiseAt = [step](int x, int y) { return perlin(float(x) * step, float(y) * step); };
    std::vector<float> height(size_t(n) * n);
    // Each height blends the noise here with the noise one repeat to the left
    // and below, so that the last column runs on into the first.
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float u = float(x) / n, v = float(y) / n;
        height[size_t(y) * n + size_t(x)] = noiseAt(x, y) * (1 - u) * (1 - v) + noiseAt(x - n, y) * u * (1 - v) +
                                            noiseAt(x, y - n) * (1 - u) * v + noiseAt(x - n, y - n) * u * v;
      }
    auto at = [&](int x, int y) { return height[size_t((y + n) % n) * n + size_t((x + n) % n)]; };
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        Vec3 normal = Vec3{-(at(x + 1, y) - at(x - 1, y)) * 0.5f * kSteepness,
                           -(at(x, y + 1) - at(x, y - 1)) * 0.5f * kSteepness, 1}
                          .normalized();
        t.setPixel(x, y, {normal.x * 0.5f + 0.5f, normal.y * 0.5f + 0.5f, normal.z * 0.5f + 0.5f, 1});
      }
  });
}

// A positive number of cells after a generated form's colon; false if none.
bool cellsOf(std::string_view text, float& cells) {
  // strtof needs a terminated string, which a view doesn't promise.
  std::string number(text);
  char* end = nullptr;
  cells = std::strtof(number.c_str(), &end);
  // The whole text must be the number, so "8x" and an empty text fail, as do zero and negative
  // values.
  return !number.empty() && end == number.c_str() + number.size() && cells > 0;
}

// The generated texture a name asks for; nullptr with the reason.
TexturePtr generate(const std::string& name, std::string& why) {
  std::string_view rest(name);
  if (startsWith(rest, "solid:")) {
    Color c;
    if (parseHexColor(rest.substr(6), c)) return std::make_shared<Texture>(name, 4, 4, c);
    why = "texture '" + name + "': expected solid:#rrggbb or solid:#rrggbbaa";
    return nullptr;
  }
  if (startsWith(rest, "gradient:")) {
    rest.remove_prefix(9);
    // Splits the two colours; without a second colon the name is refused.
    size_t colon = rest.find(':');
    Color a, b;
    if (colon != std::string_view::npos && parseHexColor(rest.substr(0, colon), a) &&
        parseHexColor(rest.substr(colon + 1), b))
      return gradient(name, a, b);
    why = "texture '" + name + "': expected gradient:#rrggbb:#rrggbb (bottom, top)";
    return nullptr;
  }
  float cells = 0;
  if (startsWith(rest, "noise:")) {
    if (cellsOf(rest.substr(6), cells)) return noise(name, cells);
    why = "texture '" + name + "': expected noise:CELLS with a number above 0";
    return nullptr;
  }
  if (startsWith(rest, "normals:")) {
    if (cellsOf(rest.substr(8), cells)) return normals(name, cells);
    why = "texture '" + name + "': expected normals:CELLS with a number above 0";
    return nullptr;
  }
  why = "texture '" + name + "': expected a .png file below the content folder, solid:, gradient:, noise: or normals:";
  return nullptr;
}
}  // namespace

TexturePtr TextureLibrary::find(std::string_view name, std::string& why) {
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  std::string key(name);
  // The .png ending is tested first, so a name like "noise:4.png" is looked for as a file.
  // readPng() doesn't take why, as it answers a failed read with a placeholder.
  TexturePtr made = endsWith(key, ".png") ? readPng(key) : generate(key, why);
  if (made) made_.emplace(key, made);
  return made;
}

TexturePtr TextureLibrary::readPng(const std::string& name) {
  std::filesystem::path file = contentDir_ / name;
  std::string problem;
  // Such names go straight to the placeholder without a file being opened. The test is on the text
  // alone, so "a..b.png" is refused too.
  if (name.find("..") != std::string::npos || (!name.empty() && name.front() == '/')) {
    problem = "names a file outside the content folder";
  } else {
    int w = 0, h = 0, channels = 0;
    // PNG rows run from the top down; flipping puts the bottom row first, as in gradient(). The
    // setting holds for the calling thread, so it is made before each load.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 asks for RGBA whatever the file holds, which the size of the copy below relies
    // on; channels receives the file's own count.
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (data) {
      std::vector<uint8_t> rgba(data, data + size_t(w) * size_t(h) * 4);
      stbi_image_free(data);
      // The 1 x 1 size is only a start, since setPixels() replaces both size and pixels.
      auto t = std::make_shared<Texture>(name, 1, 1);
      t->setPixels(w, h, std::move(rgba));
      return t;
    }
    problem = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
  }
  log_.write(LogLevel::Error, "texture " + file.string() + ": " + problem + "; drawn as a magenta placeholder");
  // Keeps the requested name, so writing the scene back out still names the original file.
  auto placeholder = std::make_shared<Texture>(name, 4, 4, kMagenta);
  placeholder->markPlaceholder();
  return placeholder;
}

}  // namespace sea
