// The swimmer's models, boxes on the bones of the engine's "humanoid" rig
// layout (bones "Bip01" and below): a body in swim trunks, a shirt and
// trousers to wear over it as a second skinned model with the same
// skeleton, and a sword. Scene files name them "procedural:swimmer",
// "procedural:swimmerClothes" and "procedural:sword".
//
// The body and the clothes are skinned, each box to one bone; their bone
// paths are those of the layout ("Bip01/Hips/Spine/..."), so a renderer
// whose root bone is the animated object finds the rig built there. The
// sword has no bones; its grip is at the origin and the blade runs along +Z.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim.h"
#include "platform/mesh.h"
#include "platform/mesh_builder.h"

namespace sea {

namespace {

// A box on one bone: its centre as an offset from the bone's joint.
struct Part {
  std::string_view bone;  // last name of the bone's path; "Left…" parts are mirrored to the right
  Vec3 offset, size;
  Color color;
};

const Color kSkin{0.87f, 0.7f, 0.56f, 1}, kTrunks{0.1f, 0.35f, 0.7f, 1}, kShirt{0.8f, 0.25f, 0.2f, 1},
    kTrousers{0.35f, 0.3f, 0.22f, 1}, kHair{0.2f, 0.13f, 0.08f, 1};

const std::vector<Part> kBody = {
    {"Hips", {0, -0.02f, 0}, {0.32f, 0.16f, 0.2f}, kTrunks},
    {"Spine", {0, 0.1f, 0}, {0.3f, 0.2f, 0.18f}, kSkin},
    {"Chest", {0, 0.11f, 0}, {0.36f, 0.24f, 0.22f}, kSkin},
    {"Neck", {0, 0.05f, 0}, {0.09f, 0.1f, 0.09f}, kSkin},
    {"Head", {0, 0.11f, 0.01f}, {0.2f, 0.22f, 0.22f}, kSkin},
    {"Head", {0, 0.21f, -0.01f}, {0.21f, 0.04f, 0.23f}, kHair},
    {"LeftShoulder", {-0.06f, -0.03f, 0}, {0.12f, 0.08f, 0.12f}, kSkin},
    {"LeftUpperArm", {0, -0.14f, 0}, {0.08f, 0.28f, 0.08f}, kSkin},
    {"LeftLowerArm", {0, -0.13f, 0}, {0.07f, 0.26f, 0.07f}, kSkin},
    {"LeftHand", {0, -0.07f, 0}, {0.06f, 0.14f, 0.09f}, kSkin},
    {"LeftUpperLeg", {0, -0.21f, 0}, {0.13f, 0.42f, 0.14f}, kSkin},
    {"LeftLowerLeg", {0, -0.21f, 0}, {0.11f, 0.42f, 0.12f}, kSkin},
    {"LeftFoot", {0, -0.03f, 0.05f}, {0.1f, 0.06f, 0.24f}, kSkin},
};

const std::vector<Part> kClothes = {
    {"Hips", {0, -0.02f, 0}, {0.35f, 0.19f, 0.23f}, kTrousers},
    {"Spine", {0, 0.1f, 0}, {0.33f, 0.22f, 0.21f}, kShirt},
    {"Chest", {0, 0.11f, 0}, {0.39f, 0.27f, 0.25f}, kShirt},
    {"LeftUpperArm", {0, -0.08f, 0}, {0.1f, 0.16f, 0.1f}, kShirt},
    {"LeftUpperLeg", {0, -0.2f, 0}, {0.15f, 0.43f, 0.16f}, kTrousers},
};

int boneIndex(const std::vector<RigBone>& rig, std::string_view name) {
  for (size_t i = 0; i < rig.size(); ++i) {
    const std::string& path = rig[i].path;
    if (path == name || (path.ends_with(name) && path[path.size() - name.size() - 1] == '/')) return int(i);
  }
  return -1;
}

// Each bone's joint in the model's space, from the chain of rest offsets.
std::vector<Vec3> joints(const std::vector<RigBone>& rig) {
  std::vector<Vec3> out;
  for (const RigBone& b : rig) {
    const size_t slash = b.path.rfind('/');
    const int parent = slash == std::string::npos ? -1 : boneIndex(rig, b.path.substr(0, slash));
    out.push_back(b.position + (parent < 0 ? Vec3::zero() : out[size_t(parent)]));
  }
  return out;
}

std::vector<MeshBone> skeleton(const std::vector<RigBone>& rig) {
  std::vector<MeshBone> bones;
  for (const RigBone& b : rig) {
    const size_t slash = b.path.rfind('/');
    const int parent = slash == std::string::npos ? -1 : boneIndex(rig, b.path.substr(0, slash));
    bones.push_back({b.path, parent, b.position, Quat::identity()});
  }
  return bones;
}

MeshPtr skinnedBoxes(const std::vector<Part>& parts, std::string name) {
  const std::vector<RigBone> rig = rigLayoutBones("humanoid");
  const std::vector<Vec3> at = joints(rig);
  MeshBuilder b;
  auto add = [&](std::string_view bone, Vec3 offset, const Part& part) {
    const int index = boneIndex(rig, bone);
    b.setBone(index);
    b.setColor(part.color);
    b.box(at[size_t(index)] + offset, part.size);
  };
  for (const Part& part : parts) {
    add(part.bone, part.offset, part);
    if (part.bone.starts_with("Left"))
      add("Right" + std::string(part.bone.substr(4)), {-part.offset.x, part.offset.y, part.offset.z}, part);
  }
  MeshPtr mesh = b.build(std::move(name));
  mesh->setSkeleton(skeleton(rig));
  return mesh;
}

MeshPtr makeSwimmer() { return skinnedBoxes(kBody, "swimmer"); }

MeshPtr makeSwimmerClothes() { return skinnedBoxes(kClothes, "swimmerClothes"); }

MeshPtr makeSword() {
  MeshBuilder b;
  b.setColor({0.35f, 0.2f, 0.1f, 1});
  b.box({0, 0, 0}, {0.04f, 0.04f, 0.16f});  // grip
  b.setColor({0.7f, 0.6f, 0.2f, 1});
  b.box({0, 0, 0.09f}, {0.2f, 0.03f, 0.03f});  // guard
  b.setColor({0.85f, 0.87f, 0.9f, 1});
  b.box({0, 0, 0.5f}, {0.06f, 0.015f, 0.8f});  // blade
  return b.build("sword");
}

}  // namespace

SEA_REGISTER_MESH(swimmer, makeSwimmer);
SEA_REGISTER_MESH(swimmerClothes, makeSwimmerClothes);
SEA_REGISTER_MESH(sword, makeSword);

}  // namespace sea
