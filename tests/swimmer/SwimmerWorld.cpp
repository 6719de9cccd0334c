// Building the swimmer's test worlds.
#include "SwimmerWorld.h"

#include "platform/render.h"

namespace sea::testing {

// Assembles the objects the swimmer's tests run on. This method also fills in camera and script,
// which the accessors in the header reach through, so they work only after it. Its order counts:
// the mesh is set before its bones are bound, the animator is rebound once bones, controller and
// rig are in place, and the character script joins last, beside the components it shares the
// object with.
Character3rdPerson& SwimmerWorld::swimmer(Vec3 at) {
  camera = &createObject("Camera");
  camera->transform().setPosition(at + Vec3{0, 2, -4});
  SceneObject& root = createObject("Swimmer");
  root.transform().setPosition(at);
  auto& rb = root.addComponent<Rigidbody>();
  rb.mass = 70;
  rb.constraints = RigidbodyConstraints::FreezeRotation;
  rb.sleepThreshold = 0;
  auto& capsule = root.addComponent<CapsuleCollider>();
  // Centre 0.9 and height 1.8 span 0 to 1.8, which puts the feet at the object's origin.
  capsule.center = {0, 0.9f, 0};
  capsule.radius = 0.28f;
  capsule.height = 1.8f;
  SceneObject& body = createObject("Body", &root);
  auto& skin = body.addComponent<SkinnedMeshRenderer>();
  std::string why;
  skin.sharedMesh = Meshes::find("procedural:swimmer", why);
  skin.rootBone = root.transform();
  skin.bindBones();
  auto& animator = root.addComponent<Animator>();
  animator.setController("swimmer");
  animator.setRig("humanoid");
  animator.applyRootMotion = true;
  animator.rebind();
  script = &root.addComponent<Character3rdPerson>();
  script->relativeCamera = camera->transform();
  return *script;
}

SceneObject& SwimmerWorld::block(const std::string& name, Vec3 center, Vec3 size) {
  SceneObject& o = createObject(name);
  o.transform().setPosition(center);
  o.addComponent<BoxCollider>().size = size;
  return o;
}

SceneObject& SwimmerWorld::water(Vec3 center, Vec3 size) {
  SceneObject& o = createObject("Water");
  o.setTag("Water");
  o.transform().setPosition(center);
  o.transform().setLocalScale(size);
  std::vector<Vec3> corners;
  // x varies slowest and z fastest, so a corner's index is 4x + 2y + z, counting the low side as 0
  // and the high side as 1: {0.5, -0.5, 0.5} is 5.
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) corners.push_back({x, y, z});
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  std::vector<int> indices;
  // Splits each quad into two triangles that share f[0]: {0, 1, 3, 2} gives 0, 1, 3 and 0, 3, 2.
  for (const auto& f : faces)
    for (int i : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(i);
  auto& collider = o.addComponent<MeshCollider>();
  collider.isTrigger = true;
  collider.setMesh(std::move(corners), std::move(indices));
  return o;
}

SceneObject& SwimmerWorld::sword(Vec3 at) {
  SceneObject& o = createObject("Sword");
  o.setTag("Sword");
  o.transform().setPosition(at);
  // Kinematic, so that gravity does not pull it from the given place.
  o.addComponent<Rigidbody>().isKinematic = true;
  o.addComponent<BoxCollider>().size = {0.1f, 0.05f, 0.8f};
  return o;
}

}  // namespace sea::testing
