// Removes, once before the first frame, the triangles of a body mesh whose
// centre (at rest) lies inside one of the TrianglesDeleteBounds boxes on this
// object or below it, so that skin cannot poke through clothing. It works on
// a private copy of the mesh, leaves a RestoreTriangles behind to switch the
// full body back on, and then removes the boxes and itself.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/script.h"

namespace sea {

class TrianglesDelete : public Script {
 public:
  Ref<SkinnedMeshRenderer> bodyRenderer;
  MeshPtr bodyMesh;
  std::vector<bool> deleteTriangles;

  // A mesh counts as a copy when its name ends in "(Clone)" and is at least 8 long.
  static bool isCopy(const std::string& meshName);

  void onStart() override;
  static void describe(TypeInfo<TrianglesDelete>& t);
};

}  // namespace sea
