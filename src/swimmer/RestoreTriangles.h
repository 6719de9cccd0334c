// Keeps a body renderer showing either the full body mesh (`restore` set)
// or the copy with the triangles under the clothing removed.
#pragma once

#include "platform/render.h"
#include "platform/script.h"

namespace sea {

class RestoreTriangles : public Script {
 public:
  MeshPtr originalMesh;
  MeshPtr modifiedMesh;
  Ref<SkinnedMeshRenderer> meshRenderer;
  bool restore = false;

  void onFrame() override;
  static void describe(TypeInfo<RestoreTriangles>& t);
};

}  // namespace sea
