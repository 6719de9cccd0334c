// Gathering NavMeshSource geometry from the world into one triangle soup.
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>

#include "engine/core/shell/Log.h"
#include "engine/core/scene/World.h"
#include "engine/nav/NavHash.h"
#include "platform/nav.h"

namespace sea {

namespace {

// Turns each enabled source into world-space triangles, either its own or those of a box when it
// has none. The Collector appends them to the shared arrays and also remembers the current
// source's points. When a source is finished, those points become an obstacle if it is not
// walkable: a convex outline seen from above with a lowest and highest y. finishSource must
// therefore run after each source that added points, before the next one begins.
struct Point2 {
  float x, z;
};

float turn(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

// Convex hull of the points seen from above (monotone chain); empty when
// the points do not span an area.
std::vector<Point2> hullFromAbove(std::vector<Point2> pts) {
  // The chain needs the points ordered by x, with ties settled by z.
  std::sort(pts.begin(), pts.end(), [](Point2 a, Point2 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  if (pts.size() < 3) return {};
  std::vector<Point2> hull(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // Walks back for the other side of the hull. `lower` keeps this pass from removing points of the
  // finished first side.
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The way back ends on the starting point, so the last entry is a duplicate. The four corners of
  // a square give k = 5 and keep 4; points in a line keep only 2 and yield no outline.
  hull.resize(k - 1);
  if (hull.size() < 3) return {};
  return hull;
}

class Collector {
 public:
  explicit Collector(NavGeometry& out) : out_(out) {}

  // Corners are not shared between calls, and the returned index counts across all sources in the
  // output.
  int vertex(Vec3 p) {
    out_.vertices.insert(out_.vertices.end(), {p.x, p.y, p.z});
    points_.push_back(p);
    return out_.vertexCount() - 1;
  }
  void triangle(int a, int b, int c, bool walkable) {
    out_.triangles.insert(out_.triangles.end(), {a, b, c});
    out_.walkable.push_back(walkable ? 1 : 0);
  }
  // The source's points so far become one obstacle outline.
  void finishSource(bool walkable) {
    if (!walkable && !points_.empty()) {
      std::vector<Point2> flat;
      NavObstacle obstacle;
      obstacle.minY = obstacle.maxY = points_.front().y;
      for (Vec3 p : points_) {
        flat.push_back({p.x, p.z});
        obstacle.minY = std::min(obstacle.minY, p.y);
        obstacle.maxY = std::max(obstacle.maxY, p.y);
      }
      // The outline is flat, with y written as 0; the height is in minY and maxY.
      for (Point2 p : hullFromAbove(std::move(flat))) obstacle.outline.insert(obstacle.outline.end(), {p.x, 0, p.z});
      if (!obstacle.outline.empty()) out_.obstacles.push_back(std::move(obstacle));
    }
    // Needed for walkable sources too, or their points would end up in the next obstacle's
    // outline.
    points_.clear();
  }

 private:
  NavGeometry& out_;
  std::vector<Vec3> points_;
};

Vec3 triangleNormal(Vec3 a, Vec3 b, Vec3 c) { return cross(b - a, c - a); }

// The twelve triangles of a box, each facing out of it.
void addBox(Collector& collect, const Mat4& toWorld, Vec3 center, Vec3 size, bool walkable) {
  std::array<int, 8> corner{};
  std::array<Vec3, 8> world{};
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
    Vec3 local = center + scale(size * 0.5f, {i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    world[size_t(i)] = toWorld.transformPoint(local);
    corner[size_t(i)] = collect.vertex(world[size_t(i)]);
  }
  Vec3 middle = toWorld.transformPoint(center);
  for (int axis = 0; axis < 3; ++axis) {
    // u and v are the bits of the two other axes. For axis 0 they are 2 and 4, so the face at side
    // 0 has the ring 0, 2, 6, 4.
    int u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3);
    for (int side : {0, 1 << axis}) {
      // The face's corners in order around it.
      std::array<int, 4> ring{side, side | u, side | u | v, side | v};
      Vec3 faceMiddle = (world[size_t(ring[0])] + world[size_t(ring[2])]) * 0.5f;
      Vec3 n = triangleNormal(world[size_t(ring[0])], world[size_t(ring[1])], world[size_t(ring[2])]);
      // A normal pointing towards the box's middle means the ring runs the wrong way round.
      // Swapping two opposite corners reverses it, which also covers transforms that mirror the
      // box.
      if (dot(n, faceMiddle - middle) < 0) std::swap(ring[1], ring[3]);
      collect.triangle(corner[size_t(ring[0])], corner[size_t(ring[1])], corner[size_t(ring[2])], walkable);
      collect.triangle(corner[size_t(ring[0])], corner[size_t(ring[2])], corner[size_t(ring[3])], walkable);
    }
  }
}

}  // namespace

// Works on the gathered world-space data, so moving an object counts as a change even when its
// source's own fields stay the same.
uint64_t NavGeometry::fingerprint() const {
  NavHash h;
  h.add(vertices.data(), vertices.size() * sizeof(float));
  h.add(triangles.data(), triangles.size() * sizeof(int));
  h.add(walkable.data(), walkable.size());
  for (const NavObstacle& o : obstacles) {
    h.add(o.outline.data(), o.outline.size() * sizeof(float));
    h.addValue(o.minY);
    h.addValue(o.maxY);
  }
  return h.value();
}

NavGeometry gatherNavGeometry(const World& world, Log& log) {
  NavGeometry out;
  Collector collect(out);
  for (SceneObject* obj : world.allObjects(false)) {
    for (NavMeshSource* source : obj->getComponents<NavMeshSource>()) {
      if (!source->enabled()) continue;
      Mat4 toWorld = obj->transform().localToWorldMatrix();
      if (source->triangles.empty()) {
        addBox(collect, toWorld, source->center, source->size, source->walkable);
      } else if (source->triangles.size() % 3 != 0) {
        log.write(LogLevel::Error, source->Component::describe() + ": triangles has " +
                                       std::to_string(source->triangles.size()) +
                                       " points, not a multiple of 3; left out of the navigation mesh");
        // Skipping finishSource is fine here, as no point of this source has been collected yet.
        continue;
      } else {
        for (size_t i = 0; i < source->triangles.size(); i += 3) {
          int a = collect.vertex(toWorld.transformPoint(source->triangles[i]));
          int b = collect.vertex(toWorld.transformPoint(source->triangles[i + 1]));
          int c = collect.vertex(toWorld.transformPoint(source->triangles[i + 2]));
          collect.triangle(a, b, c, source->walkable);
        }
      }
      collect.finishSource(source->walkable);
    }
  }
  return out;
}

}  // namespace sea
