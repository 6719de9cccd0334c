// Scene-file values of meshes, materials and textures: their names.
#include "platform/render.h"

namespace sea {

namespace {
// Turns mesh, material and texture references into names when a scene is written, and back into
// shared objects when it is read. The three read methods share one template, which hands the name
// to the matching library's look-up. A null result from the look-up is what counts as failure, so
// a deliberate null has to be dealt with before it.
template <class Ptr, class Find>
bool readNamed(const Value& v, Ptr& out, const char* what, std::string& why, Find find) {
  // Null is a valid value meaning no asset, so it clears the reference and succeeds.
  if (v.isNull()) {
    out = nullptr;
    return true;
  }
  if (!v.isString()) return codec_detail::wrongKind(v, what, why);
  out = find(v.asString(), why);
  return out != nullptr;
}
}  // namespace

bool FieldCodec<MeshPtr>::read(const Value& v, MeshPtr& out, RefResolver&, std::string& why) {
  return readNamed(v, out, "mesh name", why, [](const std::string& n, std::string& w) { return Meshes::find(n, w); });
}

Value FieldCodec<MeshPtr>::write(const MeshPtr& m) { return m ? Value(m->name) : Value(); }

bool FieldCodec<MaterialPtr>::read(const Value& v, MaterialPtr& out, RefResolver&, std::string& why) {
  return readNamed(v, out, "material name", why,
                   [](const std::string& n, std::string& w) { return Materials::find(n, w); });
}

Value FieldCodec<MaterialPtr>::write(const MaterialPtr& m) { return m ? Value(m->name) : Value(); }

bool FieldCodec<TexturePtr>::read(const Value& v, TexturePtr& out, RefResolver&, std::string& why) {
  return readNamed(v, out, "texture name", why,
                   [](const std::string& n, std::string& w) { return Textures::find(n, w); });
}

Value FieldCodec<TexturePtr>::write(const TexturePtr& t) { return t ? Value(t->name) : Value(); }

}  // namespace sea
