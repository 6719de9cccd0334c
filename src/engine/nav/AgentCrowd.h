// The agents of the navigation service, walked by a Detour crowd: their
// destinations, braking at the stopping distance, turning, and the state
// NavMeshAgent shows to scripts. Agents join when enabled and are placed on
// the mesh when first needed (a destination, a warp, or the next frame).
#pragma once

#include <memory>
#include <vector>

#include "platform/nav.h"

class dtCrowd;
class dtNavMesh;

namespace sea {

class Log;
class Navigation;

class AgentCrowd {
 public:
  static constexpr int kMaxAgents = 256;

  AgentCrowd(Log& log, Navigation& nav);
  ~AgentCrowd();

  // A new mesh (or none): every agent is placed on it again, without a path.
  void useMesh(dtNavMesh* mesh);

  void attach(NavMeshAgent& agent);
  void detach(NavMeshAgent& agent);
  bool setDestination(NavMeshAgent& agent, Vec3 target);
  void resetPath(NavMeshAgent& agent);
  bool warp(NavMeshAgent& agent, Vec3 position);

  // Moves every agent by one frame of `deltaTime` game seconds.
  void update(float deltaTime);

 private:
  bool ensurePlaced(NavMeshAgent& agent);
  // Adds the agent to the crowd at the mesh point nearest `foot`.
  bool place(NavMeshAgent& agent, Vec3 foot);
  void unplace(NavMeshAgent& agent);
  // Drops the destination and the path state scripts see.
  void forget(NavMeshAgent& agent);
  // Asks the crowd for a path to the agent's destination.
  void request(NavMeshAgent& agent);
  void brake(NavMeshAgent& agent);
  void readBack(NavMeshAgent& agent, float deltaTime);

  Log& log_;
  Navigation& nav_;
  struct CrowdFree {
    void operator()(dtCrowd* c) const;
  };
  std::unique_ptr<dtCrowd, CrowdFree> crowd_;
  std::vector<NavMeshAgent*> agents_;  // in the order they were enabled
};

}  // namespace sea
