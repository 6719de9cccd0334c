// Text and Button: their fields, presses and what the driver sees of them.
#include "engine/core/Engine.h"
#include "engine/core/LiveResolver.h"
#include "engine/core/World.h"
#include "platform/ui.h"

namespace sea {

// Describes Text and Button to the type registry and runs a button's presses. Click bindings are
// read from scene values, checked against the registered script types and stored in onClick; a
// press looks their targets up again, runs them in order and then calls the listeners added from
// code. Bindings and listeners are both copied before they run, so handlers may change the
// button's lists.
void Text::inspect(Value& out) const { out.set("text", text); }

void Text::describe(TypeInfo<Text>& t) { t.field("text", &Text::text); }

// The returned id is the handle for removeListener; the counter only goes up, so a removed
// listener's id is not handed out again.
int Button::addListener(std::function<void()> listener) {
  int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void Button::removeListener(int id) { listeners_.erase(id); }

bool Button::press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  World& world = Engine::current().world();
  // An operation may change onClick, which would invalidate the loop's iterators if it ran over
  // the field itself.
  std::vector<ButtonBinding> bindings = onClick;
  LiveResolver refs(world);
  for (const ButtonBinding& b : bindings) {
    SceneObject* target = b.target.get();
    Component* c = target ? target->getComponent(b.script) : nullptr;
    const OpDesc* op = c ? c->type().op(b.op, b.arg.isNull() ? 0 : 1) : nullptr;
    // Covers a missing target, a missing component and an operation without the wanted arity; the
    // fault is reported and the remaining bindings still run.
    if (!op) {
      world.reportFault(*this, "click", "binding " + b.script + "." + b.op + " has no target");
      continue;
    }
    std::vector<Value> args;
    if (op->arity == 1) args.push_back(b.arg);
    world.guard(*c, "click", [&] { op->call(*c, args, refs); });
  }
  // A listener removed by an earlier one still runs in this press, and one added during it waits
  // for the next.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) world.guard(*this, "click listener", [&] { listener(); });
  return true;
}

void Button::inspect(Value& out) const { out.set("interactable", interactable); }

void Button::describe(TypeInfo<Button>& t) {
  t.field("interactable", &Button::interactable);
  t.field("onClick", &Button::onClick);
  t.op("press", &Button::press);
}

bool FieldCodec<ButtonBinding>::read(const Value& v, ButtonBinding& out, RefResolver& r, std::string& why) {
  if (!v.isObject()) return codec_detail::wrongKind(v, "click binding object", why);
  for (const auto& [key, _] : v.asObject())
    if (key != "target" && key != "script" && key != "op" && key != "arg") {
      why = "unknown member '" + key + "' in a click binding";
      return false;
    }
  const Value* target = v.find("target");
  const Value* script = v.find("script");
  const Value* op = v.find("op");
  if (!target || !script || !script->isString() || !op || !op->isString()) {
    why = "a click binding needs target, script and op";
    return false;
  }
  const TypeDesc* type = findType(script->asString());
  if (!type) {
    why = "unknown script type '" + script->asString() + "' in a click binding";
    return false;
  }
  const Value* arg = v.find("arg");
  // A null `arg` is treated like a missing one, which matches how press chooses between arity 0
  // and 1.
  bool withArg = arg && !arg->isNull();
  if (!type->op(op->asString(), withArg ? 1 : 0)) {
    why = type->name() + " has no operation '" + op->asString() + "' taking " + (withArg ? "one argument" : "no argument");
    return false;
  }
  SceneObject* obj = nullptr;
  if (!target->isString()) return codec_detail::wrongKind(*target, "reference path", why);
  // Resolving with the script's C++ type lets the resolver judge the path against the component
  // that the binding needs.
  if (!r.resolve(target->asString(), &type->cppType(), obj, why)) return false;
  // Reached only when all checks have passed; on failure `out` is untouched and `why` holds the
  // reason.
  out.target = obj;
  out.script = script->asString();
  out.op = op->asString();
  out.arg = withArg ? *arg : Value();
  return true;
}

Value FieldCodec<ButtonBinding>::write(const ButtonBinding& b) {
  Value out;
  out.set("target", FieldCodec<Ref<SceneObject>>::write(b.target));
  out.set("script", b.script);
  out.set("op", b.op);
  if (!b.arg.isNull()) out.set("arg", b.arg);
  return out;
}

SEA_REGISTER(Text);
SEA_REGISTER(Button);

}  // namespace sea
