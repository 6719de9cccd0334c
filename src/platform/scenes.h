// Scenes and the objects in them: loading by name or build index (replacing
// the current scene), background loads with held activation, objects kept
// across loads, and creating, cloning, finding and destroying objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect.h"
#include "platform/scene.h"

namespace sea {

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
};

// A background scene load. Progress runs to 0.9 while activation is held
// back; once `allowActivation` is set the scene replaces the current one at
// the end of a frame, progress becomes 1 and `isDone()` turns true.
class AsyncLoad {
 public:
  virtual ~AsyncLoad() = default;
  virtual float progress() const = 0;
  virtual bool isDone() const = 0;
  // True when the load could not happen (unknown scene, broken file); the
  // reason is in the log and the current scene stays.
  virtual bool failed() const = 0;
  // Why it failed ("FILE: /json/pointer: reason"); empty while it has not.
  virtual std::string error() const = 0;
  virtual void setAllowActivation(bool allow) = 0;
  virtual bool allowActivation() const = 0;
};

// Replaces the current scene at the end of this frame. Names match without
// regard to case. An unknown name or a broken file is logged; nothing changes.
void loadScene(std::string_view name);
void loadScene(int buildIndex);
std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
SceneInfo activeScene();
int sceneCountInBuildList();
// Called after each scene load, once the new scene's objects are created.
using SceneLoadedListener = std::function<void(const SceneInfo&)>;
int addSceneLoadedListener(SceneLoadedListener listener);
void removeSceneLoadedListener(int id);

// Keeps the root of `obj` alive across scene loads.
void keepAcrossLoads(SceneObject& obj);

// A new, empty, active root object (or child of `parent`).
SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
// Copies `original` with its subtree; references inside the subtree point to
// the copies. The copy's root is named "<name>(Clone)".
SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         SceneObject* parent = nullptr);
// Destroys at the end of this frame (or after `delay` seconds of game time).
void destroy(SceneObject& obj, float delay = 0);
void destroy(Component& component);

// Active object by name (a name or a path "A/B"), or nullptr.
SceneObject* findObject(std::string_view name);
// Any object, active or not, by absolute path ("/Canvas/bg/Panel").
SceneObject* findPath(std::string_view path);
// Active objects with the tag.
SceneObject* findWithTag(std::string_view tag);
std::vector<SceneObject*> findAllWithTag(std::string_view tag);
// Root objects of the scene, then those kept across loads.
std::vector<SceneObject*> sceneRoots();
// Components of type T in the loaded scenes (active ones unless includeInactive).
std::vector<Component*> findComponents(const TypeDesc& type, bool includeInactive = false);
// The first of them, or nullptr.
Component* findFirstComponent(const TypeDesc& type, bool includeInactive = false);
template <class T>
T* findFirst(bool includeInactive = false) {
  return static_cast<T*>(findFirstComponent(typeOf<T>(), includeInactive));
}
template <class T>
std::vector<T*> findAll(bool includeInactive = false) {
  std::vector<T*> out;
  for (auto* c : findComponents(typeOf<T>(), includeInactive)) out.push_back(static_cast<T*>(c));
  return out;
}

}  // namespace sea
