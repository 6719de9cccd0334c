// Skinned meshes: binding the rig's bones to transforms and posing the
// mesh by them on the CPU.
#include <cstring>

#include "platform/render.h"
#include "platform/scenes.h"

namespace sea {

// Poses a skinned mesh on the CPU. bindBones() finds or creates a transform for each skeleton
// entry, skinMatrices() turns their current placement into matrices, and bake() blends the rest
// mesh by them. bakeMesh() fills a caller's mesh, while drawnMesh() keeps a posed copy that
// bounds() uses too. The bones list, the skeleton and the bind poses are matched by index, so
// their order must agree.
void SkinnedMeshRenderer::bindBones() {
  bones.clear();
  if (!sharedMesh) return;
  Transform& root = rootBone ? *rootBone : transform();
  for (const MeshBone& b : sharedMesh->skeleton()) {
    Transform* bone = root.find(b.path);
    if (!bone) {
      // The parent is looked up among bones already bound, so the skeleton must list parents
      // before children.
      Transform* parent = b.parent < 0 ? &root : bones[size_t(b.parent)].get();
      if (!parent) parent = &root;
      // The object is named after the last part of the path: "Head/Body/Tail1" gives "Tail1".
      // Without a slash, rfind returns npos, adding 1 wraps it to 0, and the whole path is used.
      SceneObject& made = createObject(b.path.substr(b.path.rfind('/') + 1), &parent->object());
      made.transform().setLocalPosition(b.localPosition);
      made.transform().setLocalRotation(b.localRotation);
      bone = &made.transform();
    }
    bones.emplace_back(bone);
  }
}

// Needs a mesh; both callers check for one first.
std::vector<Mat4> SkinnedMeshRenderer::skinMatrices() const {
  const auto& bind = sharedMesh->bindPoses();
  Mat4 toLocal = transform().worldToLocalMatrix();
  std::vector<Mat4> skin(bind.size());
  for (size_t i = 0; i < bind.size(); ++i) {
    Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
    // Read right to left: from the rest mesh into the bone's space, out to the world, then into
    // this renderer's space. A missing bone gives identity, which leaves its vertices at rest.
    skin[i] = bone ? toLocal * bone->localToWorldMatrix() * bind[i] : Mat4::identity();
  }
  return skin;
}

void SkinnedMeshRenderer::bakeMesh(Mesh& out) const {
  if (!sharedMesh) {
    out.clear();
    return;
  }
  bake(out, skinMatrices());
}

void SkinnedMeshRenderer::bake(Mesh& out, const std::vector<Mat4>& skin) const {
  const Mesh& rest = *sharedMesh;
  // Copies everything first, so whatever is not posed below stays as in the rest mesh; without
  // weights or matrices the result is the rest pose.
  out = rest;
  const auto& weights = rest.boneWeights();
  if (weights.empty() || skin.empty()) return;
  const auto& vertices = rest.vertices();
  const auto& normals = rest.normals();
  std::vector<Vec3> posed(vertices.size()), turned(normals.size());
  for (size_t v = 0; v < vertices.size(); ++v) {
    const BoneWeight& w = weights[v];
    Vec3 p, n;
    for (int k = 0; k < 4; ++k) {
      if (w.weight[k] == 0 || w.bone[k] < 0 || size_t(w.bone[k]) >= skin.size()) continue;
      const Mat4& m = skin[size_t(w.bone[k])];
      // Weights 0.75 and 0.25 on bones that put the vertex at x = 0 and x = 4 give x = 1.
      p += m.transformPoint(vertices[v]) * w.weight[k];
      if (!normals.empty()) n += m.transformDirection(normals[v]) * w.weight[k];
    }
    posed[v] = p;
    if (!normals.empty()) turned[v] = n.normalized();
  }
  out.setVertices(std::move(posed));
  out.setNormals(std::move(turned));
  out.recalculateBounds();
}

const Mesh* SkinnedMeshRenderer::drawnMesh() const {
  if (!sharedMesh) return nullptr;
  // Posed again only when a bone (or the mesh) has moved since: drawing asks
  // for it several times a frame (sorting, shadows, each camera).
  std::vector<Mat4> skin = skinMatrices();
  // The version catches edits made to the same mesh in place. Sizes are compared before memcmp,
  // which reads that many matrices from both lists.
  bool same = posed_ && posedFrom_ == sharedMesh.get() && posedVersion_ == sharedMesh->version() &&
              skin.size() == posedSkin_.size() &&
              std::memcmp(skin.data(), posedSkin_.data(), skin.size() * sizeof(Mat4)) == 0;
  if (same) return posed_.get();
  if (!posed_) posed_ = std::make_unique<Mesh>();
  bake(*posed_, skin);
  // Moved only after bake() has read it.
  posedSkin_ = std::move(skin);
  posedFrom_ = sharedMesh.get();
  posedVersion_ = sharedMesh->version();
  return posed_.get();
}

Bounds SkinnedMeshRenderer::bounds() const {
  const Mesh* mesh = drawnMesh();
  if (!mesh) return Bounds(transform().position(), Vec3::zero());
  return mesh->bounds().transformed(transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::onCreate() {
  // Bones already filled in are kept, as bindBones() would clear them.
  if (bones.empty()) bindBones();
}

void SkinnedMeshRenderer::describe(TypeInfo<SkinnedMeshRenderer>& t) {
  t.base<Renderer>();
  t.field("mesh", &SkinnedMeshRenderer::sharedMesh);
  t.field("bones", &SkinnedMeshRenderer::bones);
  t.field("rootBone", &SkinnedMeshRenderer::rootBone);
}

SEA_REGISTER(SkinnedMeshRenderer);

}  // namespace sea
