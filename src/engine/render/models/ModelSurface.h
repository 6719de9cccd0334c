// The surface of one part of a described model, in the part's own space,
// before it is placed: vertices, and triangles wound so that
// cross(b − a, c − a) points out of the shape. The model builder places,
// colours and lights it.
#pragma once

#include <vector>

#include "engine/render/models/ModelDescription.h"

namespace sea {

struct ModelSurface {
  struct Triangle {
    int a, b, c;
    int subMesh = -1;  // -1: the part's
  };
  std::vector<Vec3> positions;
  std::vector<Color> colors;  // per vertex; alpha below 0 takes the part's colour
  std::vector<Triangle> triangles;
  bool faceted = false;  // every face shows its own normal, whatever the part says

  static constexpr Color kPartColor{1, 1, 1, -1};

  int vertex(Vec3 p, Color c = kPartColor) {
    positions.push_back(p);
    colors.push_back(c);
    return int(positions.size()) - 1;
  }
  // A triangle turned to face along `outward`.
  void triangleFacing(int a, int b, int c, Vec3 outward, int subMesh = -1);
  // A triangle as given; windOutward() turns them all together afterwards.
  void triangle(int a, int b, int c, int subMesh = -1) { triangles.push_back({a, b, c, subMesh}); }
  // Turns every triangle from `first` on if, together, they face inwards
  // (their signed volume about the middle of their vertices is negative).
  void windOutward(size_t first = 0);
};

// A flat fan over a ring of vertices (its own middle vertex), facing along `outward`.
void capRing(ModelSurface& s, const std::vector<int>& ring, Vec3 outward);

ModelSurface boxSurface(const BoxShape& s);
ModelSurface ballSurface(const BallShape& s);
ModelSurface tubeSurface(const TubeShape& s);
ModelSurface latheSurface(const LatheShape& s);
ModelSurface ribbonSurface(const RibbonShape& s);
ModelSurface loftSurface(const LoftShape& s);
ModelSurface extrudeSurface(const ExtrudeShape& s);
ModelSurface terrainSurface(const TerrainShape& s);

}  // namespace sea
