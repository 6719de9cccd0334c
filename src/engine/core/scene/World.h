// The live scene objects of one engine and the calling of their scripts'
// phases. Every script call goes through `guard`, which catches anything
// the script throws, logs it with the object path, script and phase, and
// lets the frame go on. Structural changes made during a phase (new
// scripts, destroys) take effect at defined points: new scripts join the
// next phase that starts, destroys happen at the end of the frame.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/NameMap.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace sea {

class Engine;

class World {
 public:
  explicit World(Engine& engine);
  ~World();

  // A new object with no components; `active` is its own active flag.
  SceneObject& create(std::string name, SceneObject* parent = nullptr, bool active = true);
  // Copies a subtree with its components; references into it are remapped.
  SceneObject& clone(const SceneObject& original, SceneObject* parent);
  Component& addComponent(SceneObject& obj, const TypeDesc& type);
  // Adds a component built elsewhere (the scene loader fills fields first);
  // its lifecycle starts with `activateComponent`.
  Component& attach(SceneObject& obj, std::unique_ptr<Component> component, const TypeDesc& type);
  void activateComponent(Component& c);
  // Starts the lifecycle of every component of these objects, in order.
  void activateAll(const std::vector<SceneObject*>& objects);

  void setActive(SceneObject& obj, bool active);
  void setEnabled(Component& c, bool enabled);
  void setParent(SceneObject& obj, SceneObject* parent);

  void destroyLater(SceneObject& obj, double delay = 0);
  void destroyLater(Component& c);
  // Destroys everything queued (and delayed destroys that are due).
  void applyDestroys();
  // Destroys every object not kept across loads, at once.
  void clearScene();
  void keepAcrossLoads(SceneObject& obj);

  // Scene roots in order, then the roots kept across loads.
  std::vector<SceneObject*> roots() const;
  // Absolute path "/A/B/C" (first match at each step); nullptr if none.
  SceneObject* findPath(std::string_view path) const;
  // Every object, parents before children, in hierarchy order.
  std::vector<SceneObject*> allObjects(bool includeInactive) const;
  size_t objectCount() const { return objects_.size(); }
  // Rises whenever objects have been destroyed: whoever keeps pointers to
  // transforms needs to check them again only when it has changed.
  uint64_t destroyCount() const { return destroyCount_; }
  // The active objects carrying `tag` that are not being destroyed, in
  // hierarchy order. The answer is kept until objects are made or
  // destroyed, move in the hierarchy, are switched on or off or change tag:
  // the minimap and the sharks ask every frame.
  const std::vector<SceneObject*>& tagged(std::string_view tag);
  // The components of `type` or a type derived from it, in hierarchy order:
  // on active objects and enabled unless `includeInactive`. The answer is
  // kept until objects or components are made or destroyed, objects move in
  // the hierarchy or are switched on or off, or components are enabled or
  // disabled: an AI group asks for the time of day every frame.
  const std::vector<Component*>& componentsOf(const TypeDesc& type, bool includeInactive);
  // Rises whenever objects or components are made or destroyed, move in the
  // hierarchy, are switched on or off, or scripts start: whoever keeps an
  // answer worked out from the tree needs to work it out again only when it
  // has changed.
  uint64_t changeCount() const { return hierarchyVersion_ + componentsVersion_; }

  // Phases.
  void runStarts();
  void dispatchFrame();
  void dispatchPhysicsStep();
  void dispatchLateFrame();
  void dispatchGui();
  enum class Contact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
  // Contact phases for every live script on `obj` (called by the physics service).
  void dispatchTrigger(SceneObject& obj, Contact phase, Collider& other);
  void dispatchCollision(SceneObject& obj, Contact phase, const Collision& collision);

  // Just before `camera` draws: onPreRender for the callable scripts on its
  // object, in order; false when one of them says the camera skips this frame.
  bool preRender(Camera& camera);

  // True when the script gets frame, physics and contact calls now.
  bool isCallable(const Script& s) const { return s.callable_; }
  // Runs `call` for `c`, catching and logging anything it throws; false if it threw.
  template <class F>
  bool guard(Component& c, const char* phase, F&& call);
  void reportFault(const Component& c, const char* phase, const std::string& what);

 private:
  friend class SceneObject;
  friend class Transform;
  void refreshActive(SceneObject& obj, bool parentActive);
  void updateCallable(Component& c);
  void becomeLive(Component& c);
  void stopBeingLive(Component& c);
  // Destroys these objects with their subtrees at once.
  void destroyNow(const std::vector<SceneObject*>& tops);
  void removeRoot(SceneObject* obj);
  void hierarchyChanged() { ++hierarchyVersion_; }
  void componentsChanged() { ++componentsVersion_; }
  template <class F> void forEachCallable(ScriptPhase phase, const char* name, F&& call);
  // Every script of a type that has its own code for the phase, in creation order.
  std::vector<Script*>& inPhase(ScriptPhase p) { return phaseScripts_[size_t(p)]; }

  Engine& engine_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;  // roots of the scene and kept roots, in order
  std::array<std::vector<Script*>, size_t(ScriptPhase::Count)> phaseScripts_;
  std::vector<Script*> unstarted_;
  struct DelayedDestroy {
    LifeToken target;
    SceneObject* obj;
    double at;
  };
  std::vector<DelayedDestroy> delayed_;
  std::vector<SceneObject*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
  uint64_t destroyCount_ = 0;
  uint64_t hierarchyVersion_ = 1;  // answers start at 0, never current
  struct TaggedAnswer {
    uint64_t version = 0;
    std::vector<SceneObject*> objects;
  };
  NameMap<TaggedAnswer> taggedAnswers_;
  uint64_t componentsVersion_ = 1;  // rises with each component made, destroyed, enabled, disabled or started
  std::pair<uint64_t, uint64_t> startsLookedAt_;  // the two versions when runStarts last looked
  struct ComponentsAnswer {
    uint64_t hierarchyVersion = 0, componentsVersion = 0;
    std::vector<Component*> components;
  };
  std::map<std::pair<const TypeDesc*, bool>, ComponentsAnswer> componentAnswers_;
};

template <class F>
bool World::guard(Component& c, const char* phase, F&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    reportFault(c, phase, e.what());
  } catch (...) {
    reportFault(c, phase, "unknown exception");
  }
  return false;
}

}  // namespace sea
