// Readers of driver command arguments.
#include "app/DriverArgs.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/data/JsonValue.h"
#include "engine/core/scene/World.h"

namespace sea {

// Converts command words into numbers, values, objects and types, or throws a CommandError that
// Driver::answer turns into a failure line. The number readers accept a word only if the whole of
// it parses, and floatArg narrows what numberArg has already checked. For components, typeNamed
// supplies the type that componentOf and componentOn search for.
int64_t wholeNumberArg(const std::string& word, const char* what) {
  int64_t n = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, n);
  if (word.empty() || ec != std::errc() || ptr != end)
    throw CommandError(std::string(what) + " must be a whole number, got '" + word + "'");
  return n;
}

double numberArg(const std::string& word, const char* what) {
  double d = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, d);
  // "1.5x" stops before the x, so ptr differs from end. from_chars also reads "inf" and "nan",
  // hence the finite test.
  if (word.empty() || ec != std::errc() || ptr != end || !std::isfinite(d))
    throw CommandError(std::string(what) + " must be a number, got '" + word + "'");
  return d;
}

float floatArg(const std::string& word, const char* what) {
  const double d = numberArg(word, what);
  // Tested before the cast, because converting a double outside float's range is undefined; 1e39
  // is refused here.
  if (std::fabs(d) > double(std::numeric_limits<float>::max()))
    throw CommandError(std::string(what) + " is beyond a single-precision number's range, got '" + word + "'");
  return float(d);
}

Value valueArg(const std::string& word) {
  Value parsed;
  std::string notJson;
  // A mistyped list such as [1,2 is not an error here: it goes on as plain text.
  if (!parseJson(word, parsed, notJson)) return Value(word);
  return parsed;
}

SceneObject& objectAt(World& world, const std::string& path) {
  if (path.empty() || path[0] != '/') throw CommandError("'" + path + "' is not an absolute path (/Root/Child)");
  SceneObject* obj = world.findPath(path);
  if (!obj) throw CommandError("no object at " + path);
  return *obj;
}

const TypeDesc& typeNamed(const std::string& name) {
  const TypeDesc* type = findType(name);
  if (!type) throw CommandError("unknown script type '" + name + "'");
  return *type;
}

// With several matches the first in the object's list wins. The pointer is borrowed; the object
// keeps ownership.
Component* componentOf(const SceneObject& obj, const TypeDesc& type) {
  for (const auto& c : obj.components())
    if (c->type().derivesFrom(type)) return c.get();
  return nullptr;
}

Component& componentOn(const SceneObject& obj, const std::string& path, const TypeDesc& type) {
  Component* c = componentOf(obj, type);
  if (!c) throw CommandError(path + " has no " + type.name());
  return *c;
}

}  // namespace sea
