// Widget bindings: reading them from scene files (target path, script type,
// operation and its argument checked there) and running them.
#include "engine/ui/Bindings.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/LiveResolver.h"
#include "engine/core/scene/World.h"

namespace sea {

// Reads the bindings of buttons and sliders from scene values, and calls the bound operations when
// the widget fires. Reading checks the script type, the operation and its argument count early,
// and stores names and a reference, not pointers to the component. Running therefore looks up the
// object, component and operation anew for each binding, since any may have gone meanwhile or been
// removed by the binding before. One that is not found is reported against the owner and the rest
// still run. The list is taken by value, so an operation may alter the widget's own list during
// the loop.
void runBindings(Component& owner, const char* phase, std::vector<ButtonBinding> bindings) {
  World& world = Engine::current().world();
  LiveResolver refs(world);
  for (const ButtonBinding& b : bindings) {
    SceneObject* target = b.target.get();
    Component* c = target ? target->getComponent(b.script) : nullptr;
    // The argument count is part of the lookup: a null `arg` asks for the operation without
    // arguments, anything else for the one that takes one.
    const OpDesc* op = c ? c->type().op(b.op, b.arg.isNull() ? 0 : 1) : nullptr;
    if (!op) {
      world.reportFault(owner, phase, "binding " + b.script + "." + b.op + " has no target");
      continue;
    }
    std::vector<Value> args;
    if (op->arity == 1) args.push_back(b.arg);
    // Guarded under the called component, not the widget, so the two kinds of trouble name
    // different components: a missing target the owner, a failing operation its script.
    world.guard(*c, phase, [&] { op->call(*c, args, refs); });
  }
}

namespace {

// What a binding's operation is given: the scene's `arg`, or the widget's value.
enum class ArgFrom { Scene, Widget };

// Fills `out` only after every check has passed, so a refused binding leaves it unchanged and
// `why` tells the reason.
bool readBinding(const Value& v, ButtonBinding& out, RefResolver& r, std::string& why, ArgFrom argFrom) {
  const char* what = argFrom == ArgFrom::Scene ? "click binding" : "value binding";
  if (!v.isObject()) return codec_detail::wrongKind(v, (std::string(what) + " object").c_str(), why);
  // An unexpected member is refused rather than skipped, so a misspelt "agr" is reported instead
  // of silently calling the operation without its argument.
  for (const auto& [key, _] : v.asObject())
    if (key != "target" && key != "script" && key != "op" && (key != "arg" || argFrom == ArgFrom::Widget)) {
      why = "unknown member '" + key + "' in a " + what +
            (key == "arg" ? " (the operation is given the slider's new value)" : "");
      return false;
    }
  const Value* target = v.find("target");
  const Value* script = v.find("script");
  const Value* op = v.find("op");
  if (!target || !script || !script->isString() || !op || !op->isString()) {
    why = std::string("a ") + what + " needs target, script and op";
    return false;
  }
  const TypeDesc* type = findType(script->asString());
  if (!type) {
    why = "unknown script type '" + script->asString() + "' in a " + what;
    return false;
  }
  const Value* arg = v.find("arg");
  // An `arg` of null counts as none, matching runBindings. A widget's binding always needs an
  // operation with one argument, although the scene gives no value.
  bool withArg = argFrom == ArgFrom::Widget || (arg && !arg->isNull());
  if (!type->op(op->asString(), withArg ? 1 : 0)) {
    why = type->name() + " has no operation '" + op->asString() + "' taking " +
          (withArg ? "one argument" : "no argument");
    return false;
  }
  SceneObject* obj = nullptr;
  if (!target->isString()) return codec_detail::wrongKind(*target, "reference path", why);
  // The script's C++ type goes along with the path, so the reference is resolved with that type in
  // view.
  if (!r.resolve(target->asString(), &type->cppType(), obj, why)) return false;
  out.target = obj;
  out.script = script->asString();
  out.op = op->asString();
  // For a slider this stays null. Its value has to be put in before runBindings is called, which
  // would otherwise look for an operation without arguments.
  out.arg = argFrom == ArgFrom::Scene && withArg ? *arg : Value();
  return true;
}

}  // namespace

bool FieldCodec<ButtonBinding>::read(const Value& v, ButtonBinding& out, RefResolver& r, std::string& why) {
  return readBinding(v, out, r, why, ArgFrom::Scene);
}

bool FieldCodec<SliderBinding>::read(const Value& v, SliderBinding& out, RefResolver& r, std::string& why) {
  return readBinding(v, out, r, why, ArgFrom::Widget);
}

Value FieldCodec<ButtonBinding>::write(const ButtonBinding& b) {
  Value out;
  out.set("target", FieldCodec<Ref<SceneObject>>::write(b.target));
  out.set("script", b.script);
  out.set("op", b.op);
  // Left out when null, which readBinding takes as no argument, so the binding reads back the
  // same.
  if (!b.arg.isNull()) out.set("arg", b.arg);
  return out;
}

}  // namespace sea
