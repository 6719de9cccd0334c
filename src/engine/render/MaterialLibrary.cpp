// content/materials.json, read on first use.
#include "engine/render/MaterialLibrary.h"

#include "engine/render/TextureLibrary.h"
#include "platform/assets.h"
#include "platform/field_codecs.h"

namespace sea {

namespace {
// Numbers a float holds: one beyond its range is refused, not made infinite.
bool readFloats(const Value& v, size_t count, float* out) {
  // The length must match exactly. On failure `out` may already hold the first few numbers, so
  // callers must not use it.
  if (!v.isList() || v.asList().size() != count) return false;
  std::string unused;
  for (size_t i = 0; i < count; ++i)
    if (!codec_detail::readFloat(v.asList()[i], out[i], unused)) return false;
  return true;
}
}  // namespace

MaterialPtr MaterialLibrary::find(std::string_view name, std::string& why) {
  if (!loaded_) load();
  if (auto it = shared_.find(name); it != shared_.end()) return it->second;
  // A failed load leaves shared_ empty, so every name ends here with the file's error instead of
  // being called unknown. `why` is not touched on success.
  why = fileError_.empty() ? "unknown material '" + std::string(name) + "' (not in content/materials.json)"
                           : fileError_;
  return nullptr;
}

void MaterialLibrary::load() {
  // Set before reading, so a broken or absent file is tried once and its error is kept for later
  // look-ups.
  loaded_ = true;
  Value doc;
  std::string why;
  if (!DataFiles::read("materials", doc, why)) {
    fileError_ = why;
    return;
  }
  if (!doc.isObject()) {
    fileError_ = "content/materials.json: expected an object of materials by name";
    return;
  }
  for (const auto& [name, entry] : doc.asObject()) {
    // readMaterial extends this to the place that failed, for instance from "/hullPaint" to
    // "/hullPaint/textures/_BumpMap/scale", and the error message below uses it.
    std::string where = "/" + name;
    if (!readMaterial(name, entry, where, why)) {
      fileError_ = "content/materials.json: " + where + ": " + why;
      // Materials read before the bad one are dropped, so what can be found does not depend on
      // where in the file the mistake is.
      shared_.clear();
      return;
    }
  }
}

// The material enters shared_ only after every member has been accepted. `where` moves along with
// the reading, so it means something to the caller only when this returns false.
bool MaterialLibrary::readMaterial(const std::string& name, const Value& v, std::string& where, std::string& why) {
  if (!v.isObject()) {
    why = "expected an object";
    return false;
  }
  const Value* shader = v.find("shader");
  if (shader && !shader->isString()) {
    where += "/shader";
    why = "expected text";
    return false;
  }
  // Without a "shader" member the material is "Standard". The text is not checked against the
  // supported shaders here.
  auto m = std::make_shared<Material>(name, shader ? shader->asString() : "Standard");
  for (const auto& [section, props] : v.asObject()) {
    if (section == "shader") continue;
    // Kept apart from `where`, which is rewritten for each property; appending to `where` itself
    // would pile up the names of the earlier properties.
    std::string at = where + "/" + section;
    if (section != "colors" && section != "floats" && section != "vectors" && section != "textures") {
      where = at;
      why = "unknown member (expected shader, colors, floats, vectors or textures)";
      return false;
    }
    if (!props.isObject()) {
      where = at;
      why = "expected an object of properties by name";
      return false;
    }
    for (const auto& [prop, value] : props.asObject()) {
      where = at + "/" + prop;
      float f[4];
      if (section == "colors" || section == "vectors") {
        if (!readFloats(value, 4, f)) {
          why = "expected a list of 4 numbers";
          return false;
        }
        if (section == "colors") m->setColor(prop, {f[0], f[1], f[2], f[3]});
        else m->setVector(prop, {f[0], f[1], f[2], f[3]});
      } else if (section == "floats") {
        // Wrapping the single number in a list lets it go through the same range check as the
        // longer ones.
        if (!readFloats(Value::List{value}, 1, f)) {
          why = "expected a number that a float holds";
          return false;
        }
        m->setFloat(prop, f[0]);
      } else {
        // A bare text is short for an object with only "texture". An object that lacks that member
        // gives null here and is refused.
        const Value* texture = value.isObject() ? value.find("texture") : &value;
        if (!texture || !texture->isString()) {
          why = "expected a texture name or {\"texture\": NAME, \"offset\": [u, v], \"scale\": [u, v]}";
          return false;
        }
        // The texture library writes its own reason into `why`, and `where` already names the
        // property, so nothing is added on failure.
        TexturePtr t = textures_.find(texture->asString(), why);
        if (!t) return false;
        m->setTexture(prop, t);
        if (value.isObject())
          for (const auto& [key, member] : value.asObject()) {
            if (key == "texture") continue;
            // The key is tested before its value, so an unknown member is refused whatever it
            // holds; the message then tells the two cases apart.
            if ((key != "offset" && key != "scale") || !readFloats(member, 2, f)) {
              where += "/" + key;
              why = key == "offset" || key == "scale" ? "expected a list of 2 numbers"
                                                      : "unknown member (expected texture, offset or scale)";
              return false;
            }
            if (key == "offset") m->setTextureOffset(prop, {f[0], f[1]});
            else m->setTextureScale(prop, {f[0], f[1]});
          }
      }
    }
  }
  // This one object is handed to everybody who asks for the name, so a setter called on it changes
  // it for all of them. Material::copy gives a separate one.
  shared_.emplace(name, m);
  return true;
}

}  // namespace sea
