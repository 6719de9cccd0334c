// Holds two meshes: its own mesh filter's at start, then, every frame,
// another object's. It also looks up its own mesh collider each frame and
// does nothing further with either yet.
#pragma once

#include "platform/physics.h"
#include "platform/render.h"
#include "platform/script.h"

namespace sea {

class CopyMesh : public Script {
 public:
  Ref<MeshFilter> otherMesh;
  MeshPtr thisMesh;

  void onStart() override;
  void onFrame() override;
  static void describe(TypeInfo<CopyMesh>& t);

 private:
  Ref<MeshCollider> collider_;
};

}  // namespace sea
