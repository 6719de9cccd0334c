// A holder of two meshes.
#include "swimmer/CopyMesh.h"

namespace sea {

// Keeps thisMesh on a shared mesh: the object's own if it has a filter, then otherMesh's from the
// first frame on.
void CopyMesh::onStart() {
  if (auto* filter = getComponent<MeshFilter>()) thisMesh = filter->sharedMesh;
}

void CopyMesh::onFrame() {
  thisMesh = otherMesh->sharedMesh;
  collider_ = getComponent<MeshCollider>();
}

void CopyMesh::describe(TypeInfo<CopyMesh>& t) {
  t.field("otherMesh", &CopyMesh::otherMesh);
  t.field("thisMesh", &CopyMesh::thisMesh);
}

SEA_REGISTER(CopyMesh);

}  // namespace sea
