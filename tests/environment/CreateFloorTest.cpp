// The generated sea floor: the grid of bent tiles, the pits with their
// water and walls, and the tile that made it all going away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "environment/CreateFloor.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Lets one template tile generate a whole floor, then checks the layout, the bending, the pits and
// the walls around them. FloorScene does all the work in its constructor: it sets up the holder,
// tile and water template and runs a single frame, so a test only inspects the result. Generated
// objects are told apart by name, and by then the template tile is destroyed. This helper hands
// out the shared flat plane that serves as the tile's mesh and as the yardstick for bent copies,
// so it must itself stay flat.
MeshPtr planeMesh() {
  std::string why;
  MeshPtr m = Meshes::find("primitive:plane", why);  // 10 × 10 units: sizeX = sizeZ = 10
  EXPECT_TRUE(m) << why;
  return m;
}

// A floor tile below a "Floor" holder, with a water template beside it.
struct FloorScene {
  // duplicates gives columns in x and rows in y. Every field of the script has to be set before
  // the run at the end, because the floor is built on that frame.
  FloorScene(Vec2 duplicates, std::vector<Vec2> pits) {
    floor = &engine->world().create("Floor");
    SceneObject& pool = engine->world().create("Pool");
    tile = &engine->world().create("Tile", floor);
    tile->transform().setPosition({300, 7, -40});  // ignored: the grid lies about the origin
    tile->addComponent<MeshFilter>().sharedMesh = planeMesh();
    tile->addComponent<MeshRenderer>();
    tile->addComponent<MeshCollider>();
    CreateFloor& make = tile->addComponent<CreateFloor>();
    make.duplicates = duplicates;
    make.water = std::move(pits);
    make.waterTemplate = &pool.transform();
    // Taken while the tile still exists. Afterwards the token is the way to ask about it, as the
    // pointer must not be followed once the tile is destroyed.
    alive = tile->lifeToken();
    engine.runFor(1.0 / 60);
  }
  // Looks at direct children only and keeps their order, which expectWalls() relies on.
  std::vector<SceneObject*> made(const std::string& name) const {
    std::vector<SceneObject*> out;
    for (size_t i = 0; i < floor->childCount(); ++i)
      if (floor->child(i)->name() == name) out.push_back(floor->child(i));
    return out;
  }
  std::vector<SceneObject*> tiles() const { return made("Tile(Clone)"); }
  // A wall is a copy of a copied tile, so its name carries the suffix twice and an exact match
  // keeps it out of tiles().
  std::vector<SceneObject*> walls() const { return made("Tile(Clone)(Clone)"); }
  std::vector<SceneObject*> pools() const { return made("Pool(Clone)"); }
  SceneObject* tileAt(Vec3 p) const {
    for (SceneObject* t : tiles())
      if (distance(t->transform().position(), p) < 1e-4f) return t;
    return nullptr;
  }

  testing::TestEngine engine;
  SceneObject* floor = nullptr;
  SceneObject* tile = nullptr;
  LifeToken alive;
};

TEST(CreateFloor, LaysTheDefaultGridAboutTheOriginAndDestroysTheTile) {
  FloorScene scene({5, 10}, {});
  EXPECT_TRUE(scene.alive.expired()) << "the tile that carried the script is gone";
  ASSERT_EQ(scene.floor->childCount(), 50u);
  ASSERT_EQ(scene.tiles().size(), 50u);
  // The grid starts at minus half its width: -5 × 10 / 2 = -25 in x and -10 × 10 / 2 = -50 in z.
  // The last tile, column 4 of row 9, is at -25 + 40 = 15 and -50 + 90 = 40.
  EXPECT_EQ(scene.floor->child(0)->transform().position(), (Vec3{-25, 0, -50}));
  EXPECT_EQ(scene.floor->child(1)->transform().position(), (Vec3{-15, 0, -50})) << "columns inside rows";
  EXPECT_EQ(scene.floor->child(5)->transform().position(), (Vec3{-25, 0, -40}));
  EXPECT_EQ(scene.floor->child(49)->transform().position(), (Vec3{15, 0, 40}));
  for (SceneObject* t : scene.tiles()) {
    EXPECT_EQ(t->getComponent<CreateFloor>(), nullptr) << "copies never make a floor of their own";
    EXPECT_EQ(t->transform().rotation(), Quat::identity());
  }
}

TEST(CreateFloor, BendsTheFloorByItsCosineWavesInWorldSpace) {
  FloorScene scene({5, 10}, {});
  struct Sample {
    float x, z, height;  // worked out by hand from the five waves
  };
  // The second and third points are opposite outer corners of the floor. The other two lie on the
  // edge between neighbouring columns, so both tiles there must give the same height or the floor
  // would show a gap.
  const Sample samples[] = {{0, 0, 0.5f}, {-30, -55, -0.149363f}, {20, 45, 0.076245f}, {10, 20, 0.404244f}};
  for (const Sample& s : samples) {
    SCOPED_TRACE(::testing::Message() << "at " << s.x << ", " << s.z);
    int seen = 0;
    for (SceneObject* t : scene.tiles()) {
      const Mat4 toWorld = t->transform().localToWorldMatrix();
      for (Vec3 v : t->getComponent<MeshFilter>()->sharedMesh->vertices()) {
        Vec3 p = toWorld.transformPoint(v);
        if (std::abs(p.x - s.x) > 1e-3f || std::abs(p.z - s.z) > 1e-3f) continue;
        EXPECT_NEAR(p.y, s.height, 1e-5f);
        ++seen;
      }
    }
    // Without this, a point that matched no vertex would pass unchecked.
    EXPECT_GE(seen, 1);
  }
  EXPECT_EQ(planeMesh()->bounds().size().y, 0) << "the shared tile mesh stays flat";
}

TEST(CreateFloor, EveryCopyIsBentAndItsColliderGetsTheBentMesh) {
  FloorScene scene({3, 3}, {{1, 1}});
  const MeshPtr flat = planeMesh();
  std::vector<SceneObject*> bent = scene.tiles();
  for (SceneObject* w : scene.walls()) bent.push_back(w);
  // Nine tiles, one of them sunk, and the four walls of the middle pit.
  ASSERT_EQ(bent.size(), 13u);
  for (SceneObject* o : bent) {
    SCOPED_TRACE(o->name());
    const MeshPtr mesh = o->getComponent<MeshFilter>()->sharedMesh;
    ASSERT_NE(mesh, flat);
    const Mat4 toWorld = o->transform().localToWorldMatrix();
    for (size_t k = 0; k < mesh->vertexCount(); ++k) {
      // Compared in world space because walls are turned on their side: bending may change only a
      // vertex's world height, not its world x or z.
      Vec3 was = toWorld.transformPoint(flat->vertices()[k]);
      Vec3 now = toWorld.transformPoint(mesh->vertices()[k]);
      EXPECT_LT(distance(now, {was.x, CreateFloor::bentHeight(was), was.z}), 1e-4f);
    }
    // The collider holds its own vertices and indices, so it has to be given the bent shape as
    // well as the filter.
    EXPECT_EQ(o->getComponent<MeshCollider>()->vertices, mesh->vertices());
    EXPECT_EQ(o->getComponent<MeshCollider>()->indices, mesh->triangles());
  }
}

// The direction a wall faces (its turned up axis), by where it stands.
struct Wall {
  Vec3 position;
  Vec3 facing;
};

// Walls are compared by index, so the expected list must follow the order in which they are made.
// The size check returns early, which keeps the loop from indexing past a shorter list.
void expectWalls(const FloorScene& scene, std::vector<Wall> expected) {
  std::vector<SceneObject*> walls = scene.walls();
  ASSERT_EQ(walls.size(), expected.size());
  for (size_t i = 0; i < walls.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "wall " << i);
    EXPECT_LT(distance(walls[i]->transform().position(), expected[i].position), 1e-4f);
    EXPECT_LT(distance(walls[i]->transform().up(), expected[i].facing), 1e-4f);
  }
}

TEST(CreateFloor, APitInTheMiddleSinksOneTileWithWaterAndFourWalls) {
  FloorScene scene({3, 3}, {{1, 1}});
  // Cell (1, 1) of a 3 × 3 grid of 10-unit tiles lies at (-5, 0, -5).
  ASSERT_EQ(scene.tiles().size(), 9u);
  ASSERT_NE(scene.tileAt({-5, -10, -5}), nullptr) << "the pit's floor is one tile down";
  EXPECT_EQ(scene.tileAt({-5, 0, -5}), nullptr);
  ASSERT_EQ(scene.pools().size(), 1u);
  EXPECT_EQ(scene.pools()[0]->transform().position(), (Vec3{-5, 0, -5})) << "the water stays at the grid's level";
  // Each wall stands on an edge of the pit, 5 from its centre and halfway down, and faces inwards.
  // The order is +z, -z, -x, +x.
  expectWalls(scene, {{{-5, -5, 0}, {0, 0, -1}},
                      {{-5, -5, -10}, {0, 0, 1}},
                      {{-10, -5, -5}, {1, 0, 0}},
                      {{0, -5, -5}, {-1, 0, 0}}});
}

TEST(CreateFloor, WallsOnlyFaceNeighboursThatAreFloorInsideTheGrid) {
  struct Case {
    const char* what;
    std::vector<Vec2> pits;
    size_t walls;
  };
  // A pit gets a wall for each of its four neighbours that is inside the grid and not a pit. Side
  // by side, (0, 1) has two and (1, 1) has three, giving 5. In a whole row each pit keeps only its
  // two z neighbours, giving 6. {2.7, 2.2} falls in cell (2, 2), already a pit, so the corner
  // still has 2.
  const Case cases[] = {
      {"a corner pit", {{0, 0}}, 2},
      {"two pits side by side", {{0, 1}, {1, 1}}, 5},
      {"a whole row of pits", {{0, 1}, {1, 1}, {2, 1}}, 6},
      {"a pit named twice", {{2, 2}, {2.7f, 2.2f}}, 2},
      {"pits outside the grid", {{3, 0}, {-1, 1}, {1, 7}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FloorScene scene({3, 3}, c.pits);
    EXPECT_EQ(scene.walls().size(), c.walls);
    // A pit lowers its tile instead of removing it, so the count stays at nine.
    EXPECT_EQ(scene.tiles().size(), 9u);
  }
}

TEST(CreateFloor, TwoPitsSideBySideShareNoWall) {
  FloorScene scene({3, 3}, {{0, 1}, {1, 1}});
  EXPECT_EQ(scene.pools().size(), 2u);
  // The pits lie at x = -15 and -5, so their common edge is x = -10. The walls on their z sides
  // stand at x = -15 and -5 and cannot be mistaken for it.
  for (SceneObject* w : scene.walls()) EXPECT_NE(w->transform().position().x, -10) << "no wall between the pits";
}

TEST(CreateFloor, AnEmptyGridBuildsNothingAndStillDestroysTheTile) {
  // {-1, -1} matters because its product is positive: looking at the number of cells alone would
  // not show it as empty.
  for (Vec2 size : {Vec2{0, 4}, Vec2{4, 0}, Vec2{-2, 3}, Vec2{-1, -1}}) {
    SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
    FloorScene scene(size, {{0, 0}});
    EXPECT_EQ(scene.floor->childCount(), 0u);
    EXPECT_TRUE(scene.alive.expired());
  }
}

}  // namespace
}  // namespace sea
