// Driver commands about scene objects: get, children, findtag, find, move,
// click and press.
#include <cstdio>
#include <optional>

#include "app/DriverAnswer.h"
#include "app/DriverArgs.h"
#include "app/DriverCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/host/Host.h"
#include "engine/ui/HitTest.h"
#include "platform/ui.h"

namespace sea {

namespace {

// Inspects, lists, moves and clicks scene objects for the driver. A command works either from the
// object at a given path or from a walk over the world's objects, and returns the members that are
// placed after "ok". Failures are thrown as CommandError. The argument counts registered in
// addObjectCommands are checked by Driver::answer before a command runs, so the functions index
// their arguments without testing the size.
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
  // Each component gets the same object to write into, so its own state appears beside the common
  // members. click reads "interactable" from such a report.
  for (const auto& c : obj.components()) c->inspect(out);
  return out;
}

Value children(DriverSession& s, const CommandArgs& a) {
  SceneObject& obj = objectAt(s.engine.world(), a[0]);
  std::vector<SceneObject*> list;
  // Direct children only, in index order; an object without children gives an empty list.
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
  // An unknown type name is an error, whereas a known type that no object carries gives an empty
  // list.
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

// The button on the object at `path` that is there to be pressed: active in
// the hierarchy and enabled (else the error says which is missing).
Component& pressableButton(DriverSession& s, const std::string& path) {
  SceneObject& obj = objectAt(s.engine.world(), path);
  const TypeDesc* buttonType = findType("Button");
  Component* button = buttonType ? componentOf(obj, *buttonType) : nullptr;
  if (!button) throw CommandError("no button at " + path);
  if (!obj.activeInHierarchy()) throw CommandError(path + " is not active");
  if (!button->enabled()) throw CommandError("the button at " + path + " is disabled");
  return *button;
}

bool interactable(const Component& button) {
  Value state;
  button.inspect(state);
  const Value* i = state.find("interactable");
  return !(i && i->isBool() && !i->asBool());
}

// Runs the button's registered "press" operation.
void pressButton(DriverSession& s, Component& button, const std::string& path) {
  if (!interactable(button)) throw CommandError("the button at " + path + " is not interactable");
  const OpDesc* press = button.type().op("press", 0);
  if (!press) throw CommandError(button.type().name() + " has no press operation");
  LiveResolver resolver(s.engine.world());
  Value pressed;
  try {
    pressed = press->call(button, {}, resolver);
  } catch (const std::exception& e) {
    throw CommandError("click " + path + ": " + e.what());
  }
  if (pressed.isBool() && !pressed.asBool()) throw CommandError("the button at " + path + " did not take the press");
}

std::string pointText(Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g, %g)", double(p.x), double(p.y));
  return text;
}

// Presses a button as a player's click at its centre does: only when the
// click reaches this button, not an overlay of the host or another object
// drawn over it (the answer names the cover).
Value click(DriverSession& s, const CommandArgs& a) {
  const std::string& path = a[0];
  Component& button = pressableButton(s, path);
  std::optional<Rect> rect = ui::screenRect(button.object());
  if (!rect) throw CommandError("the button at " + path + " is on no canvas, so no click reaches it");
  Vec2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
  if (const HostScreen* screen = s.engine.host().screen(); screen && screen->overlay.kind != OverlayKind::None)
    throw CommandError("the button at " + path + " is covered by the host's " + overlayKindName(screen->overlay.kind) +
                       " overlay");
  SceneObject* top = topClickTaker(centre);
  if (!top) throw CommandError("a click at the centre of " + path + " " + pointText(centre) + " reaches nothing");
  // The cover is the button the click goes to instead, else what stops it.
  Button* reached = buttonTakingClicksOn(*top);
  if (!reached || static_cast<Component*>(reached) != &button)
    throw CommandError("the button at " + path + " is covered by " + (reached ? reached->object() : *top).path() +
                       " at its centre " + pointText(centre));
  pressButton(s, button, path);
  return {};
}

// Presses a button by its path wherever it is, covered or not: for tests
// that set up state (a player reaches it only with `click`).
Value press(DriverSession& s, const CommandArgs& a) {
  pressButton(s, pressableButton(s, a[0]), a[0]);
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
  t["press"] = {"press PATH", 1, 1, press};
}

}  // namespace sea
