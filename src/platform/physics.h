// Physics for game scripts: rigid bodies, colliders and trigger volumes, the
// capsule character controller, the contact data handed to scripts, and
// world queries (rays, sphere casts, overlaps) with layer masks.
//
// Bodies and colliders. A Rigidbody moves its object; every collider on that
// object or below it (down to the next Rigidbody) is part of the body. A
// collider with no enabled Rigidbody above it is static: it stays where its
// transform puts it, and moving the transform moves it. A CharacterController
// is its own upright capsule, moved only by `move`. A body's centre of mass
// is its object's origin. A body that would move farther in one step than
// half its thinnest size is swept along the way and stopped where it meets
// something solid, so thin or fast bodies do not pass through a floor of
// triangles between two steps.
//
// Each physics step (0.02 s of game time, see platform/scene.h):
//   1. objects whose transform was moved by a script since the last step are
//      put at their new pose: dynamic bodies are teleported, kinematic bodies
//      and static colliders are moved there before contacts are looked for,
//      so triggers see them where they now are;
//   2. the world advances one step;
//   3. dynamic bodies write their world position and rotation back;
//   4. contact phases go to the scripts, see below.
// Changes to collider or body fields, enabling and disabling, and
// re-parenting are picked up at the next step (queries pick up new and
// removed colliders at once, moved ones at the next step or syncTransforms).
//
// Contacts. The pairs of touching colliders are compared with those of the
// step before: a new pair gets Enter, a lasting one Stay (from the second
// step on), a pair that ended Exit. A pair involving a trigger gets the
// trigger phases when at least one side has a body or is a character
// controller; two solid colliders get the collision phases when at least one
// side is a non-kinematic body. Each phase goes to the scripts on both
// colliders' objects and on the objects of the bodies they belong to, pair by
// pair in the order the colliders were added, and only to objects active in
// the hierarchy. When a collider leaves the world while touching something
// (disabled, its object deactivated or destroyed) the Exit is delivered at
// that moment, so every Enter has exactly one Exit for every script that can
// still take calls.
//
// Layers. Each collider uses its object's layer (0 … 31). Two layers whose
// collision is ignored neither collide nor trigger each other. A body's solid
// colliders meet other colliders as one, with the layer of the body's object;
// queries test each collider's own layer against their mask.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/bounds.h"
#include "platform/reflect.h"

namespace sea {

class Rigidbody;
class Collider;
class PhysicsWorld;   // engine side
struct BodyEntry;     // engine side
struct ColliderEntry; // engine side
struct JointEntry;    // engine side

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Ray {
  Vec3 origin;
  Vec3 direction;  // need not be normalised
  Vec3 point(float distance) const { return origin + direction.normalized() * distance; }
};

struct RaycastHit {
  Vec3 point;
  Vec3 normal;         // of the surface that was hit, in world space
  float distance = 0;  // from the ray's origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
};

struct ContactPoint {
  Vec3 point;
  Vec3 normal;           // points from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a script's onCollisionEnter/Stay/Exit receives.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  std::vector<ContactPoint> contacts;  // empty on Exit
  // This side's velocity minus the other's, at the start of the step.
  Vec3 relativeVelocity;
  // Total impulse this side received from the contacts in the step (zero on Exit).
  Vec3 impulse;
  SceneObject& object() const;
  Transform& transform() const;
};

enum class ForceMode {
  Force,           // mass · distance / s², applied over the next step
  Acceleration,    // distance / s², applied over the next step, mass ignored
  Impulse,         // mass · distance / s, applied at once
  VelocityChange,  // distance / s, applied at once, mass ignored
};

// Axes that the physics leaves alone (world axes). Combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePositionZ = 4,
  FreezeRotationX = 8,
  FreezeRotationY = 16,
  FreezeRotationZ = 32,
  FreezePosition = 7,
  FreezeRotation = 56,
  FreezeAll = 63,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(int(a) | int(b));
}
constexpr bool has(RigidbodyConstraints set, RigidbodyConstraints bit) { return (int(set) & int(bit)) == int(bit); }

// Whether a query reports trigger colliders.
enum class TriggerQuery { Include, Ignore };

class Rigidbody : public Component {
 public:
  float mass = 1;
  // Velocity lost per step: v ← v · max(0, 1 − drag · Δt); the same for angularDrag.
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Kinematic bodies follow their transform (or movePosition) and push
  // dynamic bodies; forces do not move them. Turning it on stops the body;
  // turning it off lets it go from rest.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  // Below this speed (units/s, and radians/s for turning) for two seconds a
  // body falls asleep until something touches or pushes it; 0 keeps it awake.
  float sleepThreshold = 0.05f;

  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  // Radians per second, world axes.
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // Velocity of a world point that moves with the body.
  Vec3 pointVelocity(Vec3 worldPoint) const;
  // The body's pose in the physics world.
  Vec3 position() const;
  Quat rotation() const;

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // Moves the body to the pose at the next step: a kinematic body moves
  // there (pushing what is in the way), a dynamic one is teleported.
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  void onEnable() override;
  void onDisable() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<Rigidbody>& t);

 private:
  friend class PhysicsWorld;
  BodyEntry* entry_ = nullptr;
  Vec3 velocity_, angularVelocity_;  // kept while the body is out of the world
};

// What a collider's shape is, for the physics service.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
  Kind kind = Kind::Box;
  Vec3 center;
  Vec3 size;          // box
  float radius = 0;   // sphere, capsule
  float height = 0;   // capsule, end to end
  int axis = 1;       // capsule: 0 = X, 1 = Y, 2 = Z
  const std::vector<Vec3>* vertices = nullptr;  // meshes
  const std::vector<int>* indices = nullptr;    // triangle meshes, three per triangle
  size_t vertexCount = 0, indexCount = 0;
  uint64_t meshVersion = 0;
  bool operator==(const ColliderShape& o) const;
};

class Collider : public Component {
 public:
  bool isTrigger = false;

  // The body this collider belongs to, or nullptr when it is static.
  Rigidbody* attachedRigidbody() const;
  // The ray against this collider alone.
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity) const;
  // The world-space box around the collider as the physics world holds it;
  // an empty box at the origin while the collider is not in the world.
  Bounds bounds() const;
  // Local-space description of the shape, before the object's scale.
  virtual ColliderShape shape() const = 0;

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeInfo<Collider>& t);

 private:
  friend class PhysicsWorld;
  ColliderEntry* entry_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec3 center;
  Vec3 size = Vec3::one();
  ColliderShape shape() const override;
  static void describe(TypeInfo<BoxCollider>& t);
};

class SphereCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;
  ColliderShape shape() const override;
  static void describe(TypeInfo<SphereCollider>& t);
};

class CapsuleCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;
  float height = 2;   // end to end, at least 2 · radius
  int direction = 1;  // 0 = X, 1 = Y, 2 = Z
  ColliderShape shape() const override;
  static void describe(TypeInfo<CapsuleCollider>& t);
};

// A triangle mesh (static colliders only) or, with `convex`, its convex hull.
// Under a Rigidbody a mesh collider always acts as its convex hull.
class MeshCollider : public Collider {
 public:
  bool convex = false;
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
  // Replaces the mesh (positions in the object's space, three indices per triangle).
  void setMesh(std::vector<Vec3> positions, std::vector<int> triangleIndices);
  ColliderShape shape() const override;
  static void describe(TypeInfo<MeshCollider>& t);

 private:
  uint64_t meshVersion_ = 0;
};

// Holds this object's Rigidbody to `connectedBody` at `anchor` (a point in
// this object's space): the two bodies keep that point in common, and turn
// against each other only within the limits, measured from how they stood
// when the joint was made (when both bodies are first in the world). A
// cone-twist joint twists about `axis` (this object's space) up to
// ±twistLimit degrees and swings it within a cone of swingLimit degrees; a
// hinge turns only about `axis`, from lowLimit to highLimit degrees. The two
// bodies do not collide with each other unless enableCollision. The joint
// is in force while it and both bodies are enabled; it goes the moment
// either side is disabled or destroyed. Without a connected body there is
// no joint; without a Rigidbody of its own, or joined to that same body,
// neither (logged once).
class CharacterJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vec3 anchor;
  Vec3 axis{1, 0, 0};
  bool hinge = false;
  float twistLimit = 20;
  float swingLimit = 40;
  float lowLimit = -45, highLimit = 45;
  bool enableCollision = false;

  // Whether the joint is in the physics world now (as of the last step).
  bool isConnected() const;

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeInfo<CharacterJoint>& t);

 private:
  friend class PhysicsWorld;
  JointEntry* entry_ = nullptr;
};

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) { return CollisionFlags(int(a) | int(b)); }
constexpr bool has(CollisionFlags set, CollisionFlags bit) { return (int(set) & int(bit)) != 0; }

// An upright capsule moved by `move`: it slides along what it touches, climbs
// steps up to `stepOffset` and slopes up to `slopeLimit`, and keeps
// `skinWidth` away from surfaces. Triggers see it; dynamic bodies bump into it.
class CharacterController : public Collider {
 public:
  Vec3 center;  // in the object's space
  float height = 2;
  float radius = 0.5f;
  float stepOffset = 0.3f;
  float slopeLimit = 45;  // degrees
  float skinWidth = 0.08f;

  // Moves by `motion` (world units) and reports which sides touched something.
  CollisionFlags move(Vec3 motion);
  // Touched the ground in the last move.
  bool isGrounded() const { return has(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // What the last move achieved, per second of the frame it ran in.
  Vec3 velocity() const { return velocity_; }

  ColliderShape shape() const override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<CharacterController>& t);

 private:
  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_;
};

// The mask bit of one layer; masks are ORs of these.
constexpr uint32_t layerBit(int layer) { return 1u << layer; }
inline constexpr uint32_t kAllLayers = 0xffffffffu;

struct Physics {
  static Vec3 gravity();  // (0, -9.81, 0) unless set
  static void setGravity(Vec3 g);

  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);

  // The nearest hit along the ray within maxDistance, if any. Colliders the
  // ray starts inside are not hit. Of faces that lie in one plane (a
  // trigger's side flush with a wall) the ray may answer either: a caller
  // that passes over some colliders walks raycastAll to the next hit.
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Include);
  static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Include);
  static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                      TriggerQuery triggers = TriggerQuery::Include);
  // One hit per collider (its nearest), nearest first; hits at the same
  // distance in the order their colliders were added. Every caller that
  // looks for the first hit of some kind walks the list from the front.
  static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            uint32_t layerMask = kAllLayers,
                                            TriggerQuery triggers = TriggerQuery::Include);
  // A sphere of `radius` swept along the ray; the nearest collider it meets.
  static bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Include);
  // Colliders touching or inside the sphere, in the order they were added.
  static std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                              TriggerQuery triggers = TriggerQuery::Include);
  // Puts every collider where its transform is now, for the queries that follow.
  static void syncTransforms();
};

// Constraints in scene files: a list of names ("FreezeRotation",
// "FreezePositionY", ...) or the integer of the bits.
template <>
struct FieldCodec<RigidbodyConstraints> {
  static const char* name() { return "constraints"; }
  static bool read(const Value& v, RigidbodyConstraints& out, RefResolver& r, std::string& why);
  static Value write(RigidbodyConstraints c);
  static void remap(RigidbodyConstraints&, const RefRemap&) {}
};

}  // namespace sea
