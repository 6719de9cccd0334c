// The navigation cache in the profile: used when the scene file, the bake
// settings and the geometry are unchanged, baked again when any of them
// changes, and refused (then rewritten) when the file is damaged.
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/Navigation.h"
#include "platform/nav.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

class NavCache : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(testing::fixture("nav") / "scenes" / "arena.json", scene); }

  // Loads the arena from the temporary copy; answers where the path north crosses the wall's line.
  float load() {
    EXPECT_TRUE(engine->scenes().loadFile(scene));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, path));
    for (size_t i = 1; i < path.corners.size(); ++i) {
      Vec3 a = path.corners[i - 1], b = path.corners[i];
      if ((a.z < 0) != (b.z < 0)) return a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
    }
    ADD_FAILURE() << "the path does not cross z = 0";
    return 0;
  }
  const NavBakeReport& report() { return engine->nav().lastBake(); }
  fs::path cacheFile() const { return engine.profile() / "navcache" / "arena.navmesh"; }

  testing::TestEngine engine;
  testing::TempDir content;
  fs::path scene = content.path() / "arena.json";
};

TEST_F(NavCache, ASecondLoadReadsTheCacheAndFindsTheSamePaths) {
  float baked = load();
  EXPECT_FALSE(report().fromCache);
  EXPECT_EQ(report().cacheFile, cacheFile());
  ASSERT_TRUE(fs::exists(cacheFile()));
  EXPECT_GT(report().tiles, 1);

  float cached = load();
  EXPECT_TRUE(report().fromCache);
  EXPECT_EQ(cached, baked);
  EXPECT_TRUE(engine->log().contains("read from"));
}

TEST_F(NavCache, ChangingTheSceneFileOrTheSettingsBakesAgain) {
  EXPECT_GT(load(), 6.0f);  // the gap is at the +x end

  // Move the wall east: now the gap is at the −x end.
  std::string text = readAll(scene);
  replaceOnce(text, "\"position\": [-2, 1, 0]", "\"position\": [2, 1, 0]");
  writeAll(scene, text);
  float narrow = load();
  EXPECT_LT(narrow, -6.0f);
  EXPECT_FALSE(report().fromCache);
  load();
  EXPECT_TRUE(report().fromCache);

  NavBakeSettings wider = engine->nav().settings();
  wider.agentRadius = 1.0f;
  engine->nav().setSettings(wider);
  float wide = load();
  EXPECT_FALSE(report().fromCache);
  EXPECT_LT(wide, narrow - 0.4f) << "a wider walker keeps further from the wall's end";
}

TEST_F(NavCache, ADamagedCacheIsRefusedAndRebuilt) {
  struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    const char* reason;
  };
  const Damage damages[] = {
      {"a flipped byte", [](std::string& b) { b[b.size() / 2] ^= 0x5a; }, "checksum mismatch"},
      {"cut short", [](std::string& b) { b.resize(b.size() - 100); }, "its size is"},
      {"bytes added", [](std::string& b) { b += "extra"; }, "its size is"},
      {"not a cache", [](std::string& b) { b.replace(0, 4, "JUNK"); }, "not a navigation cache"},
  };
  float baked = load();
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::string bytes = readAll(cacheFile());
    d.apply(bytes);
    writeAll(cacheFile(), bytes);
    EXPECT_EQ(load(), baked);
    EXPECT_FALSE(report().fromCache);
    EXPECT_TRUE(engine->log().contains(std::string("refused (") + d.reason)) << d.reason;
    load();
    EXPECT_TRUE(report().fromCache) << "the cache was written again";
  }
}

// A file whose checksum is right but whose tile is not laid out as its
// header says never reaches Detour.
TEST_F(NavCache, TileDataIsCheckedEvenWithARightChecksum) {
  load();
  uint64_t key = report().key;
  NavBake bake;
  std::string why;
  ASSERT_EQ(readNavCache(cacheFile(), key, bake, why), NavCacheRead::Loaded) << why;
  bake.tiles.front().data.resize(bake.tiles.front().data.size() + 4);
  ASSERT_TRUE(writeNavCache(cacheFile(), key, bake, why)) << why;
  EXPECT_EQ(readNavCache(cacheFile(), key, bake, why), NavCacheRead::Damaged);
  EXPECT_NE(why.find("does not have the size its header gives"), std::string::npos) << why;
  load();
  EXPECT_FALSE(report().fromCache);
}

// A cache that cannot be put in place (a folder stands there) is not kept,
// and leaves no half-made file beside it.
TEST_F(NavCache, AFailedReplaceLeavesNoNewFileBehind) {
  fs::create_directories(cacheFile() / "in the way");
  load();
  load();
  EXPECT_FALSE(report().fromCache);
  EXPECT_TRUE(engine->log().contains("not cached: cannot replace"));
  for (const auto& entry : fs::directory_iterator(cacheFile().parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".new."), std::string::npos) << entry.path();
}

// The tile's own records, to be changed in place as a damaged file would have them.
struct TileView {
  std::vector<unsigned char>& data;
  dtMeshHeader header() const {
    dtMeshHeader h;
    std::memcpy(&h, data.data(), sizeof h);
    return h;
  }
  void setHeader(const dtMeshHeader& h) { std::memcpy(data.data(), &h, sizeof h); }
  size_t polys() const { return size_t(dtAlign4(sizeof(dtMeshHeader))) + size_t(dtAlign4(12 * header().vertCount)); }
  size_t detailTris() const {
    const dtMeshHeader h = header();
    return polys() + sizeof(dtPoly) * size_t(h.polyCount) + sizeof(dtLink) * size_t(h.maxLinkCount) +
           sizeof(dtPolyDetail) * size_t(h.detailMeshCount) + 12 * size_t(h.detailVertCount);
  }
  template <class F>
  void editPolygon(int i, F edit) {
    dtPoly p;
    std::memcpy(&p, data.data() + polys() + sizeof p * size_t(i), sizeof p);
    edit(p);
    std::memcpy(data.data() + polys() + sizeof p * size_t(i), &p, sizeof p);
  }
};

// A tile whose header and checksum are right but whose indices point
// outside it is refused before Detour follows them (Detour checks none).
TEST_F(NavCache, IndicesInsideATileAreCheckedBeforeDetourSeesThem) {
  struct Damage {
    const char* what;
    std::function<void(TileView&)> apply;
    const char* reason;
  };
  const Damage damages[] = {
      {"a corner past the vertices",
       [](TileView& t) { t.editPolygon(0, [&](dtPoly& p) { p.verts[1] = uint16_t(t.header().vertCount + 13); }); },
       "polygon 0 has a corner past the vertices"},
      {"a neighbour past the polygons",
       [](TileView& t) { t.editPolygon(0, [&](dtPoly& p) { p.neis[0] = uint16_t(t.header().polyCount + 2); }); },
       "polygon 0 has a neighbour past the polygons"},
      {"detail triangles that mark no outline",
       [](TileView& t) {
         for (int i = 0; i < t.header().detailTriCount; ++i) t.data[t.detailTris() + 4 * size_t(i) + 3] = 0;
       },
       "marks no edge of its polygon's outline"},
      {"seven corners", [](TileView& t) { t.editPolygon(0, [](dtPoly& p) { p.vertCount = 7; }); }, "has 7 corners"},
      {"an off-mesh kind among the ground", [](TileView& t) { t.editPolygon(0, [](dtPoly& p) { p.setType(1); }); },
       "of the wrong kind"},
      {"no room for links",
       [](TileView& t) {
         dtMeshHeader h = t.header();
         // Its links' room is moved to the detail vertices so the size still agrees.
         h.detailVertCount += h.maxLinkCount * int(sizeof(dtLink)) / 12;
         h.maxLinkCount = 0;
         t.setHeader(h);
       },
       "has no room for links"},
      {"a bounding-volume scale past 16 bits",
       [](TileView& t) {
         dtMeshHeader h = t.header();
         h.bvQuantFactor = 1e30f;
         t.setHeader(h);
       },
       "bounding-volume scale"},
      {"a vertex far outside the tile",
       [](TileView& t) {
         const float far = 1e31f;
         std::memcpy(t.data.data() + dtAlign4(sizeof(dtMeshHeader)), &far, sizeof far);
       },
       "has a vertex far outside the tile"},
      {"bounds beyond any world",
       [](TileView& t) {
         dtMeshHeader h = t.header();
         h.bvQuantFactor = 0;
         h.bmin[0] = -1e30f;
         t.setHeader(h);
       },
       "has bounds beyond any world"},
      {"bounds that are not numbers",
       [](TileView& t) {
         dtMeshHeader h = t.header();
         h.bmin[0] = std::nanf("");
         t.setHeader(h);
       },
       "not finite"},
  };
  load();
  const uint64_t key = report().key;
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    NavBake bake;
    std::string why;
    ASSERT_EQ(readNavCache(cacheFile(), key, bake, why), NavCacheRead::Loaded) << why;
    TileView tile{bake.tiles.front().data};
    d.apply(tile);
    ASSERT_TRUE(writeNavCache(cacheFile(), key, bake, why)) << why;
    EXPECT_EQ(readNavCache(cacheFile(), key, bake, why), NavCacheRead::Damaged);
    EXPECT_NE(why.find(d.reason), std::string::npos) << why;
    load();
    EXPECT_FALSE(report().fromCache);
    load();
    EXPECT_TRUE(report().fromCache) << "the cache was written again";
  }
}

}  // namespace
}  // namespace sea
