// The generated sea floor.
#include "environment/CreateFloor.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"
#include "platform/render.h"

namespace sea {

namespace {
// A wall of a pit: the neighbour it faces away from, the turn that stands
// the flat tile up facing into the pit, and where it goes in units of half a tile.
struct WallSpec {
  int dColumn, dRow;
  Vec3 euler;
  Vec3 halfTileOffset;
};
constexpr WallSpec kWalls[] = {
    {0, 1, {-90, 0, 0}, {0, 1, 1}},
    {0, -1, {90, 0, 0}, {0, 1, -1}},
    {-1, 0, {90, 90, 0}, {-1, 1, 0}},
    {1, 0, {90, -90, 0}, {1, 1, 0}},
};
}  // namespace

// Waves are taken from world x and z, so points at the same place on two neighbouring tiles get
// the same lift. At x = z = 0 every cosine is 1 and the lift is 0.2 + 0.2 + 0.3 + 0.3 - 0.5 = 0.5.
float CreateFloor::bentHeight(Vec3 p) {
  return p.y + 0.2f * std::cos(0.04f * p.x) + 0.2f * std::cos(0.02f * p.x) + 0.3f * std::cos(0.02f * p.z) +
         0.3f * std::cos(0.03f * p.z) - 0.5f * std::cos(0.001f * p.z);
}

// Call it once the object is turned and placed, since the bend depends on world positions.
// Normals, bounds and the collider's mesh all derive from the vertices and are renewed with them.
void CreateFloor::DisplaceVertices(SceneObject& plane) {
  auto* filter = plane.getComponent<MeshFilter>();
  if (!filter) return;
  Mesh& mesh = filter->mesh();
  const Mat4 toWorld = plane.transform().localToWorldMatrix();
  const Mat4 toLocal = plane.transform().worldToLocalMatrix();
  std::vector<Vec3> vertices = mesh.vertices();
  for (Vec3& v : vertices) {
    const Vec3 p = toWorld.transformPoint(v);
    v = toLocal.transformPoint({p.x, bentHeight(p), p.z});
  }
  mesh.setVertices(std::move(vertices));
  mesh.recalculateNormals();
  mesh.recalculateBounds();
  if (auto* collider = plane.getComponent<MeshCollider>()) collider->setMesh(mesh.vertices(), mesh.triangles());
}

// Cells outside the grid count as no pit, so callers may ask about any neighbour.
bool CreateFloor::isPit(int column, int row) const {
  return column >= 0 && row >= 0 && size_t(column) < hasWater.size() && size_t(row) < hasWater[size_t(column)].size() &&
         hasWater[size_t(column)][size_t(row)];
}

void CreateFloor::onStart() {
  SceneObject& tile = object();
  auto* filter = tile.getComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) throw MissingReference("the floor tile has no mesh");
  const Vec3 tileSize = filter->sharedMesh->bounds().size();
  const float sizeX = tileSize.x, sizeZ = tileSize.z;
  Transform* parent = tile.transform().parent();

  const int columns = std::max(0, int(duplicates.x)), rows = std::max(0, int(duplicates.y));
  // Every pit is marked before the first tile is placed, because buildWalls asks about neighbours
  // the loops have not reached yet.
  hasWater.assign(size_t(columns), std::vector<bool>(size_t(rows), false));
  for (Vec2 cell : water) {
    const int i = int(cell.x), j = int(cell.y);
    if (i >= 0 && i < columns && j >= 0 && j < rows) hasWater[size_t(i)][size_t(j)] = true;
  }

  for (int j = 0; float(j) < duplicates.y; ++j)
    for (int i = 0; float(i) < duplicates.x; ++i) {
      // Centres the grid on the origin: 4 columns of size 10 start at x -20, -10, 0 and 10.
      const Vec3 at{sizeX * float(i) - sizeX * duplicates.x * 0.5f, 0,
                    sizeZ * float(j) - sizeZ * duplicates.y * 0.5f};
      SceneObject& copy = instantiate(tile, at, Quat::identity());
      // The copy carries this component too; left on, it would generate a floor of its own.
      if (auto* generator = copy.getComponent<CreateFloor>()) destroy(*generator);
      copy.transform().setParent(parent);
      if (isPit(i, j)) {
        // The pool is placed before the tile is lowered, so it stays at floor level while the tile
        // becomes the pit's bottom.
        SceneObject& pool =
            instantiate(waterTemplate->object(), copy.transform().position(), copy.transform().rotation());
        pool.transform().setParent(parent);
        copy.transform().setPosition(copy.transform().position() - Vec3{0, sizeX, 0});
        buildWalls(copy, i, j, sizeX, parent);
      }
      // Comes after buildWalls, which copies this tile and needs it still flat.
      DisplaceVertices(copy);
    }
  destroy(tile);
}

// With sizeX 10 the bottom lies at y -10. The wall towards the next column moves by (5, 5, 0), so
// a tile centred on its origin stands from -10 up to 0.
void CreateFloor::buildWalls(const SceneObject& pit, int column, int row, float sizeX, Transform* parent) {
  const float h = sizeX * 0.5f;
  for (const WallSpec& wall : kWalls) {
    const int i = column + wall.dColumn, j = row + wall.dRow;
    // No wall at the grid's outer edge, nor between two neighbouring pits, which join into one.
    if (i < 0 || j < 0 || float(i) >= duplicates.x || float(j) >= duplicates.y || isPit(i, j)) continue;
    SceneObject& side = instantiate(pit, pit.transform().position(), pit.transform().rotation());
    side.transform().rotate(wall.euler, Space::Self);
    side.transform().setPosition(side.transform().position() + wall.halfTileOffset * h);
    // Bent only after turning and moving, so the wall's top edge gets the same lift as the floor
    // beside it.
    DisplaceVertices(side);
    side.transform().setParent(parent);
  }
}

// hasWater is left out, as onStart rebuilds it from `water`.
void CreateFloor::describe(TypeInfo<CreateFloor>& t) {
  t.field("duplicates", &CreateFloor::duplicates);
  t.field("water", &CreateFloor::water);
  t.field("waterTemplate", &CreateFloor::waterTemplate);
}

SEA_REGISTER(CreateFloor);

}  // namespace sea
