// Look-ups in the live scene by registered names.
#include "app/bot/SceneLookup.h"

#include "engine/core/scene/World.h"

namespace sea {

// Finds components, field values, objects and globals by name, answering an unknown name with an
// empty result, null or the caller's fallback. Components are searched by type, inactive ones
// included, and with a `root` only those on it or below it are kept.
std::vector<Component*> componentsNamed(World& world, SceneObject* root, std::string_view typeName) {
  std::vector<Component*> out;
  const TypeDesc* type = findType(typeName);
  if (!type) return out;
  for (Component* c : world.componentsOf(*type, /*includeInactive=*/true)) {
    SceneObject& obj = c->object();
    if (!root || &obj == root || obj.transform().isChildOf(root->transform())) out.push_back(c);
  }
  return out;
}

Component* firstComponentNamed(World& world, std::string_view typeName) {
  std::vector<Component*> all = componentsNamed(world, nullptr, typeName);
  return all.empty() ? nullptr : all.front();
}

Value fieldValue(const Component& c, std::string_view field) {
  const FieldDesc* f = c.type().field(field);
  return f ? f->get(c) : Value();
}

SceneObject* referencedObject(World& world, const Component& c, std::string_view field, int index) {
  Value v = fieldValue(c, field);
  // A negative index takes the field itself as the object's path; from 0 up it picks an entry of a
  // list, and one past the end gives null.
  if (index >= 0) {
    if (!v.isList() || size_t(index) >= v.asList().size()) return nullptr;
    v = v.asList()[size_t(index)];
  }
  return v.isString() ? world.findPath(v.asString()) : nullptr;
}

double globalNumber(std::string_view name, double absent) {
  const GlobalDesc* g = findGlobal(name);
  if (!g) return absent;
  Value v = g->get();
  // A global that exists but holds no number counts as absent.
  return v.isNumber() ? v.asNumber() : absent;
}

}  // namespace sea
