// Mesh streams, sub-meshes, bounds, normals and rigs.
#include <stdexcept>
#include <string>

#include "platform/mesh.h"

namespace sea {

// Guards a mesh's vertices, per-vertex streams, triangle lists and skeleton so that they fit
// together. A stream is either empty or as long as the vertex list, and triangle indices come in
// threes and point at existing vertices; a breach throws before the new data is stored. Vertices
// therefore go in first, then streams and triangles. Setters call settle() before they touch the
// data and changed() after it, while clear() drops a pending rewrite instead.
template <class T>
void Mesh::checkStream(const std::vector<T>& stream, const char* what) const {
  if (!stream.empty() && stream.size() != vertices_.size())
    throw std::invalid_argument("mesh '" + name + "': " + std::to_string(stream.size()) + " " + what + " for " +
                                std::to_string(vertices_.size()) + " vertices");
}

// `count` is passed in so that setVertices can test against the new vertex count before storing
// it. With 4 vertices, indices 0 to 3 pass and 4 throws.
void Mesh::checkIndices(const std::vector<int>& indices, size_t count) const {
  if (indices.size() % 3 != 0)
    throw std::invalid_argument("mesh '" + name + "': " + std::to_string(indices.size()) +
                                " triangle indices is not a multiple of 3");
  for (size_t i = 0; i < indices.size(); ++i)
    if (indices[i] < 0 || size_t(indices[i]) >= count)
      throw std::invalid_argument("mesh '" + name + "': triangle index " + std::to_string(indices[i]) + " at " +
                                  std::to_string(i) + " is outside the " + std::to_string(count) + " vertices");
}

void Mesh::setVertices(std::vector<Vec3> vertices) {
  settle();
  // Shrinking below an index still in use throws, so replace the triangles first.
  for (const auto& sub : subMeshes_) checkIndices(sub, vertices.size());
  // Per-vertex data cannot match a different count; with an equal count it stays, so moving
  // vertices keeps colours and weights.
  if (vertices.size() != vertices_.size()) {
    normals_.clear();
    uv_.clear();
    colors_.clear();
    boneWeights_.clear();
  }
  vertices_ = std::move(vertices);
  changed();
}

void Mesh::setNormals(std::vector<Vec3> normals) {
  settle();
  checkStream(normals, "normals");
  normals_ = std::move(normals);
  changed();
}

void Mesh::setUv(std::vector<Vec2> uv) {
  settle();
  checkStream(uv, "texture coordinates");
  uv_ = std::move(uv);
  changed();
}

void Mesh::setColors(std::vector<Color> colors) {
  settle();
  checkStream(colors, "colours");
  colors_ = std::move(colors);
  changed();
}

void Mesh::setBoneWeights(std::vector<BoneWeight> weights) {
  settle();
  checkStream(weights, "bone weights");
  boneWeights_ = std::move(weights);
  changed();
}

void Mesh::setSubMeshCount(int count) {
  settle();
  subMeshes_.resize(size_t(count < 0 ? 0 : count));
  changed();
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
  settle();
  if (subMesh < 0 || subMesh >= subMeshCount())
    throw std::out_of_range("mesh '" + name + "' has no sub-mesh " + std::to_string(subMesh));
  return subMeshes_[size_t(subMesh)];
}

std::vector<int> Mesh::triangles() const {
  settle();
  std::vector<int> all;
  for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
  return all;
}

void Mesh::setTriangles(std::vector<int> indices) {
  settle();
  checkIndices(indices, vertices_.size());
  subMeshes_.assign(1, std::move(indices));
  changed();
}

void Mesh::setTriangles(std::vector<int> indices, int subMesh) {
  settle();
  if (subMesh < 0) throw std::invalid_argument("mesh '" + name + "': negative sub-mesh index");
  checkIndices(indices, vertices_.size());
  // Fills the gap with empty sub-meshes: index 2 on a mesh with one makes three, the middle one
  // empty.
  if (subMesh >= subMeshCount()) subMeshes_.resize(size_t(subMesh) + 1);
  subMeshes_[size_t(subMesh)] = std::move(indices);
  changed();
}

void Mesh::recalculateBounds() {
  settle();
  if (vertices_.empty()) {
    bounds_ = Bounds();
  } else {
    // Starts at the first vertex with no extent, so no point other than the vertices widens the
    // box.
    bounds_ = Bounds(vertices_.front(), Vec3::zero());
    for (const Vec3& v : vertices_) bounds_.encapsulate(v);
  }
  changed();
}

void Mesh::recalculateNormals() {
  settle();
  // Adding unscaled cross products weights each face by its area: right-angled legs of 2 and 2 add
  // length 4, legs of 1 and 1 add 1. Vertices that share a position but not an index are not
  // smoothed together.
  std::vector<Vec3> sums(vertices_.size());
  for (const auto& sub : subMeshes_)
    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
      Vec3 a = vertices_[size_t(sub[i])], b = vertices_[size_t(sub[i + 1])], c = vertices_[size_t(sub[i + 2])];
      Vec3 face = cross(b - a, c - a);  // length is twice the area
      for (size_t k = 0; k < 3; ++k) sums[size_t(sub[i + k])] += face;
    }
  for (Vec3& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  changed();
}

void Mesh::setSkeleton(std::vector<MeshBone> bones) {
  settle();
  std::vector<Mat4> rest(bones.size());
  std::vector<Mat4> bind(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    int parent = bones[i].parent;
    if (parent >= int(i))
      throw std::invalid_argument("mesh '" + name + "': bone '" + bones[i].path + "' comes before its parent");
    Mat4 local = Mat4::trs(bones[i].localPosition, bones[i].localRotation, Vec3::one());
    // Parents come before children, so the parent's model-space matrix is ready here. Without
    // rotation, a child at local z -0.7 under a root at 0.9 rests at 0.2, and its bind pose shifts
    // by -0.2.
    rest[i] = parent < 0 ? local : rest[size_t(parent)] * local;
    bind[i] = rest[i].inverse();
  }
  // Stored after the loop, so a bad parent leaves the old rig whole.
  skeleton_ = std::move(bones);
  bindPoses_ = std::move(bind);
  changed();
}

void Mesh::clear() {
  pendingRewrite_ = nullptr;
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  boneWeights_.clear();
  subMeshes_.clear();
  skeleton_.clear();
  bindPoses_.clear();
  bounds_ = Bounds();
  changed();
}

void Mesh::deferRewrite(std::function<void(Mesh&)> rewrite) {
  pendingRewrite_ = std::move(rewrite);
}

void Mesh::runPendingRewrite() {
  // Needs a rewrite pending, as an empty function throws when called. The member is cleared before
  // the call, so the rewrite finds none pending and may defer another.
  auto rewrite = std::move(pendingRewrite_);
  pendingRewrite_ = nullptr;
  rewrite(*this);
}

}  // namespace sea
