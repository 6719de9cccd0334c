// Scene objects' lifecycle, activation, destruction, cloning and the
// calling of script phases.
#include "engine/core/scene/World.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/core/time/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/time/Routines.h"
#include "engine/core/time/TimerQueue.h"
#include "platform/camera.h"
#include "platform/reflect.h"

namespace sea {

World::World(Engine& engine) : engine_(engine) {}

// Passes a copy, because destroyNow() erases from roots_ as it works. Kept roots go too. The
// engine's routines and timers must still exist here, since destroyNow() cancels the scripts'
// entries in them.
World::~World() { destroyNow(std::vector<SceneObject*>(roots_)); }

void World::reportFault(const Component& c, const char* phase, const std::string& what) {
  engine_.log().write(LogLevel::Error, c.describe() + " " + phase + ": " + what);
}

// ---- creation ----

SceneObject& World::create(std::string name, SceneObject* parent, bool active) {
  // objects_ owns the object; roots_, the children lists and the lists of doomed objects hold
  // plain pointers, which destroyNow() has to clear before the object is freed.
  objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
  SceneObject& obj = *objects_.back();
  hierarchyChanged();
  obj.activeSelf_ = active;
  if (parent) {
    obj.transform_.parent_ = parent;
    parent->transform_.children_.push_back(&obj);
    obj.activeInHierarchy_ = active && parent->activeInHierarchy_;
  } else {
    roots_.push_back(&obj);
    obj.activeInHierarchy_ = active;
  }
  return obj;
}

// Wires a component in without running any of its callbacks. addComponent() activates it right
// after, while clone() first copies the fields of the whole tree, so that onCreate sees them
// filled in.
Component& World::attach(SceneObject& obj, std::unique_ptr<Component> component, const TypeDesc& type) {
  Component& c = *component;
  c.object_ = &obj;
  c.type_ = &type;
  c.typeIndex_ = type.index();
  obj.components_.push_back(std::move(component));
  componentsChanged();
  if (c.isScript_) {
    // A script is entered only in the lists of the phases its type has, so a dispatch does not
    // walk scripts with nothing to do there. Both ways of destroying must take it out of these
    // lists again.
    for (size_t p = 0; p < size_t(ScriptPhase::Count); ++p)
      if (type.hasPhase(ScriptPhase(p))) phaseScripts_[p].push_back(static_cast<Script*>(&c));
    unstarted_.push_back(static_cast<Script*>(&c));
  }
  return c;
}

Component& World::addComponent(SceneObject& obj, const TypeDesc& type) {
  Component& c = attach(obj, type.create(), type);
  activateComponent(c);
  return c;
}

void World::activateAll(const std::vector<SceneObject*>& objects) {
  for (SceneObject* o : objects) {
    // Works on a copy, since onCreate or onEnable may add components to the same object and change
    // components_. Those added through addComponent() are activated by that call.
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) activateComponent(*c);
  }
}

// Brings a component as far as its state allows. onCreate runs the first time its object is active
// in the hierarchy, even if the component is disabled; onEnable also needs it enabled. created_ is
// set before the callback so that a nested activation cannot run onCreate again.
void World::activateComponent(Component& c) {
  if (c.destroying_ || !c.object_->activeInHierarchy_) return;
  if (!c.created_) {
    c.created_ = true;
    guard(c, "onCreate", [&] { c.onCreate(); });
  }
  // Everything is tested anew because onCreate may have disabled or destroyed the component,
  // switched its object off, or already made it live by toggling it.
  if (c.enabled_ && !c.live_ && c.object_->activeInHierarchy_ && !c.destroying_) becomeLive(c);
  updateCallable(c);
}

void World::becomeLive(Component& c) {
  // live_ pairs the two callbacks: onDisable is called only for a component whose onEnable was.
  // The flag changes before the callback, so a nested change of state sees the new value.
  c.live_ = true;
  guard(c, "onEnable", [&] { c.onEnable(); });
}

void World::stopBeingLive(Component& c) {
  c.live_ = false;
  guard(c, "onDisable", [&] { c.onDisable(); });
}

void World::updateCallable(Component& c) {
  if (!c.isScript_) return;
  auto& s = static_cast<Script&>(c);
  // The phase dispatch tests this one flag, so whatever changes one of its inputs has to call
  // updateCallable() afterwards. A script is not callable before runStarts() has set started_.
  s.callable_ = c.created_ && c.started_ && c.enabled_ && c.object_->activeInHierarchy_ && !c.destroying_;
}

// ---- activation ----

void World::setActive(SceneObject& obj, bool active) {
  if (obj.activeSelf_ == active) return;
  obj.activeSelf_ = active;
  refreshActive(obj, obj.parent() ? obj.parent()->activeInHierarchy_ : true);
}

void World::refreshActive(SceneObject& obj, bool parentActive) {
  bool now = parentActive && obj.activeSelf_;
  // The subtree depends on this object only through activeInHierarchy_, so nothing below needs a
  // visit if that stays the same. With A over B over C and B switched off itself, switching A off
  // stops at B.
  if (now == obj.activeInHierarchy_) return;
  obj.activeInHierarchy_ = now;
  hierarchyChanged();
  std::vector<Component*> comps;
  for (auto& c : obj.components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (now) {
      activateComponent(*c);
    } else {
      if (c->live_) stopBeingLive(*c);
      updateCallable(*c);
      // Going inactive ends the script's routines, but its timed calls are left in place.
      // setEnabled() touches neither of them.
      if (c->isScript_) engine_.routines().stopAll(static_cast<Script&>(*c));
    }
  }
  std::vector<SceneObject*> children = obj.transform_.children_;
  // Reads the flag again rather than using `now`, because a callback above may have switched this
  // object back. The list is a copy, as callbacks may also move children.
  for (SceneObject* child : children) refreshActive(*child, obj.activeInHierarchy_);
}

void World::setEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // Besides refreshing componentsOf(), this lets runStarts() notice a script that was waiting to
  // be enabled.
  componentsChanged();
  if (enabled) {
    activateComponent(c);
  } else {
    if (c.live_) stopBeingLive(c);
    updateCallable(c);
  }
}

void World::setParent(SceneObject& obj, SceneObject* parent) {
  if (parent == obj.parent()) return;
  // Climbs from the new parent to its root. With A over B over C, putting A under C passes C and
  // B, meets A and leaves the tree as it was.
  for (SceneObject* p = parent; p; p = p->parent())
    if (p == &obj) return;  // would make a cycle
  hierarchyChanged();
  if (SceneObject* old = obj.parent()) {
    std::erase(old->transform_.children_, &obj);
  } else {
    removeRoot(&obj);
  }
  obj.transform_.parent_ = parent;
  // The local pose is kept while the chain above has changed, so the world pose must be worked out
  // again. Transform::setParent() restores the old world pose afterwards if asked to.
  obj.transform_.moved();
  if (parent) {
    parent->transform_.children_.push_back(&obj);
    // Only roots carry the kept mark, as clearScene() looks at nothing else; under a parent the
    // object shares the fate of that parent's root.
    obj.kept_ = false;
  } else {
    roots_.push_back(&obj);
  }
  // Comes last because it can run script callbacks, which should find the links already in place.
  refreshActive(obj, parent ? parent->activeInHierarchy_ : true);
}

void World::removeRoot(SceneObject* obj) { std::erase(roots_, obj); }

void World::keepAcrossLoads(SceneObject& obj) {
  // The mark goes on the root, so asking for one object keeps its whole tree.
  Transform& root = obj.transform().root();
  root.object().kept_ = true;
  hierarchyChanged();
}

// ---- destruction ----

void World::destroyLater(SceneObject& obj, double delay) {
  if (delay > 0) {
    // The life token tells applyDestroys() whether the object has gone in the meantime; the plain
    // pointer may be used only while the token has not expired.
    delayed_.push_back({obj.lifeToken(), &obj, engine_.clock().frameTime() + delay});
    return;
  }
  // A second request is ignored, so an object enters doomedObjects_ once. Its scripts stay
  // callable until destroyNow() marks their components.
  if (obj.destroying_) return;
  obj.destroying_ = true;
  hierarchyChanged();
  doomedObjects_.push_back(&obj);
}

void World::destroyLater(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  componentsChanged();
  // The script drops out of the phase calls at once, though the component itself lives on until
  // applyDestroys().
  updateCallable(c);
  doomedComponents_.push_back(&c);
}

void World::applyDestroys() {
  double now = engine_.clock().frameTime();
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->target.expired()) {
      it = delayed_.erase(it);
    } else if (it->at <= now + 1e-6) {
      SceneObject* obj = it->obj;
      it = delayed_.erase(it);
      destroyLater(*obj);
    } else {
      ++it;
    }
  }
  // onDestroy may destroy more; keep going until nothing is left.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The list is moved out first, so that onDisable and onDestroy can doom more without
    // disturbing this loop; the newcomers are taken in the next round.
    auto components = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (Component* c : components) {
      SceneObject& obj = *c->object_;
      if (obj.destroying_) continue;  // goes with its object
      if (c->live_) stopBeingLive(*c);
      if (c->created_) guard(*c, "onDestroy", [&] { c->onDestroy(); });
      if (c->isScript_) {
        auto* s = static_cast<Script*>(c);
        engine_.routines().stopAll(*s);
        engine_.timers().cancelAll(*s);
        // The phase lists and unstarted_ hold plain pointers, so they are cleared before the erase
        // from components_ below frees the script.
        for (auto& phase : phaseScripts_) std::erase(phase, s);
        std::erase(unstarted_, s);
      }
      std::erase_if(obj.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      componentsChanged();
    }
    auto objects = std::move(doomedObjects_);
    doomedObjects_.clear();
    destroyNow(objects);
  }
}

void World::destroyNow(const std::vector<SceneObject*>& tops) {
  // Every object of every subtree once, each subtree parents first.
  std::unordered_set<const SceneObject*> gone;
  std::vector<SceneObject*> detached, all;
  for (SceneObject* top : tops) {
    if (gone.count(top)) continue;
    size_t first = all.size();
    top->collect(all, true);
    for (size_t i = first; i < all.size(); ++i) gone.insert(all[i]);
    detached.push_back(top);
  }
  if (!all.empty()) hierarchyChanged();
  for (SceneObject* o : all) {
    // Everything is marked before the first callback runs. During onDisable and onDestroy the
    // whole set therefore counts as going, none of its scripts is callable, and
    // activateComponent() refuses to revive any of it.
    o->destroying_ = true;
    for (auto& c : o->components_) {
      c->destroying_ = true;
      updateCallable(*c);
    }
  }
  // Children first, as they were made after their parents.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    for (auto& c : (*it)->components_) {
      if (c->live_) stopBeingLive(*c);
      if (c->created_) guard(*c, "onDestroy", [&] { c->onDestroy(); });
      if (c->isScript_) {
        auto& s = static_cast<Script&>(*c);
        engine_.routines().stopAll(s);
        engine_.timers().cancelAll(s);
      }
    }
  }
  // Only a parent that survives needs its child list mended; the lists of the others vanish with
  // them.
  for (SceneObject* top : detached)
    if (SceneObject* parent = top->parent(); parent && !gone.count(parent)) std::erase(parent->transform_.children_, top);
  // Reads the component's object, so the lists using it must be filtered before objects_ is, which
  // is where the memory is freed.
  auto onGone = [&](const Component* c) { return gone.count(&c->object()) > 0; };
  std::erase_if(roots_, [&](const SceneObject* o) { return gone.count(o) > 0; });
  for (auto& phase : phaseScripts_) std::erase_if(phase, onGone);
  std::erase_if(unstarted_, onGone);
  std::erase_if(doomedComponents_, onGone);
  std::erase_if(doomedObjects_, [&](const SceneObject* o) { return gone.count(o) > 0; });
  std::erase_if(objects_, [&](const std::unique_ptr<SceneObject>& p) { return gone.count(p.get()) > 0; });
  if (!all.empty()) ++destroyCount_;
}

// Lists the roots first because destroyNow() changes roots_. Roots marked by keepAcrossLoads()
// stay with all that is under them.
void World::clearScene() {
  std::vector<SceneObject*> doomed;
  for (SceneObject* r : roots_)
    if (!r->kept_) doomed.push_back(r);
  destroyNow(doomed);
}

// ---- look-up ----

namespace {

void collectTagged(SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out) {
  if (!o.activeInHierarchy()) return;
  if (o.compareTag(tag) && !o.isDestroying()) out.push_back(&o);
  for (size_t i = 0; i < o.childCount(); ++i) collectTagged(*o.child(i), tag, out);
}

}  // namespace

// Answers from a list kept per tag and rebuilt only after the hierarchy version has moved. The
// reference is to that list, so a later call for the same tag can change its contents;
// findAllWithTag() copies it for that reason.
const std::vector<SceneObject*>& World::tagged(std::string_view tag) {
  auto it = taggedAnswers_.find(tag);
  if (it == taggedAnswers_.end()) it = taggedAnswers_.emplace(std::string(tag), TaggedAnswer{}).first;
  TaggedAnswer& answer = it->second;
  if (answer.version != hierarchyVersion_) {
    answer.objects.clear();
    for (SceneObject* root : roots()) collectTagged(*root, tag, answer.objects);
    answer.version = hierarchyVersion_;
  }
  return answer.objects;
}

const std::vector<Component*>& World::componentsOf(const TypeDesc& type, bool includeInactive) {
  // The flag is part of the key because the answers differ: without includeInactive, components of
  // inactive objects and disabled ones are both left out.
  ComponentsAnswer& answer = componentAnswers_[{&type, includeInactive}];
  if (answer.hierarchyVersion != hierarchyVersion_ || answer.componentsVersion != componentsVersion_) {
    answer.components.clear();
    for (SceneObject* o : allObjects(includeInactive))
      for (auto& c : o->components_)
        if (c->type().derivesFrom(type) && (includeInactive || c->enabled_)) answer.components.push_back(c.get());
    answer.hierarchyVersion = hierarchyVersion_;
    answer.componentsVersion = componentsVersion_;
  }
  return answer.components;
}

// Puts the kept roots after the others, each group in its order in roots_. Searches that go
// through roots() thus meet the loaded scene's objects before kept namesakes.
std::vector<SceneObject*> World::roots() const {
  std::vector<SceneObject*> out;
  for (SceneObject* r : roots_)
    if (!r->kept_) out.push_back(r);
  for (SceneObject* r : roots_)
    if (r->kept_) out.push_back(r);
  return out;
}

SceneObject* World::findPath(std::string_view path) const {
  if (path.empty() || path.front() != '/') return nullptr;
  path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (SceneObject* r : roots()) {
    if (r->name() != rootName || r->destroying_) continue;
    if (rest.empty()) return r;
    // Roots may share a name, so a miss below one moves on to the next. "/Body/Arm" splits into
    // "Body" and "Arm"; if the first Body has no Arm, a second one is still tried.
    if (SceneObject* found = r->findChild(rest)) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> World::allObjects(bool includeInactive) const {
  std::vector<SceneObject*> out;
  for (SceneObject* r : roots()) r->collect(out, includeInactive);
  return out;
}

// ---- phases ----

template <class F>
void World::forEachCallable(ScriptPhase phase, const char* name, F&& call) {
  const std::vector<Script*>& scripts = inPhase(phase);
  // The count is fixed up front, so a script added by one of these calls is not reached in this
  // pass: with three in the list, a fourth waits. Indexing stays valid even if the list moves in
  // memory as it grows.
  size_t count = scripts.size();
  for (size_t i = 0; i < count; ++i) {
    Script* s = scripts[i];
    // Tested just before the call, so a script that an earlier one has disabled or destroyed in
    // this pass is skipped.
    if (!s->callable_) continue;
    try {
      call(*s);
    } catch (const std::exception& e) {
      reportFault(*s, name, e.what());
    } catch (...) {
      reportFault(*s, name, "unknown exception");
    }
  }
}

bool World::preRender(Camera& camera) {
  bool draws = true;
  for (const auto& c : camera.object().components())
    if (c->isScript_ && static_cast<Script*>(c.get())->callable_) {
      Script& s = static_cast<Script&>(*c);
      // The script is called before `draws` is looked at, so each callable script gets its
      // onPreRender even after another has refused; a single false is enough to stop the drawing.
      guard(s, "onPreRender", [&] { draws = s.onPreRender(camera) && draws; });
    }
  return draws;
}

void World::runStarts() {
  // A script waits for being created, enabled and active in the hierarchy:
  // while nothing of that has changed, those that waited last time still do.
  const std::pair<uint64_t, uint64_t> now{hierarchyVersion_, componentsVersion_};
  if (now == startsLookedAt_) return;
  // Noted before the scripts run, so a change made inside onStart differs from it and makes the
  // next call look again.
  startsLookedAt_ = now;
  std::vector<Script*> waiting = std::move(unstarted_);
  unstarted_.clear();
  std::vector<Script*> later;
  for (Script* s : waiting) {
    // Dropped rather than put back, because a destroyed script must not stay in unstarted_.
    if (s->destroying_) continue;
    if (!s->created_ || !s->enabled_ || !s->object_->activeInHierarchy_) {
      later.push_back(s);
      continue;
    }
    // Started and made callable before onStart runs, so the script can take part in the phases
    // dispatched after this.
    s->started_ = true;
    componentsChanged();
    updateCallable(*s);
    guard(*s, "onStart", [&] { s->onStart(); });
  }
  // Scripts added during the loop are in unstarted_ by now; those that waited longer go in front
  // of them, which keeps the order of attachment.
  unstarted_.insert(unstarted_.begin(), later.begin(), later.end());
}

void World::dispatchFrame() { forEachCallable(ScriptPhase::Frame, "onFrame", [](Script& s) { s.onFrame(); }); }
void World::dispatchPhysicsStep() {
  forEachCallable(ScriptPhase::PhysicsStep, "onPhysicsStep", [](Script& s) { s.onPhysicsStep(); });
}
void World::dispatchLateFrame() {
  forEachCallable(ScriptPhase::LateFrame, "onLateFrame", [](Script& s) { s.onLateFrame(); });
}
void World::dispatchGui() { forEachCallable(ScriptPhase::Gui, "onGui", [](Script& s) { s.onGui(); }); }

namespace {
// Calls `handler` on every script of `obj` that gets calls now.
template <class Arg>
void callScripts(World& world, SceneObject& obj, const char* phase, void (Script::*handler)(Arg), Arg arg) {
  std::vector<Script*> targets;
  for (auto& c : obj.components()) {
    auto* s = c->type().isScript() ? static_cast<Script*>(c.get()) : nullptr;
    if (s && world.isCallable(*s)) targets.push_back(s);
  }
  for (Script* s : targets) world.guard(*s, phase, [&] { (s->*handler)(arg); });
}
}  // namespace

void World::dispatchTrigger(SceneObject& obj, Contact phase, Collider& other) {
  switch (phase) {
    // The template argument is spelled out because the handler would give a reference type and
    // `other` a plain one, and the two would not agree.
    case Contact::TriggerEnter: callScripts<Collider&>(*this, obj, "onTriggerEnter", &Script::onTriggerEnter, other); break;
    case Contact::TriggerStay: callScripts<Collider&>(*this, obj, "onTriggerStay", &Script::onTriggerStay, other); break;
    case Contact::TriggerExit: callScripts<Collider&>(*this, obj, "onTriggerExit", &Script::onTriggerExit, other); break;
    default: break;
  }
}

void World::dispatchCollision(SceneObject& obj, Contact phase, const Collision& collision) {
  using C = const Collision&;
  switch (phase) {
    case Contact::CollisionEnter: callScripts<C>(*this, obj, "onCollisionEnter", &Script::onCollisionEnter, collision); break;
    case Contact::CollisionStay: callScripts<C>(*this, obj, "onCollisionStay", &Script::onCollisionStay, collision); break;
    case Contact::CollisionExit: callScripts<C>(*this, obj, "onCollisionExit", &Script::onCollisionExit, collision); break;
    default: break;
  }
}

// ---- clone ----

namespace {
// Redirects references while fields are copied: one to something inside the cloned tree leads to
// its copy, while one to anything outside, or null, comes back unchanged.
class CloneMap : public RefRemap {
 public:
  std::map<const SceneObject*, SceneObject*> objects;
  std::map<const Component*, Component*> components;
  SceneObject* map(SceneObject* o) const override {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* map(Component* c) const override {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
  }
};
}  // namespace

// Works in three passes: build the tree, copy the fields, activate. A field may refer to an object
// further down the tree, so the map has to be complete before the first field is copied.
SceneObject& World::clone(const SceneObject& original, SceneObject* parent) {
  CloneMap map;
  std::vector<SceneObject*> made;
  auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* to) -> SceneObject& {
    SceneObject& o = create(from.name(), to, from.activeSelf_);
    o.setTag(from.tag_);
    o.layer_ = from.layer_;
    o.transform_.localPosition_ = from.transform_.localPosition_;
    o.transform_.localRotation_ = from.transform_.localRotation_;
    o.transform_.localScale_ = from.transform_.localScale_;
    // The local pose was written straight into the fields, so the transform has to be told.
    o.transform_.moved();
    map.objects[&from] = &o;
    made.push_back(&o);
    for (auto& c : from.components_) {
      if (c->destroying_) continue;
      Component& copy = attach(o, c->type().create(), c->type());
      // Set directly, as setEnabled() would activate the copy before its fields are filled in.
      copy.enabled_ = c->enabled_;
      map.components[c.get()] = &copy;
    }
    for (SceneObject* child : from.transform_.children_)
      if (!child->destroying_) self(self, *child, &o);
    return o;
  };
  SceneObject& root = copyTree(copyTree, original, parent);
  // Only the top object is renamed, so a copy of Lamp is "Lamp(Clone)" and paths below it still
  // work.
  root.name_ = original.name() + "(Clone)";
  for (auto& [from, to] : map.components)
    for (const FieldDesc& f : from->type().fields()) f.copy(*from, *to, map);
  // `made` has parents before children, so onCreate and onEnable run from the top down, with the
  // fields of the whole copy in place.
  activateAll(made);
  return root;
}

}  // namespace sea
