// What scripts see of drawing: mesh filters and renderers with their
// materials, skinned meshes bound to bone transforms, and (through the
// headers included here) meshes, materials, textures, cameras, lights and
// the scene's render settings.
//
// A renderer's `sharedMaterials` are shared with every other user of the
// same material; `material()` gives this renderer its own copy of one,
// made on first use and kept, so changing it never touches the shared one.
#pragma once

#include <deque>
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
  // Mesh space to this object's space through each bone, as they stand now.
  std::vector<Mat4> skinMatrices() const;
  void bake(Mesh& out, const std::vector<Mat4>& skin) const;
  mutable std::unique_ptr<Mesh> posed_;
  // What the posed mesh was made from.
  mutable std::vector<Mat4> posedSkin_;
  mutable const Mesh* posedFrom_ = nullptr;
  mutable uint64_t posedVersion_ = 0;
};

// A ribbon left lying on the water behind a moving object: its wake, or the
// foam along its sides. A point is kept each time the object has gone
// `minVertexDistance` from the last one; each lives `time` seconds of game
// time, widening from `startWidth` to `endWidth` as it ages while its alpha
// falls from `startAlpha` to 0; across, its alpha is strongest along its
// two edges and fades out at its rims. The ribbon lies flat, across the way the
// object went, at the object's height or, with `onSurface`, at the world
// height `surfaceHeight` (on the water however the boat pitches); it is
// worked out only when drawn, so a run with no window pays nothing for it.
class TrailRenderer : public Renderer {
 public:
  float time = 2;
  bool onSurface = false;
  float surfaceHeight = 0;
  float startWidth = 0.5f;
  float endWidth = 2;
  float minVertexDistance = 0.5f;
  float startAlpha = 1;

  // Forgets the points so far: the ribbon starts again from here.
  void clear();
  // Keeps a point where the object is now, if it has gone far enough, and
  // lets the oldest ones go; the engine calls it once a frame.
  void record();

  Bounds bounds() const override;
  const Mesh* drawnMesh() const override;
  void onEnable() override;
  void onDisable() override;
  static void describe(TypeInfo<TrailRenderer>& t);

 private:
  struct Point {
    Vec3 position;
    double born;
  };
  Vec3 here() const;
  std::deque<Point> points_;
  mutable std::unique_ptr<Mesh> ribbon_;
};

}  // namespace sea
