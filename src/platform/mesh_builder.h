// Builds meshes face by face for the primitives and the game's models:
// vertices with normal, texture coordinate, colour and bone weight,
// triangles into the current sub-mesh, and flat faces whose winding is
// chosen from the side they should face.
#pragma once

#include <string>
#include <vector>

#include "platform/mesh.h"

namespace sea {

class MeshBuilder {
 public:
  // What the next vertices and triangles get.
  void setSubMesh(int index) { subMesh_ = index; }
  void setColor(Color c) { color_ = c; }
  void setBone(int bone);
  void setWeights(BoneWeight w) { weights_ = w; }

  int vertex(Vec3 position, Vec3 normal, Vec2 uv = {});
  void triangle(int a, int b, int c);
  // A triangle of existing vertices, wound so that it faces along `outward`.
  void triangleFacing(int a, int b, int c, Vec3 outward);

  // Flat faces with their own vertices, facing along `outward`.
  void flatTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
  // Corners in order around the face.
  void flatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);
  // A box of six flat faces, turned by `rotation` about its centre.
  void box(Vec3 center, Vec3 size, Quat rotation = Quat::identity());

  Vec3 position(int index) const { return positions_[size_t(index)]; }
  size_t vertexCount() const { return positions_.size(); }

  // The mesh with its streams, sub-meshes and bounds.
  MeshPtr build(std::string name) const;

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uv_;
  std::vector<Color> colors_;
  std::vector<BoneWeight> vertexWeights_;
  std::vector<std::vector<int>> subMeshes_;
  int subMesh_ = 0;
  Color color_{1, 1, 1, 1};
  BoneWeight weights_;
};

// A bone weight pulled by one bone only.
BoneWeight singleBone(int bone);
// A bone weight shared by two bones: `t` = 0 all `a`, 1 all `b`.
BoneWeight blendBones(int a, int b, float t);

}  // namespace sea
