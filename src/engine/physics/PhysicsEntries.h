// The physics service's record of each body and collider it holds, and what
// each Bullet collision object stands for (its user pointer is an Actor).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/BulletMath.h"
#include "platform/physics.h"

namespace sea {

struct BodyEntry;
struct ColliderEntry;

// Shapes one actor owns; the last shape is the one its collision object uses.
struct ShapeStore {
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  void clear() {
    shapes.clear();
    meshes.clear();
  }
};

// Something with its own collision object: a body, or a collider that is not
// part of a body's shape (static colliders, triggers riding on a body,
// character controllers).
struct Actor {
  enum class Kind { Body, Collider };
  explicit Actor(Kind k, uint64_t i) : kind(k), id(i) {}
  virtual ~Actor() = default;
  Kind kind;
  uint64_t id;            // order of addition: every ordering the service does follows it
  int layer = 0;          // for the collision matrix
  uint64_t group = 0;     // actors moving as one (a body and its riders); 0: none
  bool moves = false;     // a body, a rider or a character: two actors that don't move are never paired
  std::unique_ptr<btCollisionObject> object;  // null until built
  ShapeStore store;
  Pose pose;              // the transform's pose when it was last given to (or taken from) Bullet
  bool inWorld = false;
};

struct BodyEntry : Actor {
  BodyEntry(uint64_t i, Rigidbody& rb) : Actor(Kind::Body, i), component(&rb) {}
  Rigidbody* component;
  std::vector<ColliderEntry*> solids;  // child i of the shape is solids[i] (nullptr: left since the build)
  std::vector<ColliderEntry*> riders;  // triggers that follow the body
  bool compound = false;
  bool shapeDirty = true;
  // The component's settings as last applied to Bullet.
  float mass = -1;
  bool kinematic = false;
  bool gravity = true;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  float sleepThreshold = -1;
  // Requests for the next step.
  Vec3 acceleration, angularAcceleration;
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;
  Vec3 stepStartVelocity;
  btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
};

struct ColliderEntry : Actor {
  enum class Placement { Unplaced, Solid, Rider, Static, Character };
  ColliderEntry(uint64_t i, Collider& c) : Actor(Kind::Collider, i), component(&c) {}
  Collider* component;
  bool character = false;     // a CharacterController: always its own capsule
  Placement placement = Placement::Unplaced;
  BodyEntry* body = nullptr;  // Solid and Rider
  int child = -1;             // Solid: index in the body's shape
  bool trigger = false;       // isTrigger when placed
  // What the shape was built from, to notice changes.
  ColliderShape builtShape;
  Vec3 builtScale;
  Pose builtLocal;            // Solid: pose in the body's frame
  bool hasShape = false;      // false when the shape could not be built (logged)
  bool removed = false;       // left the world while contacts were being delivered
  // Whether scripts hear this collider's collisions, and where it belongs
  // (desiredPlacement), as found while the world's change count was
  // `heardAt` and `wantedAt`.
  uint64_t heardAt = 0;
  bool heard = false;
  uint64_t wantedAt = 0;
  Placement wanted = Placement::Unplaced;
  BodyEntry* wantedBody = nullptr;
};

// A CharacterJoint in the service: the Bullet constraint while both bodies
// are in the world, and the frames it was first made with, kept for the same
// pair of bodies so that taking a body out and back (a kinematic switch, a
// new shape) puts the joint back as it was.
struct JointEntry {
  JointEntry(uint64_t i, CharacterJoint& j) : id(i), component(&j) {}
  uint64_t id;
  CharacterJoint* component;
  std::unique_ptr<btTypedConstraint> constraint;  // in the world when set
  BodyEntry* a = nullptr;  // the bodies of the live constraint
  BodyEntry* b = nullptr;
  // The frames, in each body's space, for the bodies framedA and framedB.
  const Rigidbody* framedA = nullptr;
  const Rigidbody* framedB = nullptr;
  btTransform frameA, frameB;
  bool hinge = false;  // the kind the frames were made for
  bool warned = false;
};

inline Actor* actorOf(const btCollisionObject* o) { return static_cast<Actor*>(o->getUserPointer()); }

// The collider a contact or hit on `o` belongs to (`index`: the child of a
// body's shape); nullptr when that collider has left since.
ColliderEntry* colliderAt(const btCollisionObject* o, int index);

}  // namespace sea
