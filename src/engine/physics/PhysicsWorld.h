// The physics service of one engine: a Bullet world holding the bodies and
// colliders of the live scene objects, kept in step with their transforms,
// advanced once per fixed step, with the contact phases derived from it (see
// platform/physics.h for the rules scripts see).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/TriggerInside.h"

namespace sea {

class Engine;
class Log;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Lifecycle of the components: added when enabled, removed when disabled.
  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addJoint(CharacterJoint& j);
  void removeJoint(CharacterJoint& j);

  // One fixed step of `dt` seconds: transforms in, simulate, dynamic bodies
  // out, touching pairs recorded.
  void step(float dt);
  // The contact phases of the last step, to the scripts.
  void deliverContacts();

  // Builds what was added, removed or changed since the last call.
  void ensureStructure();
  // Puts every body and collider where its transform is now.
  void syncTransforms();

  // The entry of a component in the world (built), or nullptr.
  BodyEntry* liveBody(const Rigidbody& rb);
  ColliderEntry* liveCollider(const Collider& c);

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 g);
  bool ignoresLayers(int a, int b) const { return (ignored_[size_t(a)] >> b) & 1u; }
  // False (and logged) for layers outside 0 … 31.
  bool setIgnoreLayers(int a, int b, bool ignore);

  btDiscreteDynamicsWorld& bullet() { return *world_; }
  // The pose of a character controller's capsule when its object is where it is now.
  static Pose characterPose(const CharacterController& cc);
  // Puts a collider's own collision object at `pose` (and records it there).
  void moveSolo(ColliderEntry& e, const Pose& pose);

 private:
  void markDirty() { structureDirty_ = true; }
  ColliderEntry::Placement desiredPlacement(const ColliderEntry& c, BodyEntry*& body) const;
  void place(ColliderEntry& c, ColliderEntry::Placement where, BodyEntry* body);
  void unplace(ColliderEntry& c);
  void createBody(BodyEntry& b);
  void rebuildBody(BodyEntry& b);
  void buildSolo(ColliderEntry& c);
  void applySettings(BodyEntry& b, bool rebuilt);
  void addToWorld(Actor& a);
  void removeFromWorld(Actor& a, bool wakeNeighbours);
  void refilterAll();
  // Per-step checks of what scripts may have changed without telling us.
  void checkBody(BodyEntry& b);
  void checkCollider(ColliderEntry& c);
  void syncBodyPose(BodyEntry& b);
  void syncSoloPose(ColliderEntry& c);
  void applyRequests(BodyEntry& b, float dt);
  void writeBack();
  void retire(std::unique_ptr<Actor> a);
  // Joints: made where both bodies are in the world, dropped where one left.
  void updateJoints();
  void makeJoint(JointEntry& j, BodyEntry& a, BodyEntry& b);
  void dropJoint(JointEntry& j);
  void dropJointsOf(const BodyEntry& b);
  // A body that leaves for good: joints made with it start afresh.
  void forgetJointFrames(const Rigidbody& rb);
  // Wakes the dynamic bodies whose bounds overlap the box.
  void wakeBodiesIn(const btVector3& min, const btVector3& max);
  // A static collider that came or moved is awake for one step, so that what
  // it now touches is found, and wakes the bodies around it; then it sleeps
  // like the rest of the scenery.
  void wakeStatic(ColliderEntry& c);
  Log& log();

  Engine& engine_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<TriggerInside> triggerInside_;  // the dispatcher's way with trigger boxes
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btEmptyShape> emptyShape_;
  ContactTracker tracker_;

  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;  // in id order
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<std::unique_ptr<JointEntry>> joints_;  // in id order
  std::vector<std::unique_ptr<Actor>> graveyard_;  // left during contact calls; freed after them
  std::vector<ColliderEntry*> wokenStatics_;       // static colliders active for one step after moving
  bool structureDirty_ = false;
  bool filterDirty_ = false;
  Vec3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, 32> ignored_{};
};

}  // namespace sea
