// Texture pixels.
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/material.h"

namespace sea {

namespace {
// Holds a texture's RGBA pixels, four bytes each and row by row, either filled at once or made by
// a function when first needed. Readers and setPixel() go through makePixels(), so even a const
// read may fill the pixels. setPixel() and setPixels() raise version_, which marks a change.
// Colours are clamped to 0 … 1 and rounded to bytes, so 0.5 becomes 128.
uint8_t toByte(float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); }
}  // namespace

Texture::Texture(std::string name_, int width, int height, Color fill)
    : name(std::move(name_)), width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height) {
  pixels_.resize(size_t(width_) * size_t(height_) * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = toByte(fill.x);
    pixels_[i + 1] = toByte(fill.y);
    pixels_[i + 2] = toByte(fill.z);
    pixels_[i + 3] = toByte(fill.w);
  }
}

Texture::Texture(std::string name_, int width, int height, PixelMaker make)
    : name(std::move(name_)), width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), make_(std::move(make)) {}

void Texture::makePixels() const {
  if (!make_) return;
  pixels_ = make_();
  pixels_.resize(size_t(width_) * size_t(height_) * 4);  // the size promised
  // Cleared only after the maker has succeeded, so it runs once, and if it throws, the next read
  // tries again.
  make_ = nullptr;
}

const std::vector<uint8_t>& Texture::pixels() const {
  makePixels();
  return pixels_;
}

size_t Texture::offset(int x, int y) const {
  // Callers index pixels_ directly with the result, so the pixels must exist by then.
  makePixels();
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("texture '" + name + "': pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") is outside " + std::to_string(width_) + " x " + std::to_string(height_));
  // In a texture 64 wide, pixel (3, 2) starts at (2 * 64 + 3) * 4 = 524.
  return (size_t(y) * size_t(width_) + size_t(x)) * 4;
}

Color Texture::getPixel(int x, int y) const {
  size_t i = offset(x, y);
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color c) {
  size_t i = offset(x, y);
  pixels_[i] = toByte(c.x);
  pixels_[i + 1] = toByte(c.y);
  pixels_[i + 2] = toByte(c.z);
  pixels_[i + 3] = toByte(c.w);
  ++version_;
}

void Texture::setPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (width < 1 || height < 1 || rgba.size() != size_t(width) * size_t(height) * 4)
    throw std::invalid_argument("texture '" + name + "': " + std::to_string(rgba.size()) + " bytes is not " +
                                std::to_string(width) + " x " + std::to_string(height) + " RGBA pixels");
  width_ = width;
  height_ = height;
  // A maker still waiting would otherwise replace these pixels at the next read.
  make_ = nullptr;
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace sea
