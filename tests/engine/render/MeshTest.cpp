// Meshes: edits read back through a filter's own copy, triangles removed
// from one sub-mesh, bad edits refused whole, and the engine's shapes and
// models built closed, outward-facing and distinct; a rewrite put off until
// the mesh is read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/core/scene/SceneManager.h"
#include "engine/math/MathExpect.h"
#include "platform/render.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Checks mesh data from single edits up to whole models. Meshes::find hands out meshes that all
// users share, so the tests that edit one first take a copy, through copy() or a filter's mesh(),
// and then look the shared one up again to see that it is unchanged. Edits are checked as a whole
// before they take effect, and a rewrite can be put off until something reads or changes the mesh.
// The built shapes are tested by walking their index lists three at a time, with small helpers for
// a triangle's normal and middle.
MeshPtr shared(const char* name) {
  std::string why;
  MeshPtr m = Meshes::find(name, why);
  EXPECT_TRUE(m) << why;
  return m;
}

// The index i is that of the triangle's first corner in t, so callers step by three. The result is
// not normalized: its length is twice the area, and swapping two corners flips its direction.
Vec3 faceNormal(const Mesh& m, const std::vector<int>& t, size_t i) {
  Vec3 a = m.vertices()[size_t(t[i])], b = m.vertices()[size_t(t[i + 1])], c = m.vertices()[size_t(t[i + 2])];
  return cross(b - a, c - a);
}

Vec3 centroid(const Mesh& m, const std::vector<int>& t, size_t i) {
  return (m.vertices()[size_t(t[i])] + m.vertices()[size_t(t[i + 1])] + m.vertices()[size_t(t[i + 2])]) / 3.0f;
}

class MeshData : public ::testing::Test {
 protected:
  // Runs on the game's own content folder, so the models described there are among the meshes
  // tested.
  testing::TestEngine engine{SEA_CONTENT_DIR};
};

TEST_F(MeshData, AnEditThroughTheFilterReadsBackAndLeavesTheSharedMeshAlone) {
  SceneObject& floor = createObject("Floor");
  auto& filter = floor.addComponent<MeshFilter>();
  filter.sharedMesh = shared("primitive:plane");

  // Asking for mesh() puts a copy into the filter, and sharedMesh then points at that copy, which
  // is why the edit can be read back through it below.
  Mesh& own = filter.mesh();
  EXPECT_TRUE(filter.ownsMesh());
  EXPECT_EQ(own.name, "primitive:plane Instance");
  EXPECT_EQ(&filter.mesh(), &own) << "the copy is made once";
  // A copy of the list; changing it does nothing to the mesh until setVertices.
  std::vector<Vec3> raised = own.vertices();
  for (Vec3& v : raised) v.y += 0.5f * v.x;
  own.setVertices(raised);
  // Normals and bounds are worked out on request, after the new vertices are in place.
  own.recalculateNormals();
  own.recalculateBounds();

  const Mesh& readBack = *filter.sharedMesh;
  EXPECT_EQ(readBack.vertices(), raised);
  // The plane is 10 wide along x and rises 0.5 for each unit, so its height becomes 5.
  EXPECT_NEAR(readBack.bounds().size().y, 5.0f, 1e-5f);
  // A surface rising 0.5 per unit of x has a normal leaning back against x: (-0.5, 1, 0) before
  // normalizing.
  Vec3 tilted = Vec3{-0.5f, 1, 0}.normalized();
  for (Vec3 n : readBack.normals()) EXPECT_NEAR(dot(n, tilted), 1.0f, 1e-5f);

  for (Vec3 v : shared("primitive:plane")->vertices()) EXPECT_EQ(v.y, 0.0f);
}

TEST_F(MeshData, TrianglesRemovedFromOneSubMeshKeepTheRestInOrder) {
  MeshPtr boat = shared("procedural:boat2")->copy();
  ASSERT_EQ(boat->subMeshCount(), 2);
  // Both lists are copies, so they still hold the old triangles after the edit.
  const std::vector<int> hull = boat->triangles(0);
  const std::vector<int> upper = boat->triangles(1);

  std::vector<int> kept;  // the cabin goes, the deck stays
  // Goes by whole triangles and keeps those whose middle lies below y = 1, in their old order.
  for (size_t i = 0; i < upper.size(); i += 3)
    if (centroid(*boat, upper, i).y < 1.0f) kept.insert(kept.end(), upper.begin() + long(i), upper.begin() + long(i) + 3);
  // The split must remove some triangles and keep some, or the checks below would prove nothing.
  ASSERT_LT(kept.size(), upper.size());
  ASSERT_FALSE(kept.empty());
  boat->setTriangles(kept, 1);

  EXPECT_EQ(boat->triangles(1), kept);
  EXPECT_EQ(boat->triangles(0), hull);
  std::vector<int> all = hull;
  all.insert(all.end(), kept.begin(), kept.end());
  // Without an index, triangles() joins the sub-meshes in order: 0, then 1.
  EXPECT_EQ(boat->triangles(), all);
  EXPECT_EQ(shared("procedural:boat2")->triangles(1), upper);
}

TEST_F(MeshData, ABadEditIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(Mesh&)> edit;
  };
  const Case cases[] = {
      {"indices not in threes", [](Mesh& m) { m.setTriangles({0, 1}); }},
      {"index past the vertices", [](Mesh& m) { m.setTriangles({0, 1, 4}, 0); }},
      {"negative index", [](Mesh& m) { m.setTriangles({0, -1, 2}); }},
      {"negative sub-mesh", [](Mesh& m) { m.setTriangles({0, 1, 2}, -1); }},
      {"fewer vertices than the triangles use", [](Mesh& m) { m.setVertices({{0, 0, 0}, {1, 0, 0}}); }},
      {"normals of the wrong count", [](Mesh& m) { m.setNormals({{0, 1, 0}}); }},
      {"colours of the wrong count", [](Mesh& m) { m.setColors({{1, 1, 1, 1}}); }},
  };
  for (const Case& c : cases) {
    // A new quad for each row. It has four vertices, so index 4 is the first one out of range, and
    // its triangles use index 3, so cutting it to two vertices must be refused.
    Mesh m("quad");
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m.setTriangles({0, 1, 2, 0, 2, 3});
    const uint64_t version = m.version();
    EXPECT_THROW(c.edit(m), std::invalid_argument) << c.what;
    // The version tells drawing that there is something to upload, so a refused edit must not move
    // it.
    EXPECT_EQ(m.version(), version) << c.what;
    EXPECT_EQ(m.vertexCount(), 4u) << c.what;
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3})) << c.what;
    EXPECT_TRUE(m.normals().empty()) << c.what;
  }
}

TEST_F(MeshData, NewVerticesOfAnotherCountDropTheOtherStreams) {
  Mesh m("strip");
  m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  m.setUv({{0, 0}, {0, 1}, {1, 1}});
  m.setVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}});
  EXPECT_EQ(m.uv().size(), 3u) << "same count: texture coordinates stay";
  // Texture coordinates go one to a vertex. With four vertices the old three no longer match, so
  // they are dropped rather than left short.
  m.setVertices({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}});
  EXPECT_TRUE(m.uv().empty());
}

TEST_F(MeshData, APutOffRewriteRunsOnceBeforeTheNextReadOrChangeAndOnlyTheLastCounts) {
  Mesh m("strip");
  m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  m.setTriangles({0, 2, 1});
  uint64_t before = m.version();
  int runs = 0;
  // Makes a rewrite that lifts the triangle to height y and counts its run. The height is held by
  // value, so each rewrite keeps its own, while all share one counter.
  auto lift = [&runs](float y) {
    return [&runs, y](Mesh& mesh) {
      ++runs;
      mesh.setVertices({{0, y, 0}, {1, y, 0}, {0, y, 1}});
      mesh.recalculateBounds();
    };
  };
  m.deferRewrite(lift(1));
  m.deferRewrite(lift(2));  // the first never runs
  EXPECT_EQ(runs, 0);
  // Reading the bounds is what sets off the rewrite. The rewrite calls setVertices and
  // recalculateBounds on the same mesh, and those calls must not start it again.
  EXPECT_EQ(m.bounds().center.y, 2);
  EXPECT_GT(m.version(), before);  // drawing sees a change to upload
  EXPECT_EQ(m.vertices()[1].y, 2);
  EXPECT_EQ(runs, 1);

  m.deferRewrite(lift(3));
  m.setUv({{0, 0}, {1, 0}, {0, 1}});  // a change lands on the rewritten mesh
  EXPECT_EQ(m.vertices()[0].y, 3);
  EXPECT_EQ(m.uv().size(), 3u);
  m.deferRewrite(lift(4));
  // Copying counts as a read, so the copy already has the new height.
  MeshPtr copy = m.copy();
  EXPECT_EQ(copy->vertices()[0].y, 4);
  // The rewrites to 2, 3 and 4 ran; the one to 1 was replaced before anything read the mesh.
  EXPECT_EQ(runs, 3);

  m.deferRewrite(lift(5));
  m.clear();  // drops what was put off
  EXPECT_EQ(m.vertexCount(), 0u);
  EXPECT_EQ(runs, 3);
}

TEST_F(MeshData, EveryShapeAndModelIsSoundAndFacesOutwards) {
  struct Case {
    const char* name;
    Vec3 center;  // faces point away from here (round shapes only)
    bool round;
    int subMeshes;
  };
  // The basic shapes, and the game's models with the sub-meshes scenes paint.
  const Case cases[] = {
      {"primitive:box", {}, true, 1},          {"primitive:sphere", {}, true, 1},
      {"primitive:capsule", {}, true, 1},      {"primitive:cylinder", {}, true, 1},
      {"primitive:plane", {}, false, 1},       {"primitive:quad", {}, false, 1},
      {"procedural:boat1", {}, false, 2},      {"procedural:boat2", {}, false, 2},
      {"procedural:boat3", {}, false, 2},      {"procedural:boat4", {}, false, 2},
      {"procedural:island", {}, false, 2},
  };
  for (const Case& c : cases) {
    MeshPtr m = shared(c.name);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->subMeshCount(), c.subMeshes) << c.name;
    // The outward test needs a centre that every face looks away from, which the flat shapes and
    // the models do not offer.
    if (!c.round) continue;
    std::vector<int> all = m->triangles();
    for (size_t i = 0; i < all.size(); i += 3) {
      Vec3 n = faceNormal(*m, all, i);
      if (n.lengthSquared() < 1e-12f) continue;  // the poles' slivers
      // A face looks outwards when its normal points the same way as the line from the centre to
      // its middle. Corners listed in the wrong order would make this negative.
      EXPECT_GT(dot(n, centroid(*m, all, i) - c.center), 0) << c.name << " triangle " << i / 3;
    }
  }
  // Every mesh the engine knows, the described models among them.
  std::vector<std::string> names = Meshes::names();
  // Guards the loop below, which would pass without checking anything if the list were empty.
  EXPECT_GT(names.size(), 30u);
  for (const std::string& name : names) {
    MeshPtr m = shared(name.c_str());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, name);
    EXPECT_EQ(m->normals().size(), m->vertexCount()) << name;
    EXPECT_EQ(m->colors().size(), m->vertexCount()) << name;
    EXPECT_GT(m->bounds().size().lengthSquared(), 0) << name;
    std::vector<int> all = m->triangles();
    ASSERT_FALSE(all.empty()) << name;
    // A negative index turns into a huge number as size_t, so this one comparison catches both
    // ends of the range.
    for (int i : all) ASSERT_LT(size_t(i), m->vertexCount()) << name;
  }
  EXPECT_TRUE(test::vecNear(shared("primitive:box")->bounds().size(), Vec3::one()));
  EXPECT_TRUE(test::vecNear(shared("primitive:sphere")->bounds().size(), Vec3::one()));
  EXPECT_TRUE(test::vecNear(shared("primitive:capsule")->bounds().size(), {1, 2, 1}));
  EXPECT_TRUE(test::vecNear(shared("primitive:cylinder")->bounds().size(), {1, 2, 1}));
  EXPECT_TRUE(test::vecNear(shared("primitive:plane")->bounds().size(), {10, 0, 10}));
  for (Vec3 n : shared("primitive:quad")->normals()) EXPECT_EQ(n, Vec3::back());
}

TEST_F(MeshData, TheFourBoatsDiffer) {
  // Rounding to tenths means that boats differing by a hair count as the same, and the set then
  // holds fewer than four.
  std::set<std::pair<int, int>> sizes;  // length and height, in tenths
  std::set<int> cabinTops;
  for (const char* name : {"procedural:boat1", "procedural:boat2", "procedural:boat3", "procedural:boat4"}) {
    MeshPtr m = shared(name);
    Vec3 size = m->bounds().size();
    sizes.insert({int(std::lround(size.z * 10)), int(std::lround(size.y * 10))});
    float top = -1;
    // Goes through the indices of sub-mesh 1, because the vertex list is common to both sub-meshes
    // and would bring in the hull.
    for (int i : m->triangles(1)) top = std::max(top, m->vertices()[size_t(i)].y);
    cabinTops.insert(int(std::lround(top * 10)));
    EXPECT_GT(size.z, 2 * size.x) << name << " is longer than wide";
  }
  EXPECT_EQ(sizes.size(), 4u);
  EXPECT_EQ(cabinTops.size(), 4u);
}

TEST(MeshScenes, ASceneNamesItsMeshesAndAnUnknownOneRefusesTheFile) {
  testing::TestEngine withScenes(testing::fixture("render"));
  ASSERT_TRUE(withScenes->scenes().loadNow("boats"));
  auto* one = &testing::findOrFail<MeshFilter>("/Boat1");
  auto* two = &testing::findOrFail<MeshFilter>("/Boat2");
  EXPECT_EQ(one->sharedMesh->name, "procedural:boat1");
  // Compares pointers, not contents.
  EXPECT_EQ(one->sharedMesh, two->sharedMesh) << "one shared mesh";
  auto* renderer = &testing::findOrFail<MeshRenderer>("/Boat1");
  EXPECT_FALSE(renderer->castShadows);
  Bounds moved = testing::findOrFail<MeshRenderer>("/Boat2").bounds();
  // Both renderers use the same mesh, so the 10 units between their bounds come from where the
  // objects stand: bounds() is in world space.
  EXPECT_NEAR(moved.center.x - renderer->bounds().center.x, 10, 1e-4f);

  std::string error;
  EXPECT_FALSE(withScenes->scenes().loadNow("brokenMesh", &error));
  EXPECT_NE(error.find("/objects/0/components/0/fields/mesh"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown mesh 'procedural:submarine'"), std::string::npos) << error;
  EXPECT_EQ(activeScene().name, "boats");
}

}  // namespace
}  // namespace sea
