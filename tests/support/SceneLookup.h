// Scene objects and their components by path, for tests. When the object or
// component is not there (renamed, moved, never made) the lookup throws
// MissingInScene naming the path and the scene; GoogleTest reports that as
// the failure of the running test and goes on with the next one, where an
// unchecked `findPath(...)->` would end the whole test program.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene.h"

namespace sea::testing {

// A lookup in a test found nothing; the message says what, where, and what
// is there instead.
class MissingInScene : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The object at an absolute path ("/Canvas/bg/Panel"), active or not, as
// findPath finds it.
SceneObject& findOrFail(std::string_view path);

// Throws MissingInScene for a component of type `typeName` missing on `object`.
[[noreturn]] void missingComponent(const SceneObject& object, const char* typeName);

// The first component of type T on `object`.
template <class T>
T& componentOrFail(const SceneObject& object) {
  if (T* c = object.getComponent<T>()) return *c;
  missingComponent(object, typeid(T).name());
}

// The first component of type T on the object at `path`.
template <class T>
T& findOrFail(std::string_view path) {
  return componentOrFail<T>(findOrFail(path));
}

}  // namespace sea::testing
