// Face-by-face mesh building.
#include "platform/mesh_builder.h"

namespace sea {

BoneWeight singleBone(int bone) {
  BoneWeight w;
  w.bone[0] = bone;
  w.weight[0] = 1;
  return w;
}

// With t held to 0..1 the two weights always add up to 1: t = 0.25 gives 0.75 to `a` and 0.25 to
// `b`.
BoneWeight blendBones(int a, int b, float t) {
  t = clamp01(t);
  BoneWeight w;
  w.bone[0] = a;
  w.weight[0] = 1 - t;
  w.bone[1] = b;
  w.weight[1] = t;
  return w;
}

// Applies to the vertices added from now on; vertex() stores a copy of the current weights with
// each one.
void MeshBuilder::setBone(int bone) { weights_ = singleBone(bone); }

// Each call adds one entry to all five lists, which keeps them equally long, so the returned index
// is valid in each of them. The normal may have any length.
int MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
  positions_.push_back(position);
  normals_.push_back(normal.normalized());
  uv_.push_back(uv);
  colors_.push_back(color_);
  vertexWeights_.push_back(weights_);
  return int(positions_.size()) - 1;
}

void MeshBuilder::triangle(int a, int b, int c) {
  // Using sub-mesh 2 first also creates 0 and 1, empty. subMesh_ must not be negative, since the
  // cast would make it huge.
  if (subMeshes_.size() <= size_t(subMesh_)) subMeshes_.resize(size_t(subMesh_) + 1);
  auto& list = subMeshes_[size_t(subMesh_)];
  list.insert(list.end(), {a, b, c});
}

// Orders the corners so that cross(b - a, c - a) points to the `outward` side. Only the sign of
// the dot product matters, so `outward` may be rough and of any length.
void MeshBuilder::triangleFacing(int a, int b, int c, Vec3 outward) {
  Vec3 n = cross(position(b) - position(a), position(c) - position(a));
  if (dot(n, outward) < 0) std::swap(b, c);
  triangle(a, b, c);
}

// Makes three vertices of its own, so the face keeps a hard edge against its neighbours. Texture
// coordinates are the x and z positions, unscaled.
void MeshBuilder::flatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  Vec3 n = cross(b - a, c - a);
  if (dot(n, outward) < 0) {
    std::swap(b, c);
    // The normal must turn together with the winding, or the face would be lit from its back.
    n = -n;
  }
  int ia = vertex(a, n, {a.x, a.z});
  int ib = vertex(b, n, {b.x, b.z});
  int ic = vertex(c, n, {c.x, c.z});
  triangle(ia, ib, ic);
}

void MeshBuilder::flatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
  Vec3 n = cross(b - a, c - a);
  // When a, b and c lie in a line or two of them coincide, the first half has no area, so the
  // normal comes from the other half, a, c, d.
  if (n.lengthSquared() < 1e-12f) n = cross(c - a, d - a);
  if (dot(n, outward) < 0) {
    // Swapping b and d reverses the way round but keeps the diagonal a-c, so the two triangles
    // below still cover the quad.
    std::swap(b, d);
    n = -n;
  }
  int ia = vertex(a, n, {0, 0});
  int ib = vertex(b, n, {0, 1});
  int ic = vertex(c, n, {1, 1});
  int id = vertex(d, n, {1, 0});
  triangle(ia, ib, ic);
  triangle(ia, ic, id);
}

void MeshBuilder::box(Vec3 center, Vec3 size, Quat rotation) {
  Vec3 h = size * 0.5f;
  // The signs pick a corner of the half size, which is then turned and only then moved, so the box
  // rotates about its own centre.
  auto corner = [&](float sx, float sy, float sz) { return center + rotation * Vec3{sx * h.x, sy * h.y, sz * h.z}; };
  // Each face: its outward axis and its four corners in order around it.
  struct Face {
    Vec3 axis;
    float c[4][3];
  };
  // Corners must go around the face, not across it, but either direction will do: flatQuad turns
  // them to face the axis.
  static const Face faces[] = {
      {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
      {{-1, 0, 0}, {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}},
      {{0, 1, 0}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
      {{0, -1, 0}, {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}}},
      {{0, 0, 1}, {{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}}},
      {{0, 0, -1}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
  };
  for (const Face& f : faces) {
    Vec3 p[4];
    for (int i = 0; i < 4; ++i) p[i] = corner(f.c[i][0], f.c[i][1], f.c[i][2]);
    // The axis turns with the corners; left unrotated, it could make flatQuad turn faces inwards.
    flatQuad(p[0], p[1], p[2], p[3], rotation * f.axis);
  }
}

// Copies the lists, so the builder can go on and build again. The sub-mesh count is set before the
// triangles that refer to it, and the bounds come last, from the finished mesh.
MeshPtr MeshBuilder::build(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->setVertices(positions_);
  mesh->setNormals(normals_);
  mesh->setUv(uv_);
  mesh->setColors(colors_);
  mesh->setBoneWeights(vertexWeights_);
  mesh->setSubMeshCount(int(subMeshes_.size()));
  for (size_t i = 0; i < subMeshes_.size(); ++i) mesh->setTriangles(subMeshes_[i], int(i));
  mesh->recalculateBounds();
  return mesh;
}

}  // namespace sea
