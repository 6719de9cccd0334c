// Reference paths resolved in the live scene.
#include "engine/core/scene/LiveResolver.h"

#include "engine/core/scene/World.h"

namespace sea {

// Turns an absolute path into an object of the world and, when a type is wanted, checks its
// components for it; out is set only on success.
bool LiveResolver::resolve(const std::string& path, const std::type_info* want, SceneObject*& out,
                           std::string& why) {
  if (path.empty() || path[0] != '/') {
    why = "'" + path + "' is not an absolute path (/Root/Child)";
    return false;
  }
  SceneObject* obj = world_.findPath(path);
  if (!obj) {
    why = "no object at " + path;
    return false;
  }
  if (want) {
    bool found = false;
    for (const auto& c : obj->components()) found = found || c->type().derivesFrom(*want);
    if (!found) {
      why = path + " has no component of the wanted type";
      // The general message stays when no registered type matches want, since the name comes from
      // the registry.
      for (const TypeDesc* t : allTypes())
        if (t->cppType() == *want) why = path + " has no " + t->name();
      return false;
    }
  }
  out = obj;
  return true;
}

}  // namespace sea
