// Lookups for tests that fail with the path, the scene and what is there.
#include "support/SceneLookup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/scenes.h"

namespace sea::testing {

namespace {

// Turns a failed lookup into an exception whose text is put together from the live scene.
// findOrFail tries the path first and gathers the description only when that fails;
// missingComponent is for callers whose search has already failed, and lists what the object does
// carry.
std::string sceneName() {
  const std::string name = activeScene().name;
  return name.empty() ? "the test's own scene" : "scene \"" + name + "\"";
}

// "A, B, C" for the names of some objects, or "nothing".
std::string namesOf(const std::vector<SceneObject*>& objects) {
  if (objects.empty()) return "nothing";
  std::string out;
  for (const SceneObject* o : objects) out += (out.empty() ? "" : ", ") + o->name();
  return out;
}

std::vector<SceneObject*> childrenOf(const SceneObject& parent) {
  std::vector<SceneObject*> out;
  for (size_t i = 0; i < parent.childCount(); ++i) out.push_back(parent.child(i));
  return out;
}

// What the path reaches before it goes wrong, and what is there instead.
std::string nearestPlace(std::string_view path) {
  // For "/Canvas/bg/Panel" the prefixes tried are "/Canvas" and "/Canvas/bg". The search starts at
  // 1 to pass over the leading slash, and the full path is left out because the caller has just
  // failed to find it.
  SceneObject* deepest = nullptr;
  for (size_t cut = path.find('/', 1); cut != std::string_view::npos; cut = path.find('/', cut + 1)) {
    SceneObject* o = findPath(path.substr(0, cut));
    if (!o) break;
    deepest = o;
  }
  // Also the answer for a path of one segment, such as "/Barrel1", which has no shorter prefix to
  // try.
  if (!deepest) return "the roots are " + namesOf(sceneRoots());
  return "\"" + deepest->path() + "\" holds " + namesOf(childrenOf(*deepest));
}

std::string readableType(const char* mangled) {
  int status = 0;
  // The demangled text is allocated with malloc, hence std::free as the deleter; on failure the
  // mangled name is used as it is.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 ? plain.get() : mangled;
  if (name.rfind("sea::", 0) == 0) name.erase(0, 5);
  return name;
}

}  // namespace

SceneObject& findOrFail(std::string_view path) {
  if (SceneObject* o = findPath(path)) return *o;
  throw MissingInScene("no object at \"" + std::string(path) + "\" in " + sceneName() + "; " + nearestPlace(path));
}

void missingComponent(const SceneObject& object, const char* typeName) {
  std::string has;
  for (const auto& c : object.components()) has += (has.empty() ? "" : ", ") + c->type().name();
  throw MissingInScene("no " + readableType(typeName) + " on \"" + object.path() + "\" in " + sceneName() +
                       "; it has " + (has.empty() ? "no components" : has));
}

}  // namespace sea::testing
