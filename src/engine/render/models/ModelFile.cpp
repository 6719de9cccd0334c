// content/models/*.json, read into model descriptions within the limits of
// docs/models.md.
#include "engine/render/models/ModelFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/core/data/DataReader.h"

namespace sea {

namespace {
constexpr size_t kMaxFileBytes = 1024 * 1024;
// How deeply a document's values may nest; it goes to readDataFile with the size limit, so both
// are applied before any model is looked at.
constexpr int kMaxDepth = 10;
constexpr size_t kMaxFiles = 64;
constexpr size_t kMaxModels = 256;
constexpr size_t kMaxName = 64;
constexpr size_t kMaxParts = 256;
constexpr size_t kMaxPoints = 128;
constexpr size_t kMaxBones = 64;
constexpr size_t kMaxColors = 64;
constexpr size_t kMaxBands = 8;
// Bounds positions, sizes and heights alike. coordinate() uses it on both sides of zero,
// positive() only as the upper end.
constexpr double kMaxCoordinate = 1000;
// The highest subMesh a file may give. Files start at 0, which leaves -1 free to mean "not given"
// for strakes, lids and included models.
constexpr int kMaxSubMesh = 7;
// Counted in include steps below a model: one without includes has depth 0, so a chain of five
// models has depth 4 and passes, and a sixth is refused.
constexpr int kMaxIncludeDepth = 4;

// The keys that decide a part's shape. A new shape needs an entry here, a place among readPart's
// allowed keys and a branch in readShape; without the branch its value would be read as the name
// of a model.
const char* const kShapes[] = {"box", "ball", "tube", "lathe", "loft", "extrude", "ribbon", "terrain", "model"};

using Palette = std::map<std::string, Color, std::less<>>;

bool validName(const std::string& name) {
  if (name.empty() || name.size() > kMaxName) return false;
  // The cast is needed because isalnum is undefined for negative values, which bytes of non-ASCII
  // text have where char is signed.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

float coordinate(const DataAt& at) { return float(at.number(-kMaxCoordinate, kMaxCoordinate)); }

// For sizes and scales. The range handed to number() starts at 0, so 0 itself has to be refused
// separately.
float positive(const DataAt& at, double highest) {
  double x = at.number(0, highest);
  if (x <= 0) at.refuse("must be above 0");
  return float(x);
}

Vec2 vec2(const DataAt& at) {
  at.list(2, 2);
  return {coordinate(at[0]), coordinate(at[1])};
}

Vec3 vec3(const DataAt& at) {
  at.list(3, 3);
  return {coordinate(at[0]), coordinate(at[1]), coordinate(at[2])};
}

// Gives -1 for anything that is not a hex digit, which color() turns into a refusal. Capitals
// count too: 'F' becomes 'f' and gives 15.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// [r, g, b], [r, g, b, a] (0 to 1), "#rrggbb", or the name of a colour of the model's palette.
Color color(const DataAt& at, const Palette& palette) {
  if (at.value().isString()) {
    const std::string& s = at.text(kMaxName);
    // Seven characters starting with '#' are read as hex before the palette is searched, so a
    // palette entry with such a name cannot be reached. Other strings with '#', such as "#fff",
    // are looked up as names.
    if (s.size() == 7 && s[0] == '#') {
      float c[3];
      for (int i = 0; i < 3; ++i) {
        int hi = hexDigit(s[size_t(1 + 2 * i)]), lo = hexDigit(s[size_t(2 + 2 * i)]);
        if (hi < 0 || lo < 0) at.refuse("'" + s + "' is not a colour (#rrggbb)");
        // Two digits make one channel: for "#ff8000" they give 255, 128 and 0, so the colour is 1,
        // about 0.502 and 0.
        c[i] = float(hi * 16 + lo) / 255.0f;
      }
      return {c[0], c[1], c[2], 1};
    }
    auto it = palette.find(s);
    if (it == palette.end()) at.refuse("no colour '" + s + "' in the model's colors");
    return it->second;
  }
  const Value::List& list = at.list(3, 4);
  Color c{float(at[0].number(0, 1)), float(at[1].number(0, 1)), float(at[2].number(0, 1)), 1};
  // Alpha stays at the 1 set above when the list has only three numbers.
  if (list.size() == 4) c.w = float(at[3].number(0, 1));
  return c;
}

std::vector<Vec2> points2(const DataAt& at, size_t fewest) {
  std::vector<Vec2> out;
  const Value::List& list = at.list(fewest, kMaxPoints);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(vec2(at[i]));
  return out;
}

std::vector<Vec3> points3(const DataAt& at, size_t fewest) {
  std::vector<Vec3> out;
  const Value::List& list = at.list(fewest, kMaxPoints);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(vec3(at[i]));
  return out;
}

// One number for every point, or a list of one per point.
std::vector<float> perPoint(const DataAt& at, size_t points, double highest) {
  // A single number is copied for every point: 0.5 with three points gives {0.5, 0.5, 0.5}. A list
  // has to match the number of points exactly, so callers read their path first.
  if (at.value().isNumber()) return std::vector<float>(points, float(at.number(0, highest)));
  std::vector<float> out;
  at.list(points, points);
  for (size_t i = 0; i < points; ++i) out.push_back(float(at[i].number(0, highest)));
  return out;
}

// The fallback is returned without a range check, so callers can pass a value a file may not
// write, such as -1, to mark a missing key.
int count(const DataAt& at, std::string_view key, int lowest, int highest, int fallback) {
  return at.has(key) ? int(at[key].integer(lowest, highest)) : fallback;
}

BoxShape readBox(const DataAt& at) {
  at.list(3, 3);
  return {{positive(at[0], kMaxCoordinate), positive(at[1], kMaxCoordinate), positive(at[2], kMaxCoordinate)}};
}

BallShape readBall(const DataAt& at) {
  at.object({"radii", "rings", "sides", "lumps", "seed"});
  BallShape b;
  DataAt r = at["radii"];
  r.list(3, 3);
  b.radii = {positive(r[0], kMaxCoordinate), positive(r[1], kMaxCoordinate), positive(r[2], kMaxCoordinate)};
  // The struct's own default is the fallback, so the defaults of a shape stand in one place, its
  // declaration.
  b.rings = count(at, "rings", 2, 32, b.rings);
  b.sides = count(at, "sides", 3, 64, b.sides);
  b.lumps = float(at.number("lumps", 0, 0.5, 0));
  // The upper end is the largest uint32_t, so the cast cannot lose part of the seed.
  if (at.has("seed")) b.seed = uint32_t(at["seed"].integer(0, UINT32_MAX));
  return b;
}

TubeShape readTube(const DataAt& at) {
  at.object({"path", "radius", "sides", "ends"});
  TubeShape t;
  t.path = points3(at["path"], 2);
  t.radius = perPoint(at["radius"], t.path.size(), kMaxCoordinate);
  t.sides = count(at, "sides", 3, 64, t.sides);
  // "flat" is accepted without an assignment and leaves the value TubeShape starts with.
  if (at.has("ends")) {
    const std::string& ends = at["ends"].text(kMaxName);
    if (ends == "open") t.ends = TubeEnds::Open;
    else if (ends == "round") t.ends = TubeEnds::Round;
    else if (ends != "flat") at["ends"].refuse("unknown ends '" + ends + "' (open, flat or round)");
  }
  // Two points in one place give a segment without a direction. The length is compared squared, so
  // 1e-12 stands for a distance of 0.000001.
  for (size_t i = 1; i < t.path.size(); ++i)
    if ((t.path[i] - t.path[i - 1]).lengthSquared() < 1e-12f) at["path"][i].refuse("lies on the point before it");
  return t;
}

LatheShape readLathe(const DataAt& at) {
  at.object({"profile", "sides"});
  LatheShape l;
  DataAt profile = at["profile"];
  l.profile = points2(profile, 2);
  // x is the radius here, but points2 allows the whole coordinate range down to -1000, so negative
  // values are refused afterwards, with the place of the number at fault.
  for (size_t i = 0; i < l.profile.size(); ++i)
    if (l.profile[i].x < 0) profile[i][0].refuse("a radius is at least 0");
  l.sides = count(at, "sides", 3, 64, l.sides);
  return l;
}

// A station of points, or an ellipse of `sides` points ({"z", "width", "height", "y"}).
LoftStation readStation(const DataAt& at, int sides, bool mirrored) {
  // All keys of both forms are allowed at first; which of them may stand together is settled
  // below, so that mixing the forms gets a message of its own.
  at.object({"z", "points", "width", "height", "y"});
  LoftStation s;
  s.z = coordinate(at["z"]);
  if (at.has("points")) {
    for (const char* ellipseOnly : {"width", "height", "y"})
      if (at.has(ellipseOnly)) at[ellipseOnly].refuse("a station gives its points or an ellipse, not both");
    s.points = points2(at["points"], 2);
    if (mirrored)
      for (size_t i = 0; i < s.points.size(); ++i)
        if (s.points[i].x < 0) at["points"][i][0].refuse("a half section lies at x ≥ 0");
    return s;
  }
  // The file gives the ellipse's full width and height; halving them gives the radii.
  float rx = float(at["width"].number(0, kMaxCoordinate)) / 2, ry = float(at["height"].number(0, kMaxCoordinate)) / 2;
  float y = float(at.number("y", -kMaxCoordinate, kMaxCoordinate, 0));
  // From the top round: a half from top to bottom on the right, or the whole way.
  int n = mirrored ? sides / 2 + 1 : sides;
  for (int k = 0; k < n; ++k) {
    // A half includes both ends, so it divides by n - 1: 10 sides make 6 points, 36 degrees apart,
    // from 0 to 180. A whole section makes 10 points at the same step and stops at 324, since the
    // loft joins the last point to the first.
    float a = (mirrored ? kPi / float(n - 1) : 2 * kPi / float(n)) * float(k);
    s.points.push_back({rx * std::sin(a), y + ry * std::cos(a)});
  }
  // The sine of a rounded pi is not exactly 0. Without this the end points would lie slightly off
  // the middle, and the right and left sides would not meet there.
  if (mirrored) s.points.front().x = s.points.back().x = 0;
  return s;
}

// A strake covers a range of point indices, counted from 0 and including both ends. Neighbours may
// share a point: with 6 points, [0, 2] and [2, 5] cover the whole half section.
std::vector<LoftStrake> readStrakes(const DataAt& at, size_t points, const Palette& palette) {
  std::vector<LoftStrake> out;
  const Value::List& list = at.list(1, kMaxBands);
  for (size_t i = 0; i < list.size(); ++i) {
    DataAt s = at[i];
    s.object({"points", "color", "subMesh"});
    DataAt range = s["points"];
    range.list(2, 2);
    LoftStrake k;
    k.first = int(range[0].integer(0, int64_t(points) - 1));
    k.last = int(range[1].integer(0, int64_t(points) - 1));
    // Faces are made between a point and the next one down, so a range of a single point would
    // make none.
    if (k.last <= k.first) range[1].refuse("a strake runs down its section to a later point");
    if (s.has("color")) k.color = color(s["color"], palette);
    k.subMesh = count(s, "subMesh", 0, kMaxSubMesh, -1);
    out.push_back(k);
  }
  return out;
}

LoftShape readLoft(const DataAt& at, const Palette& palette) {
  at.object({"stations", "sides", "segments", "mirror", "strakes", "capStart", "capEnd", "lid"});
  LoftShape l;
  // Read ahead of the stations, because it decides whether an ellipse gives a half or a whole
  // section and whether negative x is refused.
  l.mirrored = at.flag("mirror", false);
  // Used only by stations given as ellipses; those that list their points bring their own number.
  int sides = count(at, "sides", 4, 64, 10);
  l.segments = count(at, "segments", 1, 16, 1);
  l.capStart = at.flag("capStart", false);
  l.capEnd = at.flag("capEnd", false);
  DataAt stations = at["stations"];
  const Value::List& list = stations.list(2, 64);
  for (size_t i = 0; i < list.size(); ++i) {
    l.stations.push_back(readStation(stations[i], sides, l.mirrored));
    // The loft joins point j of one station to point j of the next, and smoothing indexes
    // neighbours by the same j, so unequal counts would read past the end of the shorter one.
    // Listed points have to match ellipses beside them too: a mirrored one with 10 sides has 6.
    if (l.stations[i].points.size() != l.stations[0].points.size())
      stations[i].refuse("has " + std::to_string(l.stations[i].points.size()) + " points, the first station " +
                         std::to_string(l.stations[0].points.size()));
    if (i > 0 && l.stations[i].z <= l.stations[i - 1].z) stations[i]["z"].refuse("stations run towards +z");
  }
  // Comes after the stations, since the number of points in a section bounds a strake's indices.
  if (at.has("strakes")) {
    if (!l.mirrored) at["strakes"].refuse("strakes run down a mirrored half section");
    l.strakes = readStrakes(at["strakes"], l.stations[0].points.size(), palette);
  }
  if (at.has("lid")) {
    DataAt lid = at["lid"];
    // The lid spans from the first point of each half section to its mirror image, and a whole
    // section has no such pair of edges.
    if (!l.mirrored) lid.refuse("only a mirrored half section has an open top to cover");
    lid.object({"drop", "color", "subMesh"});
    l.lid = true;
    l.lidDrop = float(lid.number("drop", 0, kMaxCoordinate, 0));
    if (lid.has("color")) l.lidColor = color(lid["color"], palette);
    l.lidSubMesh = count(lid, "subMesh", 0, kMaxSubMesh, -1);
  }
  return l;
}

ExtrudeShape readExtrude(const DataAt& at) {
  at.object({"outline", "depth"});
  ExtrudeShape e;
  // Three points are the fewest that enclose an area. The outline may run either way round, as
  // extrudeSurface reverses it when its area comes out negative.
  e.outline = points2(at["outline"], 3);
  e.depth = positive(at["depth"], kMaxCoordinate);
  return e;
}

RibbonShape readRibbon(const DataAt& at) {
  at.object({"path", "width", "up"});
  RibbonShape r;
  r.path = points3(at["path"], 2);
  r.width = perPoint(at["width"], r.path.size(), kMaxCoordinate);
  if (at.has("up")) r.up = vec3(at["up"]);
  if (r.up.lengthSquared() < 1e-12f) at["up"].refuse("a direction is not 0");
  return r;
}

TerrainShape readTerrain(const DataAt& at, const Palette& palette) {
  at.object({"radius", "rings", "sides", "profile", "noise", "noiseScale", "seed", "bands"});
  TerrainShape t;
  t.radius = positive(at["radius"], kMaxCoordinate);
  t.rings = count(at, "rings", 1, 48, t.rings);
  t.sides = count(at, "sides", 6, 96, t.sides);
  DataAt profile = at["profile"];
  t.profile = points2(profile, 2);
  // x is a share of the radius and y a height. x has to grow strictly, so no distance from the
  // centre has two heights: 0, 0.5, 1 passes and 0, 0.5, 0.5 is refused.
  for (size_t i = 0; i < t.profile.size(); ++i) {
    if (t.profile[i].x < 0 || t.profile[i].x > 1) profile[i][0].refuse("a share of the radius is 0 to 1");
    if (i > 0 && t.profile[i].x <= t.profile[i - 1].x) profile[i][0].refuse("the profile runs outwards");
  }
  t.noise = float(at.number("noise", 0, kMaxCoordinate, 0));
  t.noiseScale = float(at.number("noiseScale", 0, 100, t.noiseScale));
  if (at.has("seed")) t.seed = uint32_t(at["seed"].integer(0, UINT32_MAX));
  DataAt bands = at["bands"];
  const Value::List& list = bands.list(1, kMaxBands);
  for (size_t i = 0; i < list.size(); ++i) {
    DataAt b = bands[i];
    b.object({"below", "steeperThan", "color", "subMesh"});
    TerrainBand band;
    // Both defaults lie outside the range a file may give: 1e9 is above any height allowed and -1
    // below any steepness, so a missing limit cannot be mistaken for a written one.
    band.below = float(b.number("below", -kMaxCoordinate, kMaxCoordinate, 1e9));
    band.steeperThan = float(b.number("steeperThan", 0, 1, -1));
    band.color = color(b["color"], palette);
    band.subMesh = count(b, "subMesh", 0, kMaxSubMesh, 0);
    t.bands.push_back(band);
  }
  return t;
}

// Expects `kind` to be one of kShapes and present in the part, as readPart makes sure. Whatever
// matches no branch is taken as an include.
ModelShape readShape(const DataAt& part, const std::string& kind, const Palette& palette) {
  DataAt at = part[kind];
  if (kind == "box") return readBox(at);
  if (kind == "ball") return readBall(at);
  if (kind == "tube") return readTube(at);
  if (kind == "lathe") return readLathe(at);
  if (kind == "loft") return readLoft(at, palette);
  if (kind == "extrude") return readExtrude(at);
  if (kind == "ribbon") return readRibbon(at);
  if (kind == "terrain") return readTerrain(at, palette);
  const std::string& name = at.text(kMaxName);
  // The same test that parseModelFile applies to the names of models, so a name failing it could
  // not be in the book. Whether the model exists is left to checkIncludes, as its file may come
  // later.
  if (!validName(name)) at.refuse("'" + name + "' is not a model's name");
  return IncludeShape{name};
}

ModelPart readPart(const DataAt& at, const Palette& palette) {
  at.object({"box", "ball", "tube", "lathe", "loft", "extrude", "ribbon", "terrain", "model", "color", "bands",
             "subMesh", "at", "turn", "scale", "mirror", "flat", "bone"});
  // The loop goes through all shapes even after a match, so that a second one is refused and not
  // silently ignored.
  std::string kind;
  for (const char* shape : kShapes)
    if (at.has(shape)) {
      if (!kind.empty()) at[shape].refuse("a part has one shape, and this one has '" + kind + "' already");
      kind = shape;
    }
  if (kind.empty()) at.refuse("a part needs a shape: box, ball, tube, lathe, loft, extrude, ribbon, terrain or model");
  ModelPart p;
  p.shape = readShape(at, kind, palette);
  // Has to come before subMesh is read below, where the current value is the fallback: an include
  // without a subMesh keeps -1, other shapes keep ModelPart's default, and a written 0 to 7
  // replaces either.
  if (kind == "model") p.subMesh = -1;
  if (at.has("color")) p.color = color(at["color"], palette);
  if (at.has("bands")) {
    DataAt bands = at["bands"];
    const Value::List& list = bands.list(1, kMaxBands);
    for (size_t i = 0; i < list.size(); ++i) {
      DataAt b = bands[i];
      b.object({"below", "color"});
      p.bands.push_back({coordinate(b["below"]), color(b["color"], palette)});
    }
  }
  p.subMesh = count(at, "subMesh", 0, kMaxSubMesh, p.subMesh);
  if (at.has("at")) p.at = vec3(at["at"]);
  if (at.has("turn")) p.turn = vec3(at["turn"]);
  if (at.has("scale")) {
    DataAt s = at["scale"];
    // One number scales all three axes alike: 2 becomes {2, 2, 2}. Zero and negative factors are
    // refused, so a reflection has to be asked for with "mirror".
    if (s.value().isNumber()) {
      float k = positive(s, 100);
      p.scale = {k, k, k};
    } else {
      s.list(3, 3);
      p.scale = {positive(s[0], 100), positive(s[1], 100), positive(s[2], 100)};
    }
  }
  if (at.has("mirror")) {
    const std::string& axis = at["mirror"].text(kMaxName);
    if (axis != "x") at["mirror"].refuse("parts are mirrored across x = 0 only (\"x\")");
    p.mirrorX = true;
  }
  p.flat = at.flag("flat", false);
  // Only stored here, because the model's bones are read after its parts; checkBoneNames looks the
  // name up at the end.
  if (at.has("bone")) p.bone = at["bone"].text(kMaxName);
  return p;
}

// A parent has to stand earlier in the list than its children. This rules out loops, and whoever
// walks the bones in order meets each parent first.
std::vector<ModelBone> readBones(const DataAt& at) {
  std::vector<ModelBone> bones;
  const Value::List& list = at.list(1, kMaxBones);
  for (size_t i = 0; i < list.size(); ++i) {
    DataAt b = at[i];
    b.object({"name", "parent", "at"});
    ModelBone bone{b["name"].text(kMaxName), b.has("parent") ? b["parent"].text(kMaxName) : "", vec3(b["at"])};
    for (const ModelBone& earlier : bones)
      if (earlier.name == bone.name) b["name"].refuse("a second bone named '" + bone.name + "'");
    // An empty parent marks a root. The bone is added only after this search, so it cannot name
    // itself as its parent.
    if (!bone.parent.empty() &&
        std::none_of(bones.begin(), bones.end(), [&](const ModelBone& e) { return e.name == bone.parent; }))
      b["parent"].refuse("no bone '" + bone.parent + "' before this one");
    bones.push_back(std::move(bone));
  }
  return bones;
}

void readWeights(const DataAt& at, ModelDescription& m) {
  at.object({"axis", "bones"});
  const std::string& axis = at["axis"].text(kMaxName);
  if (axis == "x") m.weightAxis = 0;
  else if (axis == "y") m.weightAxis = 1;
  else if (axis == "z") m.weightAxis = 2;
  else at["axis"].refuse("unknown axis '" + axis + "' (x, y or z)");
  DataAt stations = at["bones"];
  const Value::List& list = stations.list(1, kMaxBones);
  for (size_t i = 0; i < list.size(); ++i) {
    DataAt s = stations[i];
    s.list(2, 2);
    // Stations fall strictly along the axis: 1.8, 1.2, 0.9 passes, while 1.2 twice is refused. The
    // names are matched against the bones later, in checkBoneNames.
    m.weightStations.emplace_back(s[0].text(kMaxName), coordinate(s[1]));
    if (i > 0 && m.weightStations[i].second >= m.weightStations[i - 1].second)
      s[1].refuse("the bones' stations run from the highest to the lowest");
  }
}

// Every bone a part or a weight names is one of the model's, or of its rig layout.
void checkBoneNames(const DataAt& at, const ModelDescription& m) {
  if (!m.rig.empty()) return;  // the layout's bones are looked up as the model is built
  auto known = [&](const std::string& name) {
    return std::any_of(m.bones.begin(), m.bones.end(), [&](const ModelBone& b) { return b.name == name; });
  };
  // Parts and stations were stored one for each list entry, so their index is also the place in
  // the file that a refusal points to. An empty bone name means that the part names none.
  for (size_t i = 0; i < m.parts.size(); ++i)
    if (!m.parts[i].bone.empty() && !known(m.parts[i].bone))
      at["parts"][i]["bone"].refuse("no bone '" + m.parts[i].bone + "' in the model's bones");
  for (size_t i = 0; i < m.weightStations.size(); ++i)
    if (!known(m.weightStations[i].first))
      at["weights"]["bones"][i][0].refuse("no bone '" + m.weightStations[i].first + "' in the model's bones");
}

ModelDescription readModel(const DataAt& at) {
  at.object({"colors", "parts", "bones", "rig", "weights"});
  Palette palette;
  if (at.has("colors")) {
    DataAt colors = at["colors"];
    // Each colour is read with an empty palette, so entries cannot refer to one another. The
    // palette has to be complete before the parts, which look colours up by name.
    for (const auto& entry : colors.objectOf(kMaxColors)) palette[entry.first] = color(colors.member(entry), {});
  }
  ModelDescription m;
  DataAt parts = at["parts"];
  const Value::List& list = parts.list(1, kMaxParts);
  for (size_t i = 0; i < list.size(); ++i) m.parts.push_back(readPart(parts[i], palette));
  if (at.has("bones") && at.has("rig")) at["rig"].refuse("a model has bones of its own or a rig layout's, not both");
  if (at.has("bones")) m.bones = readBones(at["bones"]);
  if (at.has("rig")) m.rig = at["rig"].text(kMaxName);
  if (at.has("weights")) readWeights(at["weights"], m);
  // Weights and bone names mean nothing without a skeleton, whether the model's own or a rig
  // layout's, so a model that has them but neither source is refused as a whole.
  bool rigged = !m.bones.empty() || !m.rig.empty();
  if (!rigged && (at.has("weights") || std::any_of(m.parts.begin(), m.parts.end(), [](const ModelPart& p) {
                    return !p.bone.empty();
                  })))
    at.refuse("bones are named, but the model has no bones or rig");
  checkBoneNames(at, m);
  return m;
}

// The models a model includes, directly.
std::vector<std::string> includes(const ModelDescription& m) {
  // Lists a model once for each part that includes it, so repeats are possible; includeDepth then
  // walks it again with the same result.
  std::vector<std::string> out;
  for (const ModelPart& p : m.parts)
    if (const auto* inc = std::get_if<IncludeShape>(&p.shape)) out.push_back(inc->model);
  return out;
}

// How deep the includes below `name` go; -1 with the reason when a model is missing or comes round again.
int includeDepth(const ModelBook& book, const std::string& name, std::vector<std::string>& chain, std::string& why) {
  auto it = book.models.find(name);
  if (it == book.models.end()) {
    why = book.refused.count(name) ? "includes the refused model '" + name + "'"
                                   : "includes '" + name + "', which no file of content/models/ describes";
    return -1;
  }
  // The chain holds only the path from the starting model down to here, not everything visited.
  // Two parts may therefore include the same model, while a, b, a again is a loop.
  if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
    why = "includes itself ('" + name + "' again)";
    return -1;
  }
  chain.push_back(name);
  int deepest = 0;
  for (const std::string& inner : includes(it->second)) {
    int d = includeDepth(book, inner, chain, why);
    // The chain is left as it stands on a failure, so it must not be used for another walk;
    // checkIncludes starts each model with an empty one.
    if (d < 0) return -1;
    // One step is added for the include itself: if the inner models have depths 0 and 2, this one
    // has depth 3.
    deepest = std::max(deepest, d + 1);
  }
  // Without this, a model included by two branches would look like a loop when the second is
  // walked.
  chain.pop_back();
  return deepest;
}
}  // namespace

void parseModelFile(const Value& doc, const std::string& file, ModelBook& book) {
  DataAt root(doc);
  try {
    // Only the outer form is tested here: an object with at most kMaxModels entries. A failure
    // drops the whole document, and the loop below relies on it having passed.
    root.objectOf(kMaxModels);
  } catch (const DataRefusal& r) {
    book.fileErrors.push_back(refusalText(file, r));
    return;
  }
  for (const auto& entry : doc.asObject()) {
    // The try stands inside the loop so that a refusal ends only its own model. readModel returns
    // its result whole, so nothing half read reaches the book.
    try {
      DataAt model = root.member(entry);
      if (!validName(entry.first))
        model.refuse("a model's name is 1 to " + std::to_string(kMaxName) + " letters, digits, '_', '-' or '.'");
      // A refused name counts as taken as well, so a later file cannot fill in for it. When the
      // earlier description was accepted it stays in the book, and the name is then also listed as
      // refused.
      if (book.models.count(entry.first) || book.refused.count(entry.first))
        model.refuse("another file of content/models/ describes '" + entry.first + "' already");
      ModelDescription described = readModel(model);
      described.file = file;
      book.models.emplace(entry.first, std::move(described));
    } catch (const DataRefusal& r) {
      // emplace keeps an entry that is already there, so the first reason given for a name stands.
      book.refused.emplace(entry.first, refusalText(file, r));
    }
  }
}

void checkIncludes(ModelBook& book) {
  // A refusal can make another model's include fail: go round until none is left.
  for (bool refusedOne = true; refusedOne;) {
    // Another pass follows only when this one removed a model, so the loop ends at the latest when
    // the book is empty.
    refusedOne = false;
    for (auto it = book.models.begin(); it != book.models.end();) {
      std::vector<std::string> chain;
      std::string why;
      int depth = includeDepth(book, it->first, chain, why);
      if (depth > kMaxIncludeDepth)
        why = "includes models " + std::to_string(depth) + " deep (at most " + std::to_string(kMaxIncludeDepth) + ")";
      // A depth of -1 falls through with the reason includeDepth wrote, and one above the limit
      // with the reason set just above.
      if (depth >= 0 && depth <= kMaxIncludeDepth) {
        ++it;
        continue;
      }
      // The message needs the model's file, so it is built before the erase, which destroys the
      // entry and returns the iterator to go on from.
      book.refused.emplace(it->first, it->second.file + ": /" + escapePointer(it->first) + ": " + why);
      it = book.models.erase(it);
      refusedOne = true;
    }
  }
}

ModelBook readModelBook(const std::filesystem::path& folder) {
  ModelBook book;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return book;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified. Sorting settles which of two files describing the same model
  // comes first, and which files are left out when there are too many.
  std::sort(files.begin(), files.end());
  if (files.size() > kMaxFiles) {
    book.fileErrors.push_back(folder.string() + ": more than " + std::to_string(kMaxFiles) + " model files");
    // Going over the limit is reported, but the first 64 files by name are still read.
    files.resize(kMaxFiles);
  }
  for (const auto& file : files) {
    Value doc;
    std::string error;
    // A file that cannot be read adds its error and is skipped; the ones after it are still read.
    if (!readDataFile(file, kMaxFileBytes, kMaxDepth, doc, error)) {
      book.fileErrors.push_back(error);
      continue;
    }
    parseModelFile(doc, file.string(), book);
  }
  // Runs once all files are in, as a model may include one described in a file that sorts after
  // its own.
  checkIncludes(book);
  return book;
}

}  // namespace sea
