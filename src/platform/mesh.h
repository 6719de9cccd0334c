// Meshes: vertex streams, sub-meshes of triangle indices, bounds, and the
// skeleton and bone weights of skinned meshes. Scripts read and rewrite
// meshes at run time; renderers share one mesh through a MeshPtr, and a
// scene names a shared mesh as "primitive:box" or "procedural:boat1".
//
// Triangles are three indices each, wound clockwise when seen from the
// side they face; a face's normal is cross(b - a, c - a), normalised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bounds.h"
#include "platform/math.h"
#include "platform/reflect.h"

namespace sea {

// Up to four bones pulling on one vertex; the weights add up to 1.
struct BoneWeight {
  int bone[4] = {0, 0, 0, 0};
  float weight[4] = {0, 0, 0, 0};
  bool operator==(const BoneWeight&) const = default;
};

// One bone of a skinned mesh's rig: where it sits below the rig's root
// object ("Hips/Spine/Chest") and its rest pose relative to its parent.
struct MeshBone {
  std::string path;
  int parent = -1;  // index of the parent bone; -1: directly below the root
  Vec3 localPosition;
  Quat localRotation;
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name(std::move(name)) {}

  std::string name;

  size_t vertexCount() const { settle(); return vertices_.size(); }
  const std::vector<Vec3>& vertices() const { settle(); return vertices_; }
  const std::vector<Vec3>& normals() const { settle(); return normals_; }
  const std::vector<Vec2>& uv() const { settle(); return uv_; }
  const std::vector<Color>& colors() const { settle(); return colors_; }
  const std::vector<BoneWeight>& boneWeights() const { settle(); return boneWeights_; }

  // Replaces the positions. The other per-vertex streams keep their values
  // when the count stays; with a new count they are dropped. Throws
  // std::invalid_argument, leaving the mesh as it was, when a triangle
  // would point past the new vertices.
  void setVertices(std::vector<Vec3> vertices);
  // Each of these takes an empty list or one entry per vertex; anything
  // else throws std::invalid_argument and changes nothing.
  void setNormals(std::vector<Vec3> normals);
  void setUv(std::vector<Vec2> uv);
  void setColors(std::vector<Color> colors);
  void setBoneWeights(std::vector<BoneWeight> weights);

  int subMeshCount() const { settle(); return int(subMeshes_.size()); }
  // Adds empty sub-meshes or drops the last ones.
  void setSubMeshCount(int count);
  // The indices of one sub-mesh; throws std::out_of_range for a bad index.
  const std::vector<int>& triangles(int subMesh) const;
  // Every sub-mesh's indices, one after another.
  std::vector<int> triangles() const;
  // Makes the mesh one sub-mesh with these indices.
  void setTriangles(std::vector<int> indices);
  // Replaces one sub-mesh's indices (adding sub-meshes up to it). Indices
  // must come in threes and name existing vertices; otherwise this throws
  // std::invalid_argument and changes nothing.
  void setTriangles(std::vector<int> indices, int subMesh);

  // The box around the vertices, in the mesh's own space, as last computed.
  const Bounds& bounds() const { settle(); return bounds_; }
  void recalculateBounds();
  // Smooth normals: each vertex gets the area-weighted average of the
  // normals of the triangles that use it.
  void recalculateNormals();

  // The rig of a skinned mesh and, for each bone, the matrix taking the
  // mesh's space into the bone's space at rest (computed from the rig).
  const std::vector<MeshBone>& skeleton() const { settle(); return skeleton_; }
  const std::vector<Mat4>& bindPoses() const { settle(); return bindPoses_; }
  void setSkeleton(std::vector<MeshBone> bones);

  // A new, independent mesh with the same content and name.
  std::shared_ptr<Mesh> copy() const { settle(); return std::make_shared<Mesh>(*this); }
  // Removes every vertex, triangle and bone.
  void clear();

  // Puts a rewrite of the mesh off until something next reads or changes
  // it: `rewrite` runs once, just before that read or change. A rewrite
  // that has not run yet is dropped when another is put off, so each must
  // make its whole change from scratch (a ripple that always starts from
  // the flat surface). What nothing looks at, as in a headless run, is
  // then never worked out.
  void deferRewrite(std::function<void(Mesh&)> rewrite);
  // Changes whenever the content changes (drawing uploads it again then).
  uint64_t version() const { settle(); return version_; }

 private:
  void changed() { ++version_; }
  void settle() const {
    if (pendingRewrite_) const_cast<Mesh*>(this)->runPendingRewrite();
  }
  void runPendingRewrite();
  void checkIndices(const std::vector<int>& indices, size_t vertexCount) const;
  template <class T>
  void checkStream(const std::vector<T>& stream, const char* what) const;

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uv_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<std::vector<int>> subMeshes_;
  std::vector<MeshBone> skeleton_;
  std::vector<Mat4> bindPoses_;
  Bounds bounds_;
  uint64_t version_ = 1;
  std::function<void(Mesh&)> pendingRewrite_;
};

using MeshPtr = std::shared_ptr<Mesh>;

// The shared meshes, by name: the engine's basic shapes
//   primitive:box, primitive:sphere, primitive:capsule, primitive:cylinder,
//   primitive:plane (10 × 10 units, 10 × 10 cells), primitive:quad
// and models, "procedural:NAME": those added in code at start-up with
// SEA_REGISTER_MESH, and those described in content/models/*.json
// (docs/models.md), which is how the game's own models are made. Each is
// built on first use.
struct Meshes {
  using Maker = MeshPtr (*)();
  // The shared mesh of that name, or nullptr with the reason.
  static MeshPtr find(std::string_view name, std::string& why);
  // Every name find() knows in the current engine.
  static std::vector<std::string> names();
  // Makes `maker` build the shared mesh "procedural:NAME"; false (and
  // nothing changes) for a name already taken.
  static bool add(std::string_view name, Maker maker);
};

// One line per model, in the file that builds it:
//   SEA_REGISTER_MESH(shark, makeShark);   // "procedural:shark"
#define SEA_REGISTER_MESH(NAME, MAKER) \
  [[maybe_unused]] static const bool sea_mesh_##NAME = ::sea::Meshes::add(#NAME, MAKER)

// A mesh field: the shared mesh's name in a scene file, or null.
template <>
struct FieldCodec<MeshPtr> {
  static const char* name() { return "mesh"; }
  static bool read(const Value& v, MeshPtr& out, RefResolver&, std::string& why);
  static Value write(const MeshPtr& m);
  static void remap(MeshPtr&, const RefRemap&) {}
};

}  // namespace sea
