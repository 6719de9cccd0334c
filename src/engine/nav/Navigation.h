// The navigation service: the mesh of the active scene, baked from its
// NavMeshSource components when the scene loads (or read from the cache in
// the profile when neither the scene file, the settings nor the gathered
// geometry changed), the queries NavMesh answers, and the crowd of agents.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavBaker.h"
#include "platform/nav.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace sea {

class Log;
class World;
class AgentCrowd;

// What the last scene load or bake did, for tests and the log.
struct NavBakeReport {
  bool fromCache = false;
  int tiles = 0;                    // 0: the scene has no navigation mesh
  std::filesystem::path cacheFile;  // empty when not cached
  uint64_t key = 0;                 // what the cached mesh was made from
};

class Navigation {
 public:
  // `cacheDir` empty: meshes are baked at every load and never stored.
  Navigation(Log& log, std::filesystem::path cacheDir);
  ~Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  const NavBakeSettings& settings() const { return settings_; }
  // Takes effect at the next load or bake.
  void setSettings(const NavBakeSettings& s) { settings_ = s; }

  // After a scene's objects are created: the mesh of its sources.
  void sceneLoaded(const World& world, const std::filesystem::path& sceneFile);
  // Bakes the sources in the world now, without the cache (objects made in
  // code); false, with the reason logged, when it cannot.
  bool bake(const World& world);
  const NavBakeReport& lastBake() const { return report_; }

  bool hasMesh() const { return mesh_ != nullptr; }
  bool samplePosition(Vec3 point, float maxDistance, NavMeshHit& hit);
  bool calculatePath(Vec3 from, Vec3 to, NavMeshPath& path);
  // The mesh point nearest `point` within the box `halfExtents`; 0 if none.
  unsigned int nearestPoly(Vec3 point, Vec3 halfExtents, Vec3& nearest) const;

  AgentCrowd& agents() { return *agents_; }
  // The frame's agent movement (right after onFrame).
  void moveAgents(float deltaTime);

  // Replaces the mesh by baked or cached tiles (checked tiles only: Detour
  // trusts them); false with the reason.
  bool useBake(NavBake bake, std::string& why);

  // The Detour mesh itself, for comparisons in benchmarks; null without one.
  const dtNavMesh* detourMesh() const { return mesh_.get(); }

 private:
  uint64_t cacheKey(const std::filesystem::path& sceneFile, uint64_t geometry) const;
  void dropMesh();

  Log& log_;
  std::filesystem::path cacheDir_;
  NavBakeSettings settings_;
  NavBakeReport report_;
  NavBake tiles_;  // the tile data the mesh reads (it does not own it)
  struct MeshFree {
    void operator()(dtNavMesh* m) const;
    void operator()(dtNavMeshQuery* q) const;
  };
  std::unique_ptr<dtNavMesh, MeshFree> mesh_;
  std::unique_ptr<dtNavMeshQuery, MeshFree> query_;
  std::unique_ptr<AgentCrowd> agents_;
  // Scratch space for one path query.
  static constexpr int kMaxPathPolys = 256;
  std::array<unsigned int, kMaxPathPolys> polys_{};
  std::array<float, kMaxPathPolys * 3> straight_{};
};

}  // namespace sea
