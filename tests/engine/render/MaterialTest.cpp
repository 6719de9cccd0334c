// Materials and textures: a renderer's own copy never touches the shared
// material, texture offset and scale by property name, materials.json read
// or refused whole, PNG files read or stood in for, generated textures.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>

#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "platform/render.h"
#include "platform/scenes.h"
#include "support/SceneLookup.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Checks how renderers share materials or take copies of their own, how materials.json is accepted
// or refused, and how textures come from PNG files or from generator names. Lookups go through
// Materials::find and Textures::find, which return a shared pointer and, on failure, put the
// reason in a string the caller passes. The tests on renderers use the "boats" scene of the render
// fixture. Those with content of their own must write the files before starting the engine,
// because it is given that folder when it is built.
MaterialPtr sharedMaterial(const char* name) {
  std::string why;
  MaterialPtr m = Materials::find(name, why);
  EXPECT_TRUE(m) << why;
  return m;
}

class MaterialUse : public ::testing::Test {
 protected:
  testing::TestEngine engine{testing::fixture("render")};
  // A fatal failure here keeps the test body from running, so the tests may count on the scene and
  // its boats being there.
  void SetUp() override { ASSERT_TRUE(engine->scenes().loadNow("boats")); }
  MeshRenderer& renderer(const char* path) { return testing::findOrFail<MeshRenderer>(path); }
};

TEST_F(MaterialUse, ARenderersOwnCopyNeverTouchesTheSharedMaterial) {
  MeshRenderer& first = renderer("/Boat1");
  MeshRenderer& second = renderer("/Boat2");
  // Fetched by name before any copy is made, since the first boat's own slot stops pointing at it
  // once material() is called.
  MaterialPtr paint = sharedMaterial("hullPaint");
  ASSERT_EQ(first.sharedMaterial(), paint);
  ASSERT_EQ(second.sharedMaterial(), paint);

  // The first call to material() copies the shared material into slot 0 and hands out the copy.
  // From then on sharedMaterial() of this renderer gives the copy too, while the other boat keeps
  // the original.
  Material& own = first.material();
  own.setColor({1, 0, 0, 1});
  own.setMainTextureOffset({0.25f, 0});

  EXPECT_EQ(&first.material(), &own) << "the copy is made once";
  EXPECT_EQ(own.name, "hullPaint (Instance)");
  EXPECT_EQ(first.sharedMaterial().get(), &own);
  EXPECT_EQ(first.sharedMaterials[1], sharedMaterial("deck")) << "only the first slot was copied";
  EXPECT_EQ(paint->color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(paint->mainTextureOffset(), (Vec2{0, 0}));
  EXPECT_EQ(second.sharedMaterial(), paint);
  EXPECT_EQ(own.mainTexture(), paint->mainTexture()) << "textures stay shared";
  // Nothing here set this value, so it must have come over with the copy.
  EXPECT_EQ(own.getFloat("_Glossiness"), 0.4f);

  paint->setColor({0, 1, 0, 1});  // changing the shared one reaches every user but the copy
  EXPECT_EQ(second.sharedMaterial()->color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(own.color(), (Color{1, 0, 0, 1}));
}

TEST_F(MaterialUse, AllOwnCopiesAtOnce) {
  MeshRenderer& r = renderer("/Boat1");
  // Unlike material(), this copies every slot, not just the first.
  std::vector<MaterialPtr> own = r.materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0]->name, "hullPaint (Instance)");
  EXPECT_EQ(own[1]->name, "deck (Instance)");
  // The elements are pointers, so equality means that the second call returned the same copies and
  // made no new ones.
  EXPECT_EQ(r.materials(), own);
}

TEST_F(MaterialUse, TextureOffsetAndScaleGoByPropertyName) {
  Material& m = renderer("/Boat1").material();
  struct Case {
    const char* property;
    Vec2 offset, scale;
  };
  // The rows cover the main texture, a second property that has a texture, and one that has none.
  // An offset such as 180 is kept as given, not wrapped into 0 to 1.
  const Case cases[] = {{"_MainTex", {0.5f, 180}, {2, 0.1f}}, {"_BumpMap", {0, 0.75f}, {4, 4}}, {"_DetailTex", {1, 1}, {3, 3}}};
  for (const Case& c : cases) {
    m.setTextureOffset(c.property, c.offset);
    m.setTextureScale(c.property, c.scale);
  }
  // Read in a second loop, once all are written, so that a write spilling over into another
  // property would show.
  for (const Case& c : cases) {
    EXPECT_EQ(m.getTextureOffset(c.property), c.offset) << c.property;
    EXPECT_EQ(m.getTextureScale(c.property), c.scale) << c.property;
  }
  EXPECT_EQ(m.mainTextureOffset(), cases[0].offset);
  EXPECT_EQ(m.mainTextureScale(), cases[0].scale);
  EXPECT_TRUE(m.getTexture("_BumpMap")) << "setting an offset keeps the texture";
  EXPECT_FALSE(m.getTexture("_DetailTex"));
  EXPECT_EQ(m.getTextureScale("_Absent"), (Vec2{1, 1}));
  EXPECT_EQ(m.getTextureOffset("_Absent"), (Vec2{0, 0}));
  // Asked after the two reads above, which shows that reading a default does not create the
  // property.
  EXPECT_FALSE(m.hasProperty("_Absent"));
  EXPECT_EQ(sharedMaterial("hullPaint")->mainTextureScale(), (Vec2{2, 1})) << "as materials.json gives it";
}

TEST_F(MaterialUse, AnUnknownMaterialRefusesTheScene) {
  std::string error;
  EXPECT_FALSE(engine->scenes().loadNow("brokenMaterial", &error));
  EXPECT_NE(error.find("/objects/0/components/0/fields/materials"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown material 'chrome'"), std::string::npos) << error;
  // A refused load leaves the scene loaded before it in place.
  EXPECT_EQ(activeScene().name, "boats");
}

// A content folder of its own, written by the test.
class OwnContent : public ::testing::Test {
 protected:
  testing::TempDir content;
  void write(const std::string& file, const std::string& text) {
    // An output stream does not make missing folders, so they are made first.
    std::filesystem::create_directories((content.path() / file).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk when
    // an engine starts.
    std::ofstream(content.path() / file) << text;
  }
};

// Each row names the place as a path into the JSON and part of the reason. In the first row
// material "a" is sound and only "b" is broken, yet finding "a" must fail as well: one error
// refuses the whole file.
TEST_F(OwnContent, ABrokenMaterialsFileIsRefusedWholeWithWhereAndWhy) {
  struct Case {
    const char* json;
    const char* pointer;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"a": {}, "b": {"colors": {"_Color": [1, 0]}}})", "/b/colors/_Color", "a list of 4 numbers"},
      {R"({"a": {"colours": {}}})", "/a/colours", "unknown member"},
      {R"({"a": {"floats": {"_Glossiness": "shiny"}}})", "/a/floats/_Glossiness", "expected a number"},
      {R"({"a": {"textures": {"_MainTex": "wood"}}})", "/a/textures/_MainTex", "expected a .png file"},
      {R"({"a": {"textures": {"_MainTex": {"texture": "noise:4", "tiling": [1, 1]}}}})",
       "/a/textures/_MainTex/tiling", "unknown member"},
      {R"({"a": {"shader": 3}})", "/a/shader", "expected text"},
  };
  for (const Case& c : cases) {
    write("materials.json", c.json);
    // Started after the write and anew for each row, so every engine reads the file of its own
    // row.
    testing::TestEngine engine(content.path());
    std::string why;
    EXPECT_FALSE(Materials::find("a", why)) << c.json << " lets the earlier material through";
    EXPECT_NE(why.find(c.pointer), std::string::npos) << why;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

TEST_F(OwnContent, APngIsReadBottomRowFirstAndAMissingOneStandsInAsMagentaLoggedOnce) {
  // 2 × 2: top row red, green; bottom row blue, white (PNG rows run top down).
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  std::filesystem::create_directories(content.path() / "textures");
  // The last argument is the length of a row in bytes: 2 pixels of 4 channels make 8.
  ASSERT_TRUE(stbi_write_png((content.path() / "textures/tiny.png").c_str(), 2, 2, 4, pixels, 8));
  testing::TestEngine engine(content.path());

  std::string why;
  TexturePtr tiny = Textures::find("textures/tiny.png", why);
  ASSERT_TRUE(tiny) << why;
  EXPECT_EQ(tiny->width(), 2);
  EXPECT_FALSE(tiny->isPlaceholder());
  // y = 0 is the bottom row, so (0, 0) is the blue pixel, third in the array, and red is at (0,
  // 1).
  EXPECT_EQ(tiny->getPixel(0, 0), (Color{0, 0, 1, 1}));
  EXPECT_EQ(tiny->getPixel(1, 0), (Color{1, 1, 1, 128 / 255.0f}));
  EXPECT_EQ(tiny->getPixel(0, 1), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Textures::find("textures/tiny.png", why), tiny) << "shared by name";

  TexturePtr missing = Textures::find("textures/gone.png", why);
  // A missing file still gives a texture, so a non-null result does not prove that the file was
  // read; isPlaceholder() tells the two apart.
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->isPlaceholder());
  EXPECT_EQ(missing->getPixel(0, 0), (Color{1, 0, 1, 1}));
  // Looked up again only to see that the log does not gain a second line.
  Textures::find("textures/gone.png", why);
  size_t lines = 0;
  for (const LogLine& l : engine->log().all())
    if (l.text.find("gone.png") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1u);
}

TEST(GeneratedTextures, EachFormMakesItsImageAndABadFormSaysWhy) {
  testing::TestEngine engine;
  std::string why;
  TexturePtr solid = Textures::find("solid:#ff8000", why);
  ASSERT_TRUE(solid) << why;
  EXPECT_EQ(solid->getPixel(1, 1), (Color{1, 128 / 255.0f, 0, 1}));
  // Eight digits carry alpha in the last two; with six, as above, the colour is opaque.
  TexturePtr clear = Textures::find("solid:#00000000", why);
  ASSERT_TRUE(clear) << why;
  EXPECT_EQ(clear->getPixel(0, 0).w, 0.0f);
  TexturePtr fade = Textures::find("gradient:#000000:#ffffff", why);
  ASSERT_TRUE(fade) << why;
  // The first colour is at the bottom row and the second at the top.
  EXPECT_EQ(fade->getPixel(5, 0), (Color{0, 0, 0, 1}));
  EXPECT_EQ(fade->getPixel(5, fade->height() - 1), (Color{1, 1, 1, 1}));
  TexturePtr noise = Textures::find("noise:4", why);
  ASSERT_TRUE(noise) << why;
  EXPECT_NE(noise->getPixel(3, 3), noise->getPixel(40, 20));
  // A normal map of noise heights: unit normals out of the surface, leaning
  // with its slopes, and no seam where it repeats.
  TexturePtr bumps = Textures::find("normals:4", why);
  ASSERT_TRUE(bumps) << why;
  int n = bumps->width();
  // Turns channels from 0..1 back into -1..1. The x wraps, so asking for column n reads column 0,
  // which is what the seam check needs.
  auto normalAt = [&](int x, int y) {
    Color c = bumps->getPixel(x % n, y);
    return Vec3{c.x * 2 - 1, c.y * 2 - 1, c.z * 2 - 1};
  };
  int leaning = 0;
  float inside = 0, acrossTheSeam = 0;
  for (int y = 0; y < bumps->height(); ++y) {
    for (int x = 0; x < n; ++x) {
      Vec3 normal = normalAt(x, y);
      EXPECT_NEAR(normal.length(), 1, 0.02f);
      EXPECT_GT(normal.z, 0.3f);
      leaning += std::abs(normal.x) > 0.1f || std::abs(normal.y) > 0.1f;
      // Each row adds its average step between neighbouring columns, and the seam adds one step
      // per row, so the two sums can be compared directly. The seam may be at most twice as rough
      // as the inside.
      if (x + 1 < n) inside += distance(normal, normalAt(x + 1, y)) / float(n - 1);
    }
    acrossTheSeam += distance(normalAt(n - 1, y), normalAt(n, y));
  }
  // More than a tenth of the pixels must lean; a flat map would pass all the other checks.
  EXPECT_GT(leaning, n * n / 10);
  EXPECT_LT(acrossTheSeam, 2 * inside) << "the last column runs on into the first";

  for (const char* bad : {"solid:red", "solid:#12345", "gradient:#000000", "noise:0", "noise:lots", "normals:-2",
                          "marble"}) {
    // Cleared each time, or the reason left by the name before would satisfy the check.
    why.clear();
    EXPECT_FALSE(Textures::find(bad, why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
}

}  // namespace
}  // namespace sea
