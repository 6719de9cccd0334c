// Driver commands that reach what scripts register: call, field, setfield,
// global, setglobal.
#include "app/DriverArgs.h"
#include "app/DriverCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"

namespace sea {

namespace {

// The component of type SCRIPT on the object at PATH.
Component& scriptAt(DriverSession& s, const std::string& path, const std::string& script) {
  const TypeDesc& type = typeNamed(script);
  return componentOn(objectAt(s.engine.world(), path), path, type);
}

// The lookup goes through the component's own type descriptor. `script` is the name as typed, used
// only to word the error.
const FieldDesc& fieldOf(const Component& c, const std::string& script, const std::string& name) {
  const FieldDesc* f = c.type().field(name);
  if (!f) throw CommandError(script + " has no field '" + name + "'");
  return *f;
}

// The name is looked up whole, as one CLASS.FIELD string, and is not split here. The session plays
// no part, so `global` and `setglobal` ignore theirs.
const GlobalDesc& globalNamed(const std::string& name) {
  const GlobalDesc* g = findGlobal(name);
  if (!g) throw CommandError("no global '" + name + "' (globals are written CLASS.FIELD)");
  return *g;
}

Value call(DriverSession& s, const CommandArgs& a) {
  const std::string &path = a[0], &script = a[1], &opName = a[2];
  Component& c = scriptAt(s, path, script);
  std::vector<Value> args;
  // Arguments from index 3 on belong to the operation. With five words after `call`, a.size() is
  // 5, so args holds two values and the lookup below asks for an operation of arity 2.
  for (size_t i = 3; i < a.size(); ++i) args.push_back(valueArg(a[i]));
  const OpDesc* op = c.type().op(opName, int(args.size()));
  if (!op) {
    // A second lookup by name alone tells a wrong argument count from an unknown operation, so the
    // error can state the expected arity.
    if (const OpDesc* other = c.type().op(opName))
      throw CommandError(script + "." + opName + " takes " + std::to_string(other->arity) + " argument(s), got " +
                         std::to_string(args.size()));
    throw CommandError(script + " has no operation '" + opName + "'");
  }
  LiveResolver resolver(s.engine.world());
  Value result;
  try {
    result = op->call(c, args, resolver);
  } catch (const std::exception& e) {
    throw CommandError(script + "." + opName + ": " + e.what());
  }
  // A null result gives an answer with no "result" key, so callers must treat the missing key as
  // null.
  if (result.isNull()) return {};
  return Value::Object{{"result", result}};
}

Value field(DriverSession& s, const CommandArgs& a) {
  Component& c = scriptAt(s, a[0], a[1]);
  return Value::Object{{"value", fieldOf(c, a[1], a[2]).get(c)}};
}

Value setfield(DriverSession& s, const CommandArgs& a) {
  Component& c = scriptAt(s, a[0], a[1]);
  const FieldDesc& f = fieldOf(c, a[1], a[2]);
  LiveResolver resolver(s.engine.world());
  std::string why;
  // f.set reports refusal by returning false and filling `why`. On success the field is read back,
  // so the answer is what it now holds, not an echo of the JSON.
  if (!f.set(c, valueArg(a[3]), resolver, why)) throw CommandError(a[1] + "." + a[2] + ": " + why);
  return Value::Object{{"value", f.get(c)}};
}

Value global(DriverSession&, const CommandArgs& a) {
  return Value::Object{{"value", globalNamed(a[0]).get()}};
}

Value setglobal(DriverSession&, const CommandArgs& a) {
  const GlobalDesc& g = globalNamed(a[0]);
  std::string why;
  if (!g.set(valueArg(a[1]), why)) throw CommandError(a[0] + ": " + why);
  return Value::Object{{"value", g.get()}};
}

}  // namespace

void addScriptCommands(CommandTable& t) {
  // Three is the least count because call() reads a[0] to a[2] unchecked; what follows is the
  // operation's own arguments.
  t["call"] = {"call PATH SCRIPT OP [ARG...]", 3, kAnyCount, call};
  t["field"] = {"field PATH SCRIPT NAME", 3, 3, field};
  t["setfield"] = {"setfield PATH SCRIPT NAME JSON", 4, 4, setfield};
  t["global"] = {"global CLASS.FIELD", 1, 1, global};
  t["setglobal"] = {"setglobal CLASS.FIELD JSON", 2, 2, setglobal};
}

}  // namespace sea
