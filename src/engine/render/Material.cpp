// Material properties by name.
#include <algorithm>
#include <array>

#include "platform/material.h"

namespace sea {

namespace {
// Names are matched exactly, case included. The constructor accepts other names too;
// isShaderSupported is where they show.
constexpr std::array<std::string_view, 7> kShaders = {"Standard",  "Unlit",     "Transparent", "Water",
                                                       "ClearWater", "Particles", "Skybox"};

// A linear search whose pointer leads into the list itself, so adding an entry may invalidate it.
// The return type follows the list: a const list gives a pointer to const. An empty list is fine,
// as front() is only named in decltype and never run.
template <class P>
auto findIn(P& list, std::string_view name) -> decltype(&list.front()) {
  for (auto& p : list)
    if (p.name == name) return &p;
  return nullptr;
}

// A known name keeps its place and a new one goes to the end, so the name lists come out in the
// order the properties were first set.
template <class P, class T>
void setIn(std::vector<P>& list, std::string_view name, T value) {
  if (auto* p = findIn(list, name)) p->value = value;
  else list.push_back({std::string(name), value});
}

template <class P>
std::vector<std::string> namesOf(const std::vector<P>& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(p.name);
  return out;
}
}  // namespace

Material::Material(std::string name_, std::string shader_) : name(std::move(name_)), shader(std::move(shader_)) {}

bool Material::isShaderSupported() const {
  return std::find(kShaders.begin(), kShaders.end(), shader) != kShaders.end();
}

// A texture slot counts even while its texture is null, for example after setTextureOffset alone.
bool Material::hasProperty(std::string_view p) const {
  return findIn(colors_, p) || findIn(floats_, p) || findIn(vectors_, p) || findSlot(p);
}

Color Material::getColor(std::string_view p) const {
  auto* c = findIn(colors_, p);
  // A missing colour reads as transparent black, just like a stored one with those values;
  // hasProperty tells them apart. The float getter works the same way with 0.
  return c ? c->value : Color{0, 0, 0, 0};
}

void Material::setColor(std::string_view p, Color c) {
  setIn(colors_, p, c);
  // Counts calls, not differences: setting the value already held raises the version too.
  ++version_;
}

float Material::getFloat(std::string_view p) const {
  auto* f = findIn(floats_, p);
  return f ? f->value : 0.0f;
}

void Material::setFloat(std::string_view p, float v) {
  setIn(floats_, p, v);
  ++version_;
}

Vec4 Material::getVector(std::string_view p) const {
  auto* v = findIn(vectors_, p);
  return v ? v->value : Vec4{};
}

void Material::setVector(std::string_view p, Vec4 v) {
  setIn(vectors_, p, v);
  ++version_;
}

const Material::TextureSlot* Material::findSlot(std::string_view p) const { return findIn(textures_, p); }

// Creates the slot with no texture when the name is new, which lets offset, scale and texture be
// set in any order. The reference holds only until another slot is added, and the version is left
// to the calling setter.
Material::TextureSlot& Material::slot(std::string_view p) {
  if (auto* s = findIn(textures_, p)) return *s;
  textures_.push_back({std::string(p), nullptr});
  return textures_.back();
}

TexturePtr Material::getTexture(std::string_view p) const {
  auto* s = findSlot(p);
  return s ? s->texture : nullptr;
}

void Material::setTexture(std::string_view p, TexturePtr t) {
  slot(p).texture = std::move(t);
  ++version_;
}

Vec2 Material::getTextureOffset(std::string_view p) const {
  auto* s = findSlot(p);
  return s ? s->offset : Vec2{0, 0};
}

void Material::setTextureOffset(std::string_view p, Vec2 offset) {
  slot(p).offset = offset;
  ++version_;
}

Vec2 Material::getTextureScale(std::string_view p) const {
  auto* s = findSlot(p);
  // A missing slot reports scale 1, not 0, so the texture coordinates stay as they are.
  return s ? s->scale : Vec2{1, 1};
}

void Material::setTextureScale(std::string_view p, Vec2 scale) {
  slot(p).scale = scale;
  ++version_;
}

std::vector<std::string> Material::colorNames() const { return namesOf(colors_); }
std::vector<std::string> Material::floatNames() const { return namesOf(floats_); }
std::vector<std::string> Material::vectorNames() const { return namesOf(vectors_); }
std::vector<std::string> Material::textureNames() const { return namesOf(textures_); }

// The properties become independent, but the slots copy texture pointers, so both materials show
// the same textures. The version starts again at 1, so a version number means something only
// together with its material.
std::shared_ptr<Material> Material::copy(std::string newName) const {
  auto m = std::make_shared<Material>(*this);
  m->name = std::move(newName);
  m->version_ = 1;
  return m;
}

}  // namespace sea
