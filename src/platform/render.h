// What scripts see of drawing: mesh filters and renderers with their
// materials, skinned meshes bound to bone transforms, and (through the
// headers included here) meshes, materials, textures, cameras, lights and
// the scene's render settings.
//
// A renderer's `sharedMaterials` are shared with every other user of the
// same material; `material()` gives this renderer its own copy of one,
// made on first use and kept, so changing it never touches the shared one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/bounds.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/reflect.h"

namespace sea {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  MeshPtr sharedMesh;  // scene field "mesh"

  // This filter's own copy of its mesh ("<name> Instance"), made on first
  // use and kept; later calls give the same copy. Throws MissingReference
  // when the filter has no mesh.
  Mesh& mesh();
  // True once `mesh()` has made the copy now in `sharedMesh`.
  bool ownsMesh() const { return sharedMesh && sharedMesh == ownCopy_.lock(); }

  void inspect(Value& out) const override;
  static void describe(TypeInfo<MeshFilter>& t);

 private:
  std::weak_ptr<Mesh> ownCopy_;
};

// Base of the drawing components.
class Renderer : public Component {
 public:
  std::vector<MaterialPtr> sharedMaterials;  // scene field "materials"
  bool castShadows = true;
  bool receiveShadows = true;

  // The first shared material, or nullptr.
  MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
  void setSharedMaterial(MaterialPtr m);
  // This renderer's own copy of material `index` ("<name> (Instance)"),
  // put into `sharedMaterials` in place of the shared one on first use.
  // Throws MissingReference when there is no such material.
  Material& material(size_t index = 0);
  // Own copies of every material, in order.
  std::vector<MaterialPtr> materials();

  // The box around what is drawn, in world space.
  virtual Bounds bounds() const = 0;
  // The mesh drawn, as posed now (nullptr: nothing to draw).
  virtual const Mesh* drawnMesh() const = 0;

  void onEnable() override;
  void onDisable() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<Renderer>& t);

 private:
  bool isOwnCopy(const MaterialPtr& m) const;
  std::vector<std::weak_ptr<Material>> ownCopies_;
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  const Mesh* drawnMesh() const override;
  static void describe(TypeInfo<MeshRenderer>& t);
};

// Draws a mesh bent by a rig of bone transforms. When `bones` is empty as
// the component is created, it is filled from the mesh's rig: each bone is
// looked up by its path below `rootBone` (or below this object when that is
// unset) and, if missing, made there as an object at its rest pose.
class SkinnedMeshRenderer : public Renderer {
 public:
  MeshPtr sharedMesh;  // scene field "mesh"
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

  // Binds `bones` to the mesh's rig as described above (also done when the
  // component is created).
  void bindBones();
  // The mesh as the bones pose it now, in this object's space: positions
  // and normals skinned, the rest copied. Bones that are missing keep the
  // vertices they pull at rest.
  void bakeMesh(Mesh& out) const;

  Bounds bounds() const override;
  const Mesh* drawnMesh() const override;
  void onCreate() override;
  static void describe(TypeInfo<SkinnedMeshRenderer>& t);

 private:
  mutable std::unique_ptr<Mesh> posed_;
};

}  // namespace sea
