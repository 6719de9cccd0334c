// Navigation: the walkable ground of a scene, baked into a navigation mesh
// when the scene loads, and the queries and walkers that use it.
//
// - NavMeshSource marks static geometry: a box or a list of triangles that
//   is either walkable ground or an obstacle carved out of it. Sources on
//   objects active when the scene has loaded go into the mesh; moving them
//   later does not change it.
// - NavMesh::samplePosition and NavMesh::calculatePath answer from the mesh
//   of the active scene (false when the scene has none).
// - NavMeshAgent walks its object along the mesh towards a destination,
//   avoiding other agents. Agents move once per frame, right after onFrame,
//   and write their object's position (and rotation, while updateRotation
//   is set). Moving the object from a script places the agent there.
//
// Points for paths and destinations are taken to the nearest point of the
// mesh within 2 units sideways and 4 units up or down (kSnapHalfExtents).
#pragma once

#include <vector>

#include "platform/reflect.h"

namespace sea {

inline constexpr Vec3 kSnapHalfExtents{2, 4, 2};

struct NavMeshHit {
  Vec3 position;       // the nearest point on the mesh
  float distance = 0;  // from the sampled point to `position`
  bool hit = false;
};

enum class NavMeshPathStatus {
  Complete = 0,  // the path reaches the destination
  Partial = 1,   // the destination cannot be reached; the path ends as near as it gets
  Invalid = 2,   // no path (no mesh, or an end is off the mesh)
};

struct NavMeshPath {
  std::vector<Vec3> corners;  // start, the turning points, end
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

struct NavMesh {
  // The nearest point of the mesh within `maxDistance` of `point`.
  static bool samplePosition(Vec3 point, float maxDistance, NavMeshHit& hit);
  // The shortest path on the mesh; true for a complete or a partial path.
  static bool calculatePath(Vec3 from, Vec3 to, NavMeshPath& path);
};

// Static geometry for the mesh, in the object's local space. With
// `triangles` empty the source is the box `center` ± `size` / 2; otherwise
// every three points of `triangles` are one triangle, walkable on the side
// from which its corners run clockwise. Walkable ground is walkable where
// its slope allows; an obstacle blocks its outline seen from above.
class NavMeshSource : public Component {
 public:
  Vec3 center;
  Vec3 size = Vec3::one();
  std::vector<Vec3> triangles;
  bool walkable = true;  // false: an obstacle

  static void describe(TypeInfo<NavMeshSource>& t);
};

class NavMeshAgent : public Component {
 public:
  // Settings (scene fields).
  float speed = 3.5f;           // top speed, units per second
  float acceleration = 8.0f;    // units per second squared, speeding up and braking
  float angularSpeed = 120.0f;  // degrees per second of turning
  float stoppingDistance = 0;   // slows to rest this far from the end of its path
  float radius = 0.5f;          // for keeping clear of other agents
  float height = 2.0f;
  float baseOffset = 0;        // height of the object's position above the mesh
  bool updateRotation = true;  // the agent turns its object towards where it walks
  bool isStopped = false;      // brakes and holds still, keeping its path

  // Walks to the mesh point nearest `target`; false (and nothing changes)
  // when the agent is not on the mesh or no mesh point is near `target`.
  bool setDestination(Vec3 target);
  Vec3 destination() const { return destination_; }
  // Drops the destination and brakes.
  void resetPath();
  // Puts the agent at the mesh point nearest `position`, without a path;
  // false when there is none.
  bool warp(Vec3 position);

  bool isOnNavMesh() const { return crowdIndex_ >= 0; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return pathPending_; }
  NavMeshPathStatus pathStatus() const { return pathStatus_; }
  // Along the path to its end; 0 once the agent is within 0.01 of it.
  float remainingDistance() const { return remainingDistance_; }
  Vec3 velocity() const { return velocity_; }

  void onEnable() override;
  void onDisable() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<NavMeshAgent>& t);

 private:
  friend class AgentCrowd;  // engine side: moves the agent and keeps the state below
  int crowdIndex_ = -1;
  Vec3 destination_;
  Vec3 pathEnd_;      // where the path ends (the destination, or short of it)
  Vec3 lastWritten_;  // position the crowd last gave the object
  bool hasDestination_ = false;
  bool braking_ = false;  // arrived: holding still at the end of the path
  bool stoppedApplied_ = false;
  bool warnedOffMesh_ = false;
  bool hasPath_ = false;
  bool pathPending_ = false;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::Invalid;
  float remainingDistance_ = 0;
  Vec3 velocity_;
};

}  // namespace sea
