// Scene objects, their transforms, components and scripts: the vocabulary
// every game script is written in.
//
// A SceneObject has a name, a tag, a layer, an active flag, a Transform
// (parent, ordered children, local position / rotation / scale) and a list of
// components. Scripts are components with phases the engine calls; the order
// of phases within a frame is documented in docs/scene-format.md and fixed:
//
//   input, host   held input; messages from the host app (platform/host.h)
//   frame start   background loads advance; onStart for every script that
//                 has not started yet
//   physics       zero or more fixed steps of 0.02 s game time:
//                   onPhysicsStep, the physics service, contact phases,
//                   routines waiting for a physics step
//   frame         onFrame, then navigation agents move
//   timed calls   every call due by now, in order of due time
//   routines      every routine whose wait is over; then particles move
//   animation     every animator poses its bones
//   late frame    onLateFrame
//   gui           onGui; then sound sources follow their objects
//   frame end     deferred destroys, then a requested scene load
//   drawing       in a window only: onPreRender on a camera's object just
//                 before that camera draws
//
// onCreate runs when a scene loads or the script is added, or later when its
// object first becomes active; onEnable / onDisable follow the effective
// active state; onDestroy runs when the component goes away. Only scripts on
// objects active in the hierarchy, and enabled, get frame, physics and
// contact calls. Calls of one phase go in creation order of the scripts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/value.h"

namespace sea {

class SceneObject;
class Component;
class Script;
class TypeDesc;
class Collider;    // platform/physics.h
struct Collision;  // platform/physics.h
class Camera;      // platform/camera.h
class World;       // engine side

enum class Space { Self, World };

// Position, rotation and scale of one scene object, and its place in the
// hierarchy. World values are computed from the chain of parents and kept
// until a local value of this transform or of one above it changes.
class Transform {
 public:
  SceneObject& object() const { return *object_; }
  LifeToken lifeToken() const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    moved();
  }
  void setLocalRotation(Quat r) {
    localRotation_ = r.normalized();
    moved();
  }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    moved();
  }
  void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat r);
  void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
  void setPositionAndRotation(Vec3 p, Quat r) { setPosition(p); setRotation(r); }

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());
  void lookAt(const Transform& target, Vec3 worldUp = Vec3::up()) { lookAt(target.position(), worldUp); }
  void translate(Vec3 delta, Space relativeTo = Space::Self);
  void rotate(Vec3 eulerDeg, Space relativeTo = Space::Self);
  void rotateAround(Vec3 point, Vec3 axis, float deg);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vec3 transformPoint(Vec3 p) const { return localToWorldMatrix().transformPoint(p); }
  Vec3 inverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().transformPoint(p); }
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }

  Transform* parent() const;
  // Re-parents; with keepWorld the world pose stays as it was.
  void setParent(Transform* parent, bool keepWorld = true);
  Transform& root();
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t index) const;
  // Child by a path of names relative to this transform ("bg/Panel/Levels").
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  bool isChildOf(const Transform& ancestor) const;

 private:
  friend class SceneObject;
  friend class World;
  explicit Transform(SceneObject& o) : object_(&o) {}
  // The world pose: position, rotation and lossy scale.
  struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  const WorldPose& worldPose() const;
  // A local value or the parent changed: the world pose of this transform
  // and of every one below it must be worked out again. A transform whose
  // pose is not known has none known below it, so the walk stops there.
  void moved() {
    if (worldKnown_) forgetWorldPose();
  }
  void forgetWorldPose();
  SceneObject* object_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one();
  mutable WorldPose world_;
  mutable bool worldKnown_ = false;
};

// Base of everything attached to a scene object: scripts and the engine's
// built-in kinds (colliders, bodies, renderers, widgets, ...).
class Component {
 public:
  virtual ~Component();
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  LifeToken lifeToken() const { return alive_; }
  const TypeDesc& type() const { return *type_; }
  // "/Root/Child (ScriptType)", for log lines.
  std::string describe() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Active in the hierarchy and enabled.
  bool isActiveAndEnabled() const;

  template <class T> T* getComponent() const;

  // Lifecycle hooks (see the top of this file for when they run).
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Adds widget state (text, fill, interactable, value, ...) for the driver's `get`.
  virtual void inspect(Value& out) const { (void)out; }

 private:
  friend class World;
  friend class SceneObject;
  friend class Script;
  template <class T> friend class ComponentCast;
  SceneObject* object_ = nullptr;
  const TypeDesc* type_ = nullptr;
  uint32_t typeIndex_ = 0;  // of type_ (TypeDesc::index), 0 without one
  std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
  LifeToken alive_ = token_;
  bool enabled_ = true;
  bool created_ = false;   // onCreate has run
  bool live_ = false;      // onEnable has run without a matching onDisable
  bool destroying_ = false;
  bool isScript_ = false;
  bool started_ = false;
};

// Base of every game class.
class Script : public Component {
 public:
  Script();

  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onLateFrame() {}
  virtual void onGui() {}
  virtual void onTriggerEnter(Collider& other) { (void)other; }
  virtual void onTriggerStay(Collider& other) { (void)other; }
  virtual void onTriggerExit(Collider& other) { (void)other; }
  virtual void onCollisionEnter(const Collision& c) { (void)c; }
  virtual void onCollisionStay(const Collision& c) { (void)c; }
  virtual void onCollisionExit(const Collision& c) { (void)c; }
  // Just before `camera`, a camera on this script's object, draws a frame;
  // false skips its drawing for this frame. Only a window draws: headless
  // runs never call it.
  virtual bool onPreRender(Camera& camera) {
    (void)camera;
    return true;
  }

  // Timed calls of this script's registered operations, in game time. They
  // keep running while the object is inactive and die with the script.
  void callLater(std::string_view op, float delay);
  void callRepeating(std::string_view op, float delay, float rate);
  void cancelCalls(std::string_view op);
  void cancelCalls();
  bool isCallPending(std::string_view op) const;
  bool isCallPending() const;

  // Starts a routine: it runs at once up to its first wait.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

 private:
  friend class World;
  friend class TimerQueue;
  // Phase flag, kept equal to: created, started, enabled, active in hierarchy, not destroying.
  bool callable_ = false;
  int32_t firstTimer_ = -1;  // this script's pending timed calls (engine bookkeeping)
};

class SceneObject {
 public:
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  LifeToken lifeToken() const { return alive_; }
  // "/Root/Child/Grandchild"
  std::string path() const;
  bool keptAcrossLoads() const { return kept_; }
  bool isDestroying() const { return destroying_; }

  // Hierarchy shortcuts.
  SceneObject* parent() const { return transform_.parent_; }
  size_t childCount() const { return transform_.children_.size(); }
  SceneObject* child(size_t index) const;
  SceneObject* findChild(std::string_view path) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;
  // Component by registered type name, or nullptr.
  Component* getComponent(std::string_view typeName) const;
  // Adds a component of a registered type (its onCreate runs as described above).
  template <class T> T& addComponent();
  Component& addComponent(const TypeDesc& type);

  // Sends a named operation to every script on this object that registers it
  // (with an optional argument); answers whether any script took it.
  bool sendMessage(std::string_view op, const Value& arg = {});

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit SceneObject(World& world, std::string name);
  void collect(std::vector<SceneObject*>& out, bool includeInactive) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool kept_ = false;
  bool destroying_ = false;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
  LifeToken alive_ = token_;
};

// ---- templates ----

// A component as a T, or nullptr: what dynamic_cast answers, worked out once
// for each registered component type and kept, since the T lies at the same
// place in every component of one type. Scripts look for their neighbours
// every frame, and dynamic_cast compares type names all the way up the
// class tree each time. A component of no registered type is cast each time.
template <class T>
class ComponentCast {
 public:
  static T* of(Component& c) {
    const uint32_t type = c.typeIndex_;
    if (type == 0) return dynamic_cast<T*>(&c);
    if (type >= offsets_.size()) offsets_.resize(type + 1, kUnknown);
    std::ptrdiff_t& offset = offsets_[type];
    if (offset == kUnknown) {
      T* t = dynamic_cast<T*>(&c);
      offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&c) : kNotAT;
      return t;
    }
    return offset == kNotAT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&c) + offset);
  }

 private:
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotAT = PTRDIFF_MIN + 1;
  static inline std::vector<std::ptrdiff_t> offsets_;  // by type index
};

template <class T>
T* SceneObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = ComponentCast<T>::of(*c); t && !c->destroying_) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = ComponentCast<T>::of(*c); t && !c->destroying_) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  std::vector<SceneObject*> all;
  collect(all, includeInactive);
  for (auto* o : all)
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<SceneObject*> all;
  collect(all, includeInactive);
  std::vector<T*> out;
  for (auto* o : all)
    for (auto* t : o->getComponents<T>()) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::getComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent())
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace sea
