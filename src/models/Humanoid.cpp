// The people on foot: a humanoid of boxes skinned to the bones of
// kHumanoidBones, about 1.8 m tall, feet at the origin, facing +Z. Scene
// files name it "procedural:humanoid".
#include "models/Humanoid.h"

#include <iterator>
#include <string>
#include <vector>

#include "platform/mesh_builder.h"

namespace sea {

namespace {

// ---- humanoid ----

struct HumanPart {
  int parent;          // index into kHumanoidBones, -1 for the hips
  Vec3 joint;          // the bone's rest position in the model's space
  Vec3 boxCenter, boxSize;
  int look;            // 0 skin, 1 shirt, 2 trousers, 3 shoes
};

// In the order of kHumanoidBones.
const HumanPart kHumanParts[] = {
    {-1, {0, 0.95f, 0}, {0, 0.93f, 0}, {0.34f, 0.16f, 0.2f}, 2},           // Hips
    {0, {0, 1.05f, 0}, {0, 1.13f, 0}, {0.32f, 0.2f, 0.18f}, 1},            // Spine
    {1, {0, 1.25f, 0}, {0, 1.35f, 0}, {0.38f, 0.26f, 0.22f}, 1},           // Chest
    {2, {0, 1.5f, 0}, {0, 1.54f, 0}, {0.1f, 0.08f, 0.1f}, 0},              // Neck
    {3, {0, 1.6f, 0}, {0, 1.7f, 0.01f}, {0.2f, 0.22f, 0.22f}, 0},          // Head
    {2, {-0.25f, 1.45f, 0}, {-0.25f, 1.31f, 0}, {0.09f, 0.28f, 0.09f}, 1}, // LeftUpperArm
    {5, {-0.25f, 1.17f, 0}, {-0.25f, 1.03f, 0}, {0.08f, 0.27f, 0.08f}, 1}, // LeftLowerArm
    {6, {-0.25f, 0.9f, 0}, {-0.25f, 0.83f, 0}, {0.07f, 0.14f, 0.1f}, 0},   // LeftHand
    {2, {0.25f, 1.45f, 0}, {0.25f, 1.31f, 0}, {0.09f, 0.28f, 0.09f}, 1},   // RightUpperArm
    {8, {0.25f, 1.17f, 0}, {0.25f, 1.03f, 0}, {0.08f, 0.27f, 0.08f}, 1},   // RightLowerArm
    {9, {0.25f, 0.9f, 0}, {0.25f, 0.83f, 0}, {0.07f, 0.14f, 0.1f}, 0},     // RightHand
    {0, {-0.1f, 0.9f, 0}, {-0.1f, 0.7f, 0}, {0.13f, 0.4f, 0.14f}, 2},      // LeftUpperLeg
    {11, {-0.1f, 0.5f, 0}, {-0.1f, 0.3f, 0}, {0.11f, 0.4f, 0.12f}, 2},     // LeftLowerLeg
    {12, {-0.1f, 0.1f, 0}, {-0.1f, 0.04f, 0.06f}, {0.11f, 0.08f, 0.26f}, 3}, // LeftFoot
    {0, {0.1f, 0.9f, 0}, {0.1f, 0.7f, 0}, {0.13f, 0.4f, 0.14f}, 2},        // RightUpperLeg
    {14, {0.1f, 0.5f, 0}, {0.1f, 0.3f, 0}, {0.11f, 0.4f, 0.12f}, 2},       // RightLowerLeg
    {15, {0.1f, 0.1f, 0}, {0.1f, 0.04f, 0.06f}, {0.11f, 0.08f, 0.26f}, 3}, // RightFoot
};
static_assert(std::size(kHumanParts) == kHumanoidBones.size());

MeshPtr makeHumanoid() {
  const Color looks[] = {{0.87f, 0.7f, 0.56f, 1}, {0.2f, 0.4f, 0.7f, 1}, {0.25f, 0.25f, 0.3f, 1}, {0.15f, 0.1f, 0.08f, 1}};
  MeshBuilder b;
  for (size_t i = 0; i < std::size(kHumanParts); ++i) {
    b.setBone(int(i));
    b.setColor(looks[kHumanParts[i].look]);
    b.box(kHumanParts[i].boxCenter, kHumanParts[i].boxSize);
  }
  MeshPtr mesh = b.build("humanoid");
  std::vector<MeshBone> bones;
  std::vector<std::string> paths;
  for (size_t i = 0; i < std::size(kHumanParts); ++i) {
    const HumanPart& part = kHumanParts[i];
    std::string name(kHumanoidBones[i]);
    paths.push_back(part.parent < 0 ? name : paths[size_t(part.parent)] + "/" + name);
    Vec3 parentJoint = part.parent < 0 ? Vec3::zero() : kHumanParts[size_t(part.parent)].joint;
    bones.push_back({paths.back(), part.parent, part.joint - parentJoint, Quat::identity()});
  }
  mesh->setSkeleton(std::move(bones));
  return mesh;
}

}  // namespace

SEA_REGISTER_MESH(humanoid, makeHumanoid);

}  // namespace sea
