// A model described in content (content/models/*.json, docs/models.md), as
// read and checked: parts, each one shape placed, coloured and put into a
// sub-mesh, and optionally the bones the model is skinned to. Every number
// here has passed the reader's range checks; the builder trusts them.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"

namespace sea {

// A box of flat faces, centred on the part's origin.
struct BoxShape {
  Vec3 size;
};

// An ellipsoid of `rings` × `sides`, its surface pushed in and out by up
// to `lumps` of its radii (rocks).
struct BallShape {
  Vec3 radii;
  int rings = 6, sides = 10;
  float lumps = 0;
  uint32_t seed = 0;
};

enum class TubeEnds { Open, Flat, Round };

// A round tube swept along a path, its radius given at each point.
struct TubeShape {
  std::vector<Vec3> path;
  std::vector<float> radius;
  int sides = 8;
  TubeEnds ends = TubeEnds::Flat;
};

// A profile of (radius, height) points turned about the Y axis.
struct LatheShape {
  std::vector<Vec2> profile;
  int sides = 12;
};

// One cross-section of a loft: its points (x, y) at `z`.
struct LoftStation {
  float z = 0;
  std::vector<Vec2> points;
};

// A run of a half section's points, from `first` to `last`, with a colour
// and sub-mesh of its own: the painted topsides, a stripe, the bottom.
struct LoftStrake {
  int first = 0, last = 0;
  Color color{1, 1, 1, -1};  // alpha below 0: the part's colour
  int subMesh = -1;          // -1: the part's
};

// Cross-sections joined one to the next along Z, `segments` smooth steps
// between two stations. Whole sections run round. Sections given as a
// half (x ≥ 0, from the top edge down to the keel line) are mirrored into
// the other side, each run of points (`strakes`, or all of them) a strip
// of its own on each side, creased where they meet; `lid` covers the open
// top: an inner wall down `lidDrop` from the edge, and a deck there.
struct LoftShape {
  std::vector<LoftStation> stations;
  int segments = 1;
  bool mirrored = false;
  std::vector<LoftStrake> strakes;
  bool capStart = false, capEnd = false;
  bool lid = false;
  float lidDrop = 0;
  Color lidColor{1, 1, 1, 1};
  int lidSubMesh = -1;  // -1: the part's
};

// A flat outline in the part's Z–Y plane (u along Z, v along Y), made
// solid `depth` across X: a side silhouette.
struct ExtrudeShape {
  std::vector<Vec2> outline;
  float depth = 0.1f;
};

// A flat strip along a path, `width` across at each point, its face
// turned towards `up`; seen from both sides (leaves, flags).
struct RibbonShape {
  std::vector<Vec3> path;
  std::vector<float> width;
  Vec3 up{0, 1, 0};
};

// One colour band of a terrain: faces whose middle lies below `below`
// (or at any height for the last band) and, when `steeperThan` is set,
// whose slope (1 − normal.y) is at least that.
struct TerrainBand {
  float below = 1e9f;
  float steeperThan = -1;
  Color color{1, 1, 1, 1};
  int subMesh = 0;
};

// A round island of rings round a top: heights by distance from the middle
// (`profile`: share of the radius, height), roughened by noise; faces are
// flat and coloured by band.
struct TerrainShape {
  float radius = 10;
  int rings = 8, sides = 24;
  std::vector<Vec2> profile;
  float noise = 0, noiseScale = 0.2f;
  uint32_t seed = 0;
  std::vector<TerrainBand> bands;
};

// Another model's parts, placed as this part says.
struct IncludeShape {
  std::string model;
};

using ModelShape =
    std::variant<BoxShape, BallShape, TubeShape, LatheShape, LoftShape, ExtrudeShape, RibbonShape, TerrainShape,
                 IncludeShape>;

// Vertices below `below` (in the model's space) take `color`.
struct ColorBand {
  float below = 0;
  Color color{1, 1, 1, 1};
};

struct ModelPart {
  ModelShape shape;
  Color color{1, 1, 1, 1};
  std::vector<ColorBand> bands;
  int subMesh = 0;        // -1 for an included model: its own sub-meshes
  Vec3 at, turn;          // position, Euler degrees
  Vec3 scale{1, 1, 1};
  bool mirrorX = false;   // a second copy mirrored across x = 0 ("Left…" bones become "Right…")
  bool flat = false;      // faceted: every face its own normal
  std::string bone;       // the one bone that carries the part; "" for the model's weights
};

// A bone of the model's own skeleton: its joint in the model's space.
struct ModelBone {
  std::string name;
  std::string parent;  // "" for a bone below the root
  Vec3 at;
};

struct ModelDescription {
  std::string file;  // the content file that describes it
  std::vector<ModelPart> parts;
  std::vector<ModelBone> bones;  // the model's own rig, or
  std::string rig;               // the bones of an engine rig layout
  // Skin weights by place along an axis: each vertex blends the two bones
  // whose stations lie either side of it.
  int weightAxis = -1;  // 0 x, 1 y, 2 z; -1 none
  std::vector<std::pair<std::string, float>> weightStations;
};

// Every model of content/models/, and those refused with the reason.
struct ModelBook {
  std::map<std::string, ModelDescription, std::less<>> models;
  std::map<std::string, std::string, std::less<>> refused;  // name → "FILE: /pointer: reason"
  std::vector<std::string> fileErrors;                      // files refused as a whole
};

}  // namespace sea
