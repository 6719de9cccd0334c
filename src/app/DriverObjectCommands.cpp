// Driver commands about scene objects: get, children, findtag, find, move,
// click.
#include "app/DriverAnswer.h"
#include "app/DriverArgs.h"
#include "app/DriverCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"

namespace sea {

namespace {

Value vec3(Vec3 v) { return Value::List{v.x, v.y, v.z}; }

Value get(DriverSession& s, const CommandArgs& a) {
  SceneObject& obj = objectAt(s.engine.world(), a[0]);
  Value::List scripts, components;
  for (const auto& c : obj.components())
    (c->type().isScript() ? scripts : components).push_back(c->type().name());
  Value out = Value::Object{{"name", obj.name()},
                            {"active", obj.activeSelf()},
                            {"activeInHierarchy", obj.activeInHierarchy()},
                            {"tag", obj.tag()},
                            {"layer", obj.layer()},
                            {"position", vec3(obj.transform().position())},
                            {"rotation", vec3(obj.transform().eulerAngles())},
                            {"scripts", scripts},
                            {"components", components}};
  for (const auto& c : obj.components()) c->inspect(out);
  return out;
}

Value children(DriverSession& s, const CommandArgs& a) {
  SceneObject& obj = objectAt(s.engine.world(), a[0]);
  std::vector<SceneObject*> list;
  for (size_t i = 0; i < obj.childCount(); ++i) list.push_back(obj.child(i));
  return Value::Object{{"paths", pathList(list)}};
}

Value findtag(DriverSession& s, const CommandArgs& a) {
  std::vector<SceneObject*> list;
  for (SceneObject* o : s.engine.world().allObjects(false))
    if (o->compareTag(a[0])) list.push_back(o);
  return Value::Object{{"paths", pathList(list)}};
}

Value find(DriverSession& s, const CommandArgs& a) {
  const TypeDesc& type = typeNamed(a[0]);
  std::vector<SceneObject*> list;
  for (SceneObject* o : s.engine.world().allObjects(true))
    if (componentOf(*o, type)) list.push_back(o);
  return Value::Object{{"paths", pathList(list)}};
}

Value move(DriverSession& s, const CommandArgs& a) {
  SceneObject& obj = objectAt(s.engine.world(), a[0]);
  Vec3 p(floatArg(a[1], "X"), floatArg(a[2], "Y"), floatArg(a[3], "Z"));
  obj.transform().setPosition(p);
  return Value::Object{{"position", vec3(obj.transform().position())}};
}

// Presses a button as a player's click does: only an active, enabled and
// interactable one, through its registered "press" operation.
Value click(DriverSession& s, const CommandArgs& a) {
  const std::string& path = a[0];
  SceneObject& obj = objectAt(s.engine.world(), path);
  const TypeDesc* buttonType = findType("Button");
  Component* button = buttonType ? componentOf(obj, *buttonType) : nullptr;
  if (!button) throw CommandError("no button at " + path);
  if (!obj.activeInHierarchy()) throw CommandError(path + " is not active");
  if (!button->enabled()) throw CommandError("the button at " + path + " is disabled");
  Value state;
  button->inspect(state);
  if (const Value* i = state.find("interactable"); i && i->isBool() && !i->asBool())
    throw CommandError("the button at " + path + " is not interactable");
  const OpDesc* press = button->type().op("press", 0);
  if (!press) throw CommandError(button->type().name() + " has no press operation");
  LiveResolver resolver(s.engine.world());
  Value pressed;
  try {
    pressed = press->call(*button, {}, resolver);
  } catch (const std::exception& e) {
    throw CommandError("click " + path + ": " + e.what());
  }
  if (pressed.isBool() && !pressed.asBool()) throw CommandError("the button at " + path + " did not take the press");
  return {};
}

}  // namespace

void addObjectCommands(CommandTable& t) {
  t["get"] = {"get PATH", 1, 1, get};
  t["children"] = {"children PATH", 1, 1, children};
  t["findtag"] = {"findtag TAG", 1, 1, findtag};
  t["find"] = {"find SCRIPT", 1, 1, find};
  t["move"] = {"move PATH X Y Z", 4, 4, move};
  t["click"] = {"click PATH", 1, 1, click};
}

}  // namespace sea
