// Models described in content/models/*.json, as someone tuning one writes
// them: each shape built where and how its part says (placed, mirrored,
// coloured, in its sub-mesh, its faces outwards, skinned to its bones), and
// a description that does not fit refused with the file, the JSON pointer
// and the reason, showing as a plain box while the rest stand.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/data/JsonValue.h"
#include "engine/core/shell/Log.h"
#include "engine/render/models/ModelBuilder.h"
#include "engine/render/models/ModelFile.h"
#include "platform/render.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// The book of one document of models.
ModelBook bookOf(const std::string& text) {
  Value doc;
  std::string error;
  // ASSERT_TRUE cannot be used here, since it returns nothing and this function returns a book.
  // Text that does not parse fails the test, and the run goes on.
  EXPECT_TRUE(parseJson(text, doc, error)) << error;
  ModelBook book;
  parseModelFile(doc, "models.json", book);
  // Comes after the whole document is in the book, because a model may include one described later
  // in the same text, as "a" includes "b" in the nested case below.
  checkIncludes(book);
  return book;
}

// The mesh of the one model "m" of a document.
MeshPtr built(const std::string& parts, const std::string& extra = "") {
  // `extra` lands inside the model's object, right after its parts, so it has to bring its own
  // leading comma: `, "bones": [...]` makes {"m": {"parts": [...], "bones": [...]}}.
  ModelBook book = bookOf(R"({"m": {"parts": )" + parts + extra + "}}");
  for (const auto& [name, why] : book.refused) ADD_FAILURE() << why;
  // A refused model has already failed the test above. The empty mesh lets callers go on
  // dereferencing the result.
  if (!book.models.count("m")) return std::make_shared<Mesh>();
  return buildModel(book, "m", "procedural:m");
}

// Half the length of the cross product of two edges is a triangle's area whichever way it is
// wound, so this measures coverage and says nothing about which way the faces look.
double triangleArea(const Mesh& m, int subMesh) {
  double area = 0;
  const auto& t = m.triangles(subMesh);
  for (size_t i = 0; i < t.size(); i += 3) {
    Vec3 a = m.vertices()[size_t(t[i])], b = m.vertices()[size_t(t[i + 1])], c = m.vertices()[size_t(t[i + 2])];
    area += 0.5 * double(cross(b - a, c - a).length());
  }
  return area;
}

// Share of the faces whose normal points away from `centre`.
double outwardShare(const Mesh& m, Vec3 centre) {
  const std::vector<int> t = m.triangles();
  int out = 0, all = 0;
  for (size_t i = 0; i < t.size(); i += 3) {
    Vec3 a = m.vertices()[size_t(t[i])], b = m.vertices()[size_t(t[i + 1])], c = m.vertices()[size_t(t[i + 2])];
    // The direction comes from the order of the corners, not from the mesh's stored normals, so a
    // face wound the wrong way shows up here even if its normals are right.
    Vec3 n = cross(b - a, c - a);
    // A sliver has no direction worth counting and would pull the share down. The length is twice
    // the area, so the limit of 1e-14 on its square skips triangles under 5e-8 square units.
    if (n.lengthSquared() < 1e-14f) continue;
    ++all;
    // Outwards means that the normal leans the same way as the line from `centre` to the middle of
    // the face. The comparison adds 1 or 0.
    out += dot(n, (a + b + c) / 3.0f - centre) > 0;
  }
  // With no face to count the share is 0, so an empty mesh fails a check for a minimum share
  // instead of passing it.
  return all ? double(out) / all : 0;
}

// The centre of the bounds stands in for the inside of each shape, which suits shapes that bulge
// around it. A new shape with a deep hollow or a strong bend could have correct faces that look
// towards that centre and miss the 0.97.
TEST(DescribedModels, EveryRoundShapeIsClosedWithItsFacesOutwards) {
  const char* shapes[] = {
      R"([{"ball": {"radii": [1, 2, 1], "rings": 5, "sides": 7}}])",
      R"([{"ball": {"radii": [1, 1, 1], "lumps": 0.3, "seed": 4}}])",
      R"([{"tube": {"path": [[0, 0, 0], [0, 1, 0], [0.5, 2, 0]], "radius": [0.5, 0.4, 0.3]}}])",
      R"([{"tube": {"path": [[0, -1, 0], [0, 1, 0]], "radius": 0.5, "ends": "round"}}])",
      R"([{"lathe": {"profile": [[0, -1], [1, -0.5], [0.8, 1], [0, 1.2]]}}])",
      R"([{"loft": {"sides": 9, "segments": 3, "stations": [{"z": -1, "width": 0.5, "height": 0.6},
           {"z": 0, "width": 1.2, "height": 1}, {"z": 1, "width": 0.3, "height": 0.3}]}}])",
      R"([{"box": [1, 2, 3], "turn": [10, 20, 30]}])",
  };
  for (const char* parts : shapes) {
    MeshPtr m = built(parts);
    ASSERT_GT(m->vertexCount(), 0u) << parts;
    EXPECT_GT(outwardShare(*m, m->bounds().center), 0.97) << parts;
    // The stored normals are checked apart from the winding: here only their length counts, which
    // scaling or turning a part must leave at 1.
    for (Vec3 n : m->normals()) EXPECT_NEAR(n.length(), 1, 1e-3) << parts;
  }
}

TEST(DescribedModels, APartIsScaledTurnedAndPlacedAndAMirrorMakesTheOtherSide) {
  // The scale makes the box 2 × 2 × 1 and the quarter turn about Y swaps x and z, giving 1 × 2 ×
  // 2. The move comes last: turned after it, the centre would have swung from x = 5 round to x =
  // 0.
  MeshPtr box = built(R"([{"box": [2, 1, 1], "scale": [1, 2, 1], "turn": [0, 90, 0], "at": [5, 0, 0]}])");
  EXPECT_NEAR(box->bounds().center.x, 5, 1e-4);
  EXPECT_NEAR(box->bounds().size().x, 1, 1e-4) << "turned a quarter about Y";
  EXPECT_NEAR(box->bounds().size().y, 2, 1e-4) << "scaled before it is turned";
  EXPECT_NEAR(box->bounds().size().z, 2, 1e-4);

  // The part names only the left hand at x = -1. With a radius of 0.2 the ball and its mirror
  // reach from -1.2 to 1.2, hence the width of 2.4.
  MeshPtr pair = built(R"([{"ball": {"radii": [0.2, 0.2, 0.2]}, "at": [-1, 0, 0], "mirror": "x", "bone": "LeftHand"}])",
                       R"(, "bones": [{"name": "LeftHand", "at": [-1, 0, 0]}, {"name": "RightHand", "at": [1, 0, 0]}])");
  EXPECT_NEAR(pair->bounds().size().x, 2.4, 1e-3) << "both hands";
  // Each share counts the faces of both balls. The ball around the given centre brings 0.5 when
  // all its faces point out, and the other adds half of p, the part of its faces that also look
  // away. Two good balls sum to 1 + p, while a mirror left inside out would bring the sum down to
  // about 1.
  EXPECT_GT(outwardShare(*pair, {-1, 0, 0}) + outwardShare(*pair, {1, 0, 0}), 1.0) << "the mirrored side still faces out";
  for (size_t i = 0; i < pair->vertexCount(); ++i) {
    int bone = pair->boneWeights()[i].bone[0];
    // Bones are numbered in the order of the list, so LeftHand is 0 and RightHand is 1. No vertex
    // lies near x = 0, so the sign of x tells the two balls apart.
    EXPECT_EQ(bone, pair->vertices()[i].x < 0 ? 0 : 1) << "the mirror's \"Left\" bone is \"Right\"";
  }
}

TEST(DescribedModels, AHullsStrakesLidAndCapGoToTheirOwnSubMeshesAndColours) {
  // Each station gives half a section, from the gunwale down to the keel at x = 0, and "mirror"
  // adds the other half. Three points make two strips: points 0 to 1 are the topsides, points 1 to
  // 2 the bottom.
  MeshPtr hull = built(R"([{"loft": {"mirror": true, "capStart": true,
      "strakes": [{"points": [0, 1], "subMesh": 0}, {"points": [1, 2], "color": [1, 0, 0], "subMesh": 1}],
      "lid": {"drop": 0.1, "color": [0, 0, 1], "subMesh": 2},
      "stations": [{"z": -2, "points": [[1, 0.5], [0.9, 0], [0, -0.5]]},
                   {"z": 2, "points": [[0, 0.6], [0, 0.3], [0, 0]]}]}, "color": [1, 1, 1]}])");
  // Must hold before going on, as the checks below read sub-meshes 1 and 2 by number.
  ASSERT_EQ(hull->subMeshCount(), 3);
  // One vertex speaks for the whole sub-mesh: the last corner of its last triangle. The sub-mesh
  // must have at least one triangle.
  auto colourOf = [&](int subMesh) { return hull->colors()[size_t(hull->triangles(subMesh).back())]; };
  EXPECT_EQ(colourOf(1), (Color{1, 0, 0, 1})) << "the bottom strake";
  EXPECT_EQ(colourOf(2), (Color{0, 0, 1, 1})) << "the deck";
  EXPECT_EQ(colourOf(0), (Color{1, 1, 1, 1})) << "the topsides take the part's colour";
  // The deck lies flat 0.1 below the sheer, facing up.
  const auto& deck = hull->triangles(2);
  // Starts below every point of the hull, whose lowest is -0.5. The highest vertex is 0.6, the
  // sheer at z = 2, and not 0.5, because the lid's sub-mesh also holds the wall that drops from
  // the edge to the deck.
  float highest = -9;
  for (int i : deck) highest = std::max(highest, hull->vertices()[size_t(i)].y);
  EXPECT_NEAR(highest, 0.6f, 1e-4) << "the wall inside the gunwale starts at the edge";
  // The bottom faces down, away from the middle of the section.
  const auto& bottom = hull->triangles(1);
  // The first triangle stands for the strake. The section runs there from (0.9, 0) to (0, -0.5),
  // so a normal pointing out of the hull has a negative y.
  Vec3 a = hull->vertices()[size_t(bottom[0])], b = hull->vertices()[size_t(bottom[1])], c = hull->vertices()[size_t(bottom[2])];
  EXPECT_LT(cross(b - a, c - a).y, 0);
}

TEST(DescribedModels, AConcaveOutlineIsFilledAndMadeSolidAcross) {
  // An L: 3 × 1 along z and 1 × 3 up y, 5 square units; 0.2 across.
  MeshPtr l = built(R"([{"extrude": {"depth": 0.2, "outline": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]]}}])");
  // Two L faces of 5 each, and walls along an outline of 3 + 1 + 2 + 2 + 1 + 3 = 12, 0.2 deep: 10
  // + 2.4 = 12.4. A fill that spanned the notch would add a triangle of 2 square units to each
  // face.
  const double faces = 2 * 5, walls = 12 * 0.2;
  EXPECT_NEAR(triangleArea(*l, 0), faces + walls, 1e-3);
  EXPECT_NEAR(l->bounds().size().x, 0.2, 1e-4);
  // The point lies in the square where the two arms of the L meet. From there each wall, those of
  // the notch included, faces away.
  EXPECT_GT(outwardShare(*l, {0, 0.5f, 0.5f}), 0.6) << "the two faces and the walls, seen from inside the corner";
}

TEST(DescribedModels, BandsColourByHeightAndWeightsBlendBetweenTheirBones) {
  // The path's middle point puts vertices at z = 0, halfway between the weight stations at z = 1
  // and z = -1, where the blend is easy to tell.
  MeshPtr m = built(R"([{"tube": {"path": [[0, 0, -2], [0, 0, 0], [0, 0, 2]], "radius": 0.3},
                        "color": [1, 1, 1], "bands": [{"below": 0, "color": [0, 0, 0]}]}])",
                    R"(, "bones": [{"name": "Front", "at": [0, 0, 1]}, {"name": "Back", "parent": "Front", "at": [0, 0, -1]}],
                        "weights": {"axis": "z", "bones": [["Front", 1], ["Back", -1]]})");
  for (size_t i = 0; i < m->vertexCount(); ++i) {
    Vec3 p = m->vertices()[i];
    // "below" is strict: a vertex at height 0 keeps the part's own colour.
    EXPECT_EQ(m->colors()[i].x, p.y < 0 ? 0.0f : 1.0f);
    const BoneWeight& w = m->boneWeights()[i];
    if (p.z >= 1) {
      EXPECT_EQ(w.weight[0], 1) << "in front of the first station: all the first bone";
    }
    if (std::fabs(p.z) < 1e-4f) {
      EXPECT_NEAR(w.weight[1], 0.5, 1e-4) << "halfway: half each";
    }
  }
  ASSERT_EQ(m->skeleton().size(), 2u);
  EXPECT_EQ(m->skeleton()[1].path, "Front/Back");
  // "at" places a bone in the model, while the skeleton keeps it relative to its parent: Back at z
  // = -1 under Front at z = 1 gives -1 - 1 = -2.
  EXPECT_TRUE(m->skeleton()[1].localPosition == (Vec3{0, 0, -2})) << "a joint's place below its parent's";
}

TEST(DescribedModels, AnIncludedModelIsPlacedAsItsPartSays) {
  ModelBook book = bookOf(R"({
    "leg": {"parts": [{"box": [0.1, 1, 0.1], "at": [0, 0.5, 0]}]},
    "table": {"parts": [{"box": [2, 0.1, 1], "at": [0, 1, 0]},
                        {"model": "leg", "at": [-0.9, 0, 0.4], "mirror": "x"},
                        {"model": "leg", "at": [-0.9, 0, -0.4], "mirror": "x", "subMesh": 1}]}})");
  ASSERT_TRUE(book.refused.empty());
  MeshPtr table = buildModel(book, "table", "procedural:table");
  // A box has 6 faces of 2 triangles with 3 corners each, 36 vertices with none shared. Each "leg"
  // part yields two legs through its mirror, so there are 1 + 2 × 2 = 5 boxes.
  EXPECT_EQ(table->vertexCount(), 5u * 36u) << "the top and four legs, every face of a box its own corners";
  EXPECT_EQ(table->triangles(1).size(), 2u * 36u) << "the back legs in their own sub-mesh";
  // The legs reach x = ±0.95, inside the top's ±1, so the top alone sets the width. A leg is 1
  // high around y = 0.5 in its own model and therefore stands on y = 0.
  EXPECT_NEAR(table->bounds().size().x, 2, 1e-4);
  EXPECT_NEAR(table->bounds().min().y, 0, 1e-4);
}

TEST(DescribedModels, ADescriptionThatDoesNotFitIsRefusedWithItsPlace) {
  // `model` is the JSON value given to "m", `pointer` the place the refusal must name, and
  // `reason` a piece of its message.
  struct Case {
    const char* model;
    const char* pointer;
    const char* reason;
  };
  // Pointers count list items from 0, so "/m/parts/0/box/1" is the -1 in [1, -1, 1]. A fault in
  // one value is reported at that value; one that concerns the model as a whole, such as an
  // include that leads back to itself, is reported at "/m".
  const Case cases[] = {
      {R"({"parts": []})", "/m/parts", "a list of 0 items"},
      {R"({"parts": [{"box": [1, 1, 1]}], "shine": 1})", "/m/shine", "unknown member"},
      {R"({"parts": [{"at": [0, 0, 0]}]})", "/m/parts/0", "a part needs a shape"},
      {R"({"parts": [{"box": [1, 1, 1], "ball": {"radii": [1, 1, 1]}}]})", "/m/parts/0/ball", "has one shape"},
      {R"({"parts": [{"box": [1, -1, 1]}]})", "/m/parts/0/box/1", "out of range"},
      {R"({"parts": [{"box": [1, 1, 1], "color": "teal"}]})", "/m/parts/0/color", "no colour 'teal'"},
      {R"({"parts": [{"box": [1, 1, 1], "color": "#12zz45"}]})", "/m/parts/0/color", "is not a colour"},
      {R"({"parts": [{"box": [1, 1, 1], "subMesh": 8}]})", "/m/parts/0/subMesh", "out of range"},
      {R"({"parts": [{"box": [1, 1, 1], "mirror": "y"}]})", "/m/parts/0/mirror", "across x = 0 only"},
      {R"({"parts": [{"tube": {"path": [[0, 0, 0]], "radius": 1}}]})", "/m/parts/0/tube/path", "a list of 1 items"},
      {R"({"parts": [{"tube": {"path": [[0, 0, 0], [0, 0, 0]], "radius": 1}}]})", "/m/parts/0/tube/path/1",
       "lies on the point before it"},
      {R"({"parts": [{"tube": {"path": [[0, 0, 0], [0, 1, 0]], "radius": [1, 1, 1]}}]})", "/m/parts/0/tube/radius",
       "a list of 3 items"},
      {R"({"parts": [{"loft": {"stations": [{"z": 0, "points": [[0, 0], [1, 1]]}, {"z": 1, "points": [[0, 0], [1, 1], [2, 2]]}]}}]})",
       "/m/parts/0/loft/stations/1", "has 3 points"},
      {R"({"parts": [{"loft": {"stations": [{"z": 1, "width": 1, "height": 1}, {"z": 0, "width": 1, "height": 1}]}}]})",
       "/m/parts/0/loft/stations/1/z", "towards +z"},
      {R"({"parts": [{"loft": {"lid": {}, "stations": [{"z": 0, "width": 1, "height": 1}, {"z": 1, "width": 1, "height": 1}]}}]})",
       "/m/parts/0/loft/lid", "open top"},
      {R"({"parts": [{"loft": {"mirror": true, "stations": [{"z": 0, "points": [[-1, 0], [0, -1]]}, {"z": 1, "points": [[1, 0], [0, -1]]}]}}]})",
       "/m/parts/0/loft/stations/0/points/0/0", "x ≥ 0"},
      {R"({"parts": [{"extrude": {"depth": 1, "outline": [[0, 0], [1, 1]]}}]})", "/m/parts/0/extrude/outline",
       "a list of 2 items"},
      {R"({"parts": [{"terrain": {"radius": 5, "profile": [[0, 1], [0, 0]], "bands": [{"color": [1, 1, 1]}]}}]})",
       "/m/parts/0/terrain/profile/1/0", "runs outwards"},
      {R"({"parts": [{"box": [1, 1, 1], "bone": "Head"}]})", "/m", "no bones or rig"},
      {R"({"parts": [{"box": [1, 1, 1], "bone": "Tail"}], "bones": [{"name": "Head", "at": [0, 0, 0]}]})",
       "/m/parts/0/bone", "no bone 'Tail'"},
      {R"({"parts": [{"box": [1, 1, 1]}], "bones": [{"name": "A", "parent": "B", "at": [0, 0, 0]}, {"name": "B", "at": [0, 0, 0]}]})",
       "/m/bones/0/parent", "no bone 'B' before this one"},
      {R"({"parts": [{"model": "m"}]})", "/m", "includes itself"},
      {R"({"parts": [{"model": "nowhere"}]})", "/m", "no file of content/models/ describes"},
  };
  for (const Case& c : cases) {
    ModelBook book = bookOf(std::string(R"({"m": )") + c.model + R"(, "fine": {"parts": [{"box": [1, 1, 1]}]}})");
    // Checked with ASSERT because at() on the next line throws if "m" was not refused.
    ASSERT_EQ(book.refused.count("m"), 1u) << c.model;
    const std::string& why = book.refused.at("m");
    // The colon after the pointer makes the match exact: a refusal at "/m/parts/0" does not pass
    // for one at "/m/parts".
    EXPECT_NE(why.find(std::string("models.json: ") + c.pointer + ":"), std::string::npos) << why;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(book.models.count("fine"), 1u) << "the others stand: " << c.model;
  }
  // From "a" down to "f" there are five includes in a row, from "b" only four. Testing both pins
  // the limit: four levels stand, five are refused.
  ModelBook deep = bookOf(R"({"a": {"parts": [{"model": "b"}]}, "b": {"parts": [{"model": "c"}]},
      "c": {"parts": [{"model": "d"}]}, "d": {"parts": [{"model": "e"}]}, "e": {"parts": [{"model": "f"}]},
      "f": {"parts": [{"box": [1, 1, 1]}]}})");
  EXPECT_EQ(deep.refused.count("a"), 1u) << "includes nested five deep";
  EXPECT_EQ(deep.models.count("b"), 1u);
  ModelBook notModels = bookOf("[1, 2]");
  // A document that is not an object has no model to blame, so the error is kept for the file and
  // not under a name in `refused`.
  ASSERT_EQ(notModels.fileErrors.size(), 1u);
  EXPECT_NE(notModels.fileErrors[0].find("expected an object"), std::string::npos);
}

TEST(DescribedModels, ARefusedModelShowsAsABoxAndIsLoggedOnceAndAnUnknownOneIsRefused) {
  testing::TempDir content;
  std::filesystem::create_directories(content.path() / "models");
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the engine below starts on the folder.
  std::ofstream(content.path() / "models" / "props.json")
      << R"({"crate": {"parts": [{"box": [1, 1, 1]}]}, "broken": {"parts": [{"box": "big"}]}})";
  testing::TestEngine engine(content.path());
  std::string why;
  MeshPtr broken = Meshes::find("procedural:broken", why);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->name, "procedural:broken");
  EXPECT_EQ(broken->vertexCount(), 24u) << "a plain box";
  // Asked for a second time so that the count below can show that a repeated request adds no
  // further log line.
  EXPECT_TRUE(Meshes::find("procedural:broken", why));
  int lines = 0;
  for (const LogLine& l : engine->log().all()) lines += l.text.find("procedural:broken") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(engine->log().contains("props.json: /broken/parts/0/box: expected a list"));
  EXPECT_TRUE(Meshes::find("procedural:crate", why));
  // A refused model still gives a mesh, but a name that no file describes gives none, and `why`
  // then lists the names that exist.
  EXPECT_FALSE(Meshes::find("procedural:barrel", why));
  EXPECT_NE(why.find("procedural:crate"), std::string::npos) << "the known names: " << why;
}

}  // namespace
}  // namespace sea
