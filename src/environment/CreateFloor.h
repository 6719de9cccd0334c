// On a flat tile: before its first frame, lays copies of the tile out as a
// grid about the world origin, sinks the chosen cells one tile deep as pits
// with a water object and walls, bends every copy by a fixed sum of cosine
// waves in world space, and destroys the tile itself.
#pragma once

#include <vector>

#include "platform/script.h"

namespace sea {

class CreateFloor : public Script {
 public:
  Vec2 duplicates{5, 10};      // columns along world X, rows along world Z
  std::vector<Vec2> water;     // pit cells (column, row)
  std::vector<std::vector<bool>> hasWater;  // [column][row], built at start
  Ref<Transform> waterTemplate;

  // Bends the mesh (its own copy) of `plane` along world Y by the floor's
  // cosine waves, then gives its mesh collider the bent mesh.
  void DisplaceVertices(SceneObject& plane);
  // The bent height of a world point: its Y plus the floor's cosine waves
  // over its X and Z (radians), added in this order.
  static float bentHeight(Vec3 world);

  void onStart() override;

  static void describe(TypeInfo<CreateFloor>& t);

 private:
  bool isPit(int column, int row) const;
  void buildWalls(const SceneObject& pit, int column, int row, float sizeX, Transform* parent);
};

}  // namespace sea
