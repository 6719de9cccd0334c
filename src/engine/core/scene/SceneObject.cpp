// SceneObject, Component and Script: the parts of their behaviour that reach
// into the world, the timed calls and the routines of the current engine.
#include "engine/core/Engine.h"
#include "engine/core/scene/LiveResolver.h"
#include "engine/core/time/Routines.h"
#include "engine/core/time/TimerQueue.h"
#include "engine/core/scene/World.h"
#include "platform/reflect.h"

namespace sea {

// ---- SceneObject ----

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) { world_->setActive(*this, active); }

// World::tagged() keeps its answer for a tag until the hierarchy version moves, so a new tag has
// to be announced as a hierarchy change, though no object has moved.
void SceneObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  world_->hierarchyChanged();
}

// Walks up from this object and puts each name in front: for Hand under Arm under Body, "/Hand",
// then "/Arm/Hand", then "/Body/Arm/Hand". World::findPath() takes the same form, leading slash
// included.
std::string SceneObject::path() const {
  std::string p;
  for (const SceneObject* o = this; o; o = o->parent()) p.insert(0, "/" + o->name_);
  return p;
}

SceneObject* SceneObject::child(size_t index) const {
  return index < transform_.children_.size() ? transform_.children_[index] : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->object() : nullptr;
}

// Derived types match too, and the component attached first wins. Disabled components are returned
// as well. Null stands both for an unknown type name and for no match.
Component* SceneObject::getComponent(std::string_view typeName) const {
  const TypeDesc* want = findType(typeName);
  if (!want) return nullptr;
  for (auto& c : components_)
    if (!c->destroying_ && c->type().derivesFrom(*want)) return c.get();
  return nullptr;
}

Component& SceneObject::addComponent(const TypeDesc& type) { return world_->addComponent(*this, type); }

bool SceneObject::sendMessage(std::string_view op, const Value& arg) {
  bool taken = false;
  LiveResolver resolver(*world_);
  // The targets are listed before the first call, since an op that adds a component to this object
  // would change components_ while it is being walked.
  std::vector<Component*> targets;
  for (auto& c : components_)
    if (c->isScript_ && !c->destroying_) targets.push_back(c.get());
  for (Component* c : targets) {
    const OpDesc* d = c->type().op(op, arg.isNull() ? 0 : 1);
    // An op taking one argument is preferred; failing that, one taking none is called and the
    // argument is dropped. A null argument looks only for the form without arguments.
    if (!d && !arg.isNull()) d = c->type().op(op, 0);
    if (!d) continue;
    taken = true;
    std::vector<Value> args;
    if (d->arity == 1) args.push_back(arg);
    world_->guard(*c, "message", [&] { d->call(*c, args, resolver); });
  }
  return taken;
}

// Adds parents before their children. An inactive object hides its whole subtree unless
// includeInactive is set; World::destroyNow() sets it and relies on the order.
void SceneObject::collect(std::vector<SceneObject*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  out.push_back(const_cast<SceneObject*>(this));
  for (SceneObject* c : transform_.children_) c->collect(out, includeInactive);
}

// ---- Component ----

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

std::string Component::describe() const {
  // type_ is filled in by World::attach(), along with object_, which has to be set before this is
  // called.
  return object_->path() + " (" + (type_ ? type_->name() : std::string("component")) + ")";
}

void Component::setEnabled(bool on) { object_->world_->setEnabled(*this, on); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

// ---- Script ----

Script::Script() { isScript_ = true; }

void Script::callLater(std::string_view op, float delay) {
  Engine::current().timers().schedule(*this, op, delay, -1);
}

void Script::callRepeating(std::string_view op, float delay, float rate) {
  Engine::current().timers().schedule(*this, op, delay, rate);
}

void Script::cancelCalls(std::string_view op) { Engine::current().timers().cancel(*this, op); }
void Script::cancelCalls() { Engine::current().timers().cancelAll(*this); }
bool Script::isCallPending(std::string_view op) const { return Engine::current().timers().pending(*this, op); }
bool Script::isCallPending() const { return Engine::current().timers().pendingAny(*this); }

RoutineId Script::startRoutine(Routine routine) {
  return Engine::current().routines().start(*this, std::move(routine));
}
void Script::stopRoutine(RoutineId id) { Engine::current().routines().stop(id); }
void Script::stopAllRoutines() { Engine::current().routines().stopAll(*this); }

}  // namespace sea
