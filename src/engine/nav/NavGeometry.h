// What a bake is made from: the triangles of every NavMeshSource on an
// active object, in world space, and the outlines of the obstacles.
#pragma once

#include <cstdint>
#include <vector>

namespace sea {

class World;
class Log;

struct NavObstacle {
  std::vector<float> outline;  // convex outline seen from above: x, y, z per corner (y unused)
  float minY = 0, maxY = 0;
};

struct NavGeometry {
  std::vector<float> vertices;          // x, y, z per vertex
  std::vector<int> triangles;           // three vertex indices per triangle
  std::vector<unsigned char> walkable;  // per triangle: 1 from walkable ground, 0 from an obstacle
  std::vector<NavObstacle> obstacles;

  bool empty() const { return triangles.empty(); }
  int vertexCount() const { return int(vertices.size() / 3); }
  int triangleCount() const { return int(triangles.size() / 3); }
  // A fingerprint of all of the above, for the cache key.
  uint64_t fingerprint() const;
};

// The sources on objects active in the hierarchy, in hierarchy order. A
// source whose triangle list is not a whole number of triangles is named in
// the log and left out.
NavGeometry gatherNavGeometry(const World& world, Log& log);

}  // namespace sea
