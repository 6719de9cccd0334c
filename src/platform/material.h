// Textures and materials. A material is a shader name with named
// properties: colours ("_Color"), numbers, vectors and textures ("_MainTex",
// "_BumpMap"), each texture with its own offset and scale. Shared materials
// come by name from content/materials.json; a renderer's own copy is made on
// first use of Renderer::material() (platform/render.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/reflect.h"

namespace sea {

// An RGBA image, 8 bits a channel, rows from the bottom up.
class Texture {
 public:
  using PixelMaker = std::function<std::vector<uint8_t>()>;
  Texture(std::string name, int width, int height, Color fill = {1, 1, 1, 1});
  // An image whose pixels (width × height × 4 bytes) `make` gives the first
  // time they are read or changed: the engine's generated textures, which a
  // run without a window never draws.
  Texture(std::string name, int width, int height, PixelMaker make);

  std::string name;
  float mipMapBias = 0;
  bool repeat = true;  // wrap (true) or clamp at the edges

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const;
  // Throws std::out_of_range outside the image.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  // Replaces the whole image; `rgba` holds width × height × 4 bytes, else
  // std::invalid_argument and nothing changes.
  void setPixels(int width, int height, std::vector<uint8_t> rgba);
  // True for the stand-in of an image that could not be read.
  bool isPlaceholder() const { return placeholder_; }
  void markPlaceholder() { placeholder_ = true; }
  uint64_t version() const { return version_; }

 private:
  size_t offset(int x, int y) const;
  void makePixels() const;
  int width_ = 0, height_ = 0;
  mutable PixelMaker make_;  // until the pixels are made
  mutable std::vector<uint8_t> pixels_;
  bool placeholder_ = false;
  uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

// Textures by name, shared within a run:
//   "textures/hull.png"      a PNG file below the content folder
//   "solid:#rrggbb[aa]"      one colour
//   "gradient:#rrggbb:#rrggbb"  bottom colour to top colour
//   "noise:SCALE"            grey gradient noise, SCALE cells across
//   "normals:SCALE"          the normal map of that noise's heights (for "_BumpMap")
// A file that cannot be read is logged once and stands in as magenta.
struct Textures {
  // The texture, or nullptr with the reason for a name of no known form.
  static TexturePtr find(std::string_view name, std::string& why);
};

class Material {
 public:
  Material(std::string name, std::string shader);

  std::string name;
  std::string shader;

  // True when the engine draws this shader (Standard, Unlit, Transparent,
  // Water, ClearWater, Particles, Skybox). "Water" is the open sea, which
  // runs on to the horizon under its highest surface; "ClearWater" is lit
  // the same way but is a pool: drawn see-through by its colour's alpha,
  // over whatever lies beneath it, and not continued to the horizon.
  bool isShaderSupported() const;
  bool hasProperty(std::string_view property) const;

  // Getters answer the type's neutral value (clear black, 0, no texture,
  // offset 0, scale 1) for a property the material does not have; setters
  // add the property.
  Color getColor(std::string_view property) const;
  void setColor(std::string_view property, Color c);
  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float v);
  Vec4 getVector(std::string_view property) const;
  void setVector(std::string_view property, Vec4 v);
  TexturePtr getTexture(std::string_view property) const;
  void setTexture(std::string_view property, TexturePtr texture);
  Vec2 getTextureOffset(std::string_view property) const;
  void setTextureOffset(std::string_view property, Vec2 offset);
  Vec2 getTextureScale(std::string_view property) const;
  void setTextureScale(std::string_view property, Vec2 scale);

  // "_Color" and "_MainTex".
  Color color() const { return getColor("_Color"); }
  void setColor(Color c) { setColor("_Color", c); }
  TexturePtr mainTexture() const { return getTexture("_MainTex"); }
  void setMainTexture(TexturePtr t) { setTexture("_MainTex", std::move(t)); }
  Vec2 mainTextureOffset() const { return getTextureOffset("_MainTex"); }
  void setMainTextureOffset(Vec2 o) { setTextureOffset("_MainTex", o); }
  Vec2 mainTextureScale() const { return getTextureScale("_MainTex"); }
  void setMainTextureScale(Vec2 s) { setTextureScale("_MainTex", s); }

  // Names of the properties of each kind, in the order they were added.
  std::vector<std::string> colorNames() const;
  std::vector<std::string> floatNames() const;
  std::vector<std::string> vectorNames() const;
  std::vector<std::string> textureNames() const;

  // An independent copy with the same properties (textures stay shared).
  std::shared_ptr<Material> copy(std::string newName) const;
  uint64_t version() const { return version_; }

 private:
  template <class T>
  struct Property {
    std::string name;
    T value;
  };
  struct TextureSlot {
    std::string name;
    TexturePtr texture;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
  };
  TextureSlot& slot(std::string_view property);
  const TextureSlot* findSlot(std::string_view property) const;

  std::vector<Property<Color>> colors_;
  std::vector<Property<float>> floats_;
  std::vector<Property<Vec4>> vectors_;
  std::vector<TextureSlot> textures_;
  uint64_t version_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

// Shared materials of content/materials.json, by name.
struct Materials {
  // The shared material, or nullptr with the reason.
  static MaterialPtr find(std::string_view name, std::string& why);
};

template <>
struct FieldCodec<MaterialPtr> {
  static const char* name() { return "material"; }
  static bool read(const Value& v, MaterialPtr& out, RefResolver&, std::string& why);
  static Value write(const MaterialPtr& m);
  static void remap(MaterialPtr&, const RefRemap&) {}
};

template <>
struct FieldCodec<TexturePtr> {
  static const char* name() { return "texture"; }
  static bool read(const Value& v, TexturePtr& out, RefResolver&, std::string& why);
  static Value write(const TexturePtr& t);
  static void remap(TexturePtr&, const RefRemap&) {}
};

}  // namespace sea
