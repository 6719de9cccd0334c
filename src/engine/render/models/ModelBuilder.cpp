// Described models into meshes.
#include "engine/render/models/ModelBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/models/ModelSurface.h"
#include "platform/anim.h"
#include "platform/mesh_builder.h"

namespace sea {

namespace {

// A model's surface in its own space as it grows part by part.
struct Built {
  // These lists run in parallel, one entry per vertex in each, and the sub-meshes hold index
  // triples into them. Whatever adds a vertex must append to all four.
  std::vector<Vec3> positions, normals;
  std::vector<Color> colors;
  std::vector<std::string> bones;  // per vertex: the one bone that carries it, or ""
  std::vector<std::vector<int>> subMeshes;

  void triangle(int subMesh, int a, int b, int c) {
    // Sub-meshes appear on first use; numbers skipped on the way stay as empty lists. The number
    // must not be negative.
    if (subMeshes.size() <= size_t(subMesh)) subMeshes.resize(size_t(subMesh) + 1);
    subMeshes[size_t(subMesh)].insert(subMeshes[size_t(subMesh)].end(), {a, b, c});
  }
};

// Where a part puts what it is made of: scaled, turned, moved, then perhaps mirrored.
struct Placement {
  Vec3 at;
  Quat turn;
  Vec3 scale;
  bool mirror = false;

  // The mirror comes last, so it reflects across the model's x = 0 and not across the part's own
  // middle.
  Vec3 point(Vec3 v) const {
    Vec3 p = turn * Vec3{v.x * scale.x, v.y * scale.y, v.z * scale.z} + at;
    if (mirror) p.x = -p.x;
    return p;
  }
  Vec3 normal(Vec3 n) const {
    // Normals are divided by the scale where points are multiplied, which keeps them perpendicular
    // to a stretched surface: with scale (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0)
    // before normalizing. No scale component may be zero.
    Vec3 p = (turn * Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).normalized();
    if (mirror) p.x = -p.x;
    return p;
  }
};

Placement placementOf(const ModelPart& part, bool mirror) {
  return {part.at, Quat::euler(part.turn), part.scale, mirror};
}

// "LeftHand" seen in a mirror is "RightHand", and the other way round.
std::string mirroredBone(const std::string& bone) {
  if (bone.starts_with("Left")) return "Right" + bone.substr(4);
  if (bone.starts_with("Right")) return "Left" + bone.substr(5);
  return bone;
}

// The first band that fits wins, so bands must be listed from the lowest limit up. With limits 0
// and 1, a height of 0.5 takes the second band and 2 falls through to the part's colour.
Color bandedColor(const ModelPart& part, float y) {
  for (const ColorBand& b : part.bands)
    if (y < b.below) return b.color;
  return part.color;
}

ModelSurface surfaceOf(const ModelShape& shape) {
  struct Make {
    ModelSurface operator()(const BoxShape& s) const { return boxSurface(s); }
    ModelSurface operator()(const BallShape& s) const { return ballSurface(s); }
    ModelSurface operator()(const TubeShape& s) const { return tubeSurface(s); }
    ModelSurface operator()(const LatheShape& s) const { return latheSurface(s); }
    ModelSurface operator()(const LoftShape& s) const { return loftSurface(s); }
    ModelSurface operator()(const ExtrudeShape& s) const { return extrudeSurface(s); }
    ModelSurface operator()(const RibbonShape& s) const { return ribbonSurface(s); }
    ModelSurface operator()(const TerrainShape& s) const { return terrainSurface(s); }
    // Includes give no surface of their own; addModel handles them before it gets here.
    ModelSurface operator()(const IncludeShape&) const { return {}; }
  };
  return std::visit(Make{}, shape);
}

// Places and colours the surface, then appends it either faceted, with three vertices of its own
// for each triangle, or smooth, with vertices shared between triangles.
void addSurface(Built& out, const ModelPart& part, const ModelSurface& s, bool mirror) {
  const Placement place = placementOf(part, mirror);
  std::vector<Vec3> placed(s.positions.size());
  std::vector<Color> colors(s.positions.size());
  for (size_t i = 0; i < placed.size(); ++i) {
    placed[i] = place.point(s.positions[i]);
    // A negative alpha marks a vertex without a colour of its own. Bands are then read at the
    // placed height, so moving or turning a part changes which band its vertices fall in.
    colors[i] = s.colors[i].w >= 0 ? s.colors[i] : bandedColor(part, placed[i].y);
  }
  const std::string bone = mirror ? mirroredBone(part.bone) : part.bone;
  auto add = [&](size_t i, Vec3 normal) {
    out.positions.push_back(placed[i]);
    out.normals.push_back(normal);
    out.colors.push_back(colors[i]);
    out.bones.push_back(bone);
    return int(out.positions.size()) - 1;
  };
  auto corners = [&](const ModelSurface::Triangle& t) {
    // A mirror turns the winding round.
    return mirror ? std::array<size_t, 3>{size_t(t.a), size_t(t.c), size_t(t.b)}
                  : std::array<size_t, 3>{size_t(t.a), size_t(t.b), size_t(t.c)};
  };
  auto subMeshOf = [&](const ModelSurface::Triangle& t) { return t.subMesh >= 0 ? t.subMesh : std::max(part.subMesh, 0); };
  if (s.faceted || part.flat) {
    for (const auto& t : s.triangles) {
      auto [a, b, c] = corners(t);
      // Taken from placed points in their final winding, so mirrored faces get a matching normal
      // without a special case.
      Vec3 n = cross(placed[b] - placed[a], placed[c] - placed[a]).normalized();
      int ia = add(a, n), ib = add(b, n), ic = add(c, n);
      out.triangle(subMeshOf(t), ia, ib, ic);
    }
    return;
  }
  // Smooth: each vertex takes the area-weighted normals of the faces round it.
  std::vector<Vec3> normals(placed.size());
  for (const auto& t : s.triangles) {
    auto [a, b, c] = corners(t);
    // Left unnormalized on purpose: the cross product's length is twice the triangle's area, and
    // that is the weighting.
    Vec3 n = cross(placed[b] - placed[a], placed[c] - placed[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  const int base = int(out.positions.size());
  // Each vertex goes in, even one that no triangle uses, because the indices below count on vertex
  // i standing at base + i. A sum near zero can't be normalized and becomes straight up.
  for (size_t i = 0; i < placed.size(); ++i)
    add(i, normals[i].lengthSquared() > 1e-20f ? normals[i].normalized() : Vec3{0, 1, 0});
  for (const auto& t : s.triangles) {
    auto [a, b, c] = corners(t);
    out.triangle(subMeshOf(t), base + int(a), base + int(b), base + int(c));
  }
}

void addModel(Built& out, const ModelBook& book, const ModelDescription& m);

// An included model's surface, placed (and mirrored) as its part says.
void addIncluded(Built& out, const ModelPart& part, const Built& inner, bool mirror) {
  const Placement place = placementOf(part, mirror);
  // Inner indices start at 0 and are shifted past what is already there: after 10 vertices, inner
  // index 3 becomes 13.
  const int base = int(out.positions.size());
  for (size_t i = 0; i < inner.positions.size(); ++i) {
    out.positions.push_back(place.point(inner.positions[i]));
    out.normals.push_back(place.normal(inner.normals[i]));
    out.colors.push_back(inner.colors[i]);
    out.bones.push_back(mirror ? mirroredBone(inner.bones[i]) : inner.bones[i]);
  }
  for (size_t sub = 0; sub < inner.subMeshes.size(); ++sub) {
    const auto& tris = inner.subMeshes[sub];
    // A part's sub-mesh of 0 or more gathers the whole included model into that one; -1 keeps the
    // inner numbering.
    int into = part.subMesh >= 0 ? part.subMesh : int(sub);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      int a = base + tris[i], b = base + tris[i + 1], c = base + tris[i + 2];
      // Mirroring turns the winding round, so two corners are swapped to turn it back.
      if (mirror) std::swap(b, c);
      out.triangle(into, a, b, c);
    }
  }
}

void addModel(Built& out, const ModelBook& book, const ModelDescription& m) {
  for (const ModelPart& part : m.parts) {
    if (const auto* inc = std::get_if<IncludeShape>(&part.shape)) {
      // Built in a space of its own first, so that nested placements and mirrors apply from the
      // inside out. The same result serves the plain and the mirrored copy.
      Built inner;
      // The name must be in the book, and no model may include itself, even through others, as
      // nothing here ends such a recursion.
      addModel(inner, book, book.models.find(inc->model)->second);
      addIncluded(out, part, inner, false);
      if (part.mirrorX) addIncluded(out, part, inner, true);
      continue;
    }
    const ModelSurface surface = surfaceOf(part.shape);
    addSurface(out, part, surface, false);
    if (part.mirrorX) addSurface(out, part, surface, true);
  }
}

// The skeleton of a model's own bones, or of its rig layout's.
std::vector<MeshBone> skeletonOf(const ModelDescription& m) {
  std::vector<MeshBone> out;
  // A named rig layout takes precedence; the model's own bones are then not read.
  if (!m.rig.empty()) {
    for (const RigBone& b : rigLayoutBones(m.rig)) {
      // The parent is the path up to the last slash, "A/B" for "A/B/C". It is looked up among the
      // bones already added, so parents must come before their children.
      const size_t slash = b.path.rfind('/');
      int parent = -1;
      if (slash != std::string::npos)
        for (size_t i = 0; i < out.size(); ++i)
          if (out[i].path == b.path.substr(0, slash)) parent = int(i);
      out.push_back({b.path, parent, b.position, Quat::identity()});
    }
    return out;
  }
  std::vector<Vec3> joints;
  for (const ModelBone& b : m.bones) {
    int parent = -1;
    // Bones are added in order, so index i means the same bone in both lists. Only earlier ones
    // are searched: a parent listed later is not found, and the bone ends up at the root.
    for (size_t i = 0; i < out.size(); ++i)
      if (m.bones[i].name == b.parent) parent = int(i);
    std::string path = parent < 0 ? b.name : out[size_t(parent)].path + "/" + b.name;
    // Joints are given in the model's space but stored relative to the parent: a parent at height
    // 1 and a child at 1.5 give an offset of 0.5.
    out.push_back({path, parent, b.at - (parent < 0 ? Vec3::zero() : joints[size_t(parent)]), Quat::identity()});
    joints.push_back(b.at);
  }
  return out;
}

int boneNamed(const std::vector<MeshBone>& skeleton, const std::string& name) {
  for (size_t i = 0; i < skeleton.size(); ++i) {
    const std::string& p = skeleton[i].path;
    // Matches the whole path or its last name. The slash check keeps "Hand" from matching
    // "LeftHand", and testing equality first ensures that there is a character before the name to
    // look at.
    if (p == name || (p.ends_with(name) && p[p.size() - name.size() - 1] == '/')) return int(i);
  }
  return -1;
}

// A vertex's bones: the part's one bone, else a blend of the two weight stations either side.
BoneWeight weightOf(const ModelDescription& m, const std::vector<MeshBone>& skeleton, const std::string& bone,
                    Vec3 p) {
  // A bone name that the skeleton lacks is no error; the vertex goes on to the weight stations.
  if (int b = bone.empty() ? -1 : boneNamed(skeleton, bone); b >= 0) return singleBone(b);
  const auto& st = m.weightStations;
  if (m.weightAxis < 0 || st.empty()) return singleBone(0);
  const float c = m.weightAxis == 0 ? p.x : m.weightAxis == 1 ? p.y : p.z;
  auto index = [&](size_t i) { return std::max(0, boneNamed(skeleton, st[i].first)); };
  // Stations must run from the highest coordinate to the lowest. Vertices beyond either end follow
  // the end station's bone alone.
  if (c >= st.front().second) return singleBone(index(0));
  // The blend runs from 0 at the upper station to 1 at the lower one: between stations at 2 and 1,
  // a coordinate of 1.25 gives (2 - 1.25) / (2 - 1) = 0.75.
  for (size_t i = 0; i + 1 < st.size(); ++i)
    if (c >= st[i + 1].second)
      return blendBones(index(i), index(i + 1), (st[i].second - c) / (st[i].second - st[i + 1].second));
  return singleBone(index(st.size() - 1));
}

}  // namespace

MeshPtr buildModel(const ModelBook& book, const std::string& name, const std::string& meshName) {
  const ModelDescription& m = book.models.find(name)->second;
  Built built;
  addModel(built, book, m);
  auto mesh = std::make_shared<Mesh>(meshName);
  std::vector<Vec2> uv;
  // Texture coordinates are simply projected from the position, so they are in the model's units
  // and can leave the range 0 to 1.
  for (const Vec3& p : built.positions) uv.push_back({p.x + p.z, p.y});
  mesh->setVertices(built.positions);
  mesh->setNormals(built.normals);
  mesh->setColors(built.colors);
  mesh->setUv(std::move(uv));
  // A model without triangles still gets one sub-mesh, an empty one.
  mesh->setSubMeshCount(int(std::max<size_t>(built.subMeshes.size(), 1)));
  for (size_t i = 0; i < built.subMeshes.size(); ++i) mesh->setTriangles(built.subMeshes[i], int(i));
  mesh->recalculateBounds();
  std::vector<MeshBone> skeleton = skeletonOf(m);
  if (!skeleton.empty()) {
    // One weight per vertex, worked out before the skeleton is moved into the mesh, since weightOf
    // looks bones up in it.
    std::vector<BoneWeight> weights;
    for (size_t i = 0; i < built.positions.size(); ++i)
      weights.push_back(weightOf(m, skeleton, built.bones[i], built.positions[i]));
    mesh->setSkeleton(std::move(skeleton));
    mesh->setBoneWeights(std::move(weights));
  }
  return mesh;
}

}  // namespace sea
