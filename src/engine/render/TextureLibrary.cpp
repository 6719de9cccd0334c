// PNG files and generated textures.
#include "engine/render/TextureLibrary.h"

#include <stb_image.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace sea {

namespace {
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
  float channel[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    std::string pair(text.substr(i + 1, 2));
    char* end = nullptr;
    long v = std::strtol(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) return false;
    channel[i / 2] = float(v) / 255.0f;
  }
  out = {channel[0], channel[1], channel[2], channel[3]};
  return true;
}

TexturePtr gradient(const std::string& name, Color bottom, Color top) {
  auto t = std::make_shared<Texture>(name, kGeneratedSize, kGeneratedSize);
  for (int y = 0; y < kGeneratedSize; ++y)
    for (int x = 0; x < kGeneratedSize; ++x) t->setPixel(x, y, lerp(bottom, top, float(y) / (kGeneratedSize - 1)));
  return t;
}

TexturePtr noise(const std::string& name, float cells) {
  auto t = std::make_shared<Texture>(name, kGeneratedSize, kGeneratedSize);
  float step = cells / kGeneratedSize;
  for (int y = 0; y < kGeneratedSize; ++y)
    for (int x = 0; x < kGeneratedSize; ++x) {
      float v = perlin(float(x) * step, float(y) * step);
      t->setPixel(x, y, {v, v, v, 1});
    }
  return t;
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
    size_t colon = rest.find(':');
    Color a, b;
    if (colon != std::string_view::npos && parseHexColor(rest.substr(0, colon), a) &&
        parseHexColor(rest.substr(colon + 1), b))
      return gradient(name, a, b);
    why = "texture '" + name + "': expected gradient:#rrggbb:#rrggbb (bottom, top)";
    return nullptr;
  }
  if (startsWith(rest, "noise:")) {
    std::string number(rest.substr(6));
    char* end = nullptr;
    float cells = std::strtof(number.c_str(), &end);
    if (!number.empty() && end == number.c_str() + number.size() && cells > 0) return noise(name, cells);
    why = "texture '" + name + "': expected noise:CELLS with a number above 0";
    return nullptr;
  }
  why = "texture '" + name + "': expected a .png file below the content folder, solid:, gradient: or noise:";
  return nullptr;
}
}  // namespace

TexturePtr TextureLibrary::find(std::string_view name, std::string& why) {
  if (auto it = made_.find(name); it != made_.end()) return it->second;
  std::string key(name);
  TexturePtr made = endsWith(key, ".png") ? readPng(key) : generate(key, why);
  if (made) made_.emplace(key, made);
  return made;
}

TexturePtr TextureLibrary::readPng(const std::string& name) {
  std::filesystem::path file = contentDir_ / name;
  std::string problem;
  if (name.find("..") != std::string::npos || (!name.empty() && name.front() == '/')) {
    problem = "names a file outside the content folder";
  } else {
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (data) {
      std::vector<uint8_t> rgba(data, data + size_t(w) * size_t(h) * 4);
      stbi_image_free(data);
      auto t = std::make_shared<Texture>(name, 1, 1);
      t->setPixels(w, h, std::move(rgba));
      return t;
    }
    problem = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
  }
  log_.write(LogLevel::Error, "texture " + file.string() + ": " + problem + "; drawn as a magenta placeholder");
  auto placeholder = std::make_shared<Texture>(name, 4, 4, kMagenta);
  placeholder->markPlaceholder();
  return placeholder;
}

}  // namespace sea
