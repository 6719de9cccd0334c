// The platform calls for scenes and objects, on the current engine.
#include "platform/scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/scene/World.h"

namespace sea {

namespace {
Engine& engine() { return Engine::current(); }
World& world() { return engine().world(); }

// Every object of the loaded scenes, kept ones last, in hierarchy order.
std::vector<SceneObject*> everything(bool includeInactive) { return world().allObjects(includeInactive); }
}  // namespace

void loadScene(std::string_view name) { engine().scenes().requestLoad(name); }
void loadScene(int buildIndex) { engine().scenes().requestLoad(buildIndex); }
std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name) { return engine().scenes().loadAsync(name); }
std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex) { return engine().scenes().loadAsync(buildIndex); }
SceneInfo activeScene() { return engine().scenes().active(); }
int sceneCountInBuildList() { return int(engine().scenes().buildList().size()); }
int addSceneLoadedListener(SceneLoadedListener listener) {
  return engine().scenes().addLoadedListener(std::move(listener));
}
void removeSceneLoadedListener(int id) { engine().scenes().removeLoadedListener(id); }

void keepAcrossLoads(SceneObject& obj) { world().keepAcrossLoads(obj); }

SceneObject& createObject(std::string name, SceneObject* parent) { return world().create(std::move(name), parent); }

SceneObject& instantiate(const SceneObject& original, SceneObject* parent) { return world().clone(original, parent); }

SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  // clone() activates the copy before it returns, so onCreate and onEnable of its scripts still
  // see the original's local pose; the position and rotation given here are in place only
  // afterwards.
  SceneObject& copy = world().clone(original, parent);
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  return copy;
}

// With a delay above zero the object is not marked yet and can still be found until its time
// comes; otherwise it is marked at once and removed by World::applyDestroys().
void destroy(SceneObject& obj, float delay) { world().destroyLater(obj, delay); }
void destroy(Component& component) { world().destroyLater(component); }

SceneObject* findObject(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    // A name with a slash is taken as a path from a root, and the leading slash may be left out:
    // "Body/Arm" becomes "/Body/Arm", the form World::findPath() insists on.
    std::string path = name.front() == '/' ? "" : "/";
    path += name;
    SceneObject* o = world().findPath(path);
    // World::findPath() goes through inactive objects too, so activity is checked here to match
    // the search by plain name below.
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  for (SceneObject* o : everything(false))
    if (o->name() == name && !o->isDestroying()) return o;
  return nullptr;
}

SceneObject* findPath(std::string_view path) { return world().findPath(path); }

SceneObject* findWithTag(std::string_view tag) {
  const std::vector<SceneObject*>& all = world().tagged(tag);
  return all.empty() ? nullptr : all.front();
}

// Returned by value: tagged() hands out its own kept list, which a later call refills after a
// hierarchy change. A caller can thus create or destroy objects while walking the copy.
std::vector<SceneObject*> findAllWithTag(std::string_view tag) { return world().tagged(tag); }

std::vector<SceneObject*> sceneRoots() { return world().roots(); }

std::vector<Component*> findComponents(const TypeDesc& type, bool includeInactive) {
  return world().componentsOf(type, includeInactive);
}

Component* findFirstComponent(const TypeDesc& type, bool includeInactive) {
  const std::vector<Component*>& all = world().componentsOf(type, includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace sea
