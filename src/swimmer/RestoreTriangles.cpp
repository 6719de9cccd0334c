// Switching between the full and the edited body mesh.
#include "swimmer/RestoreTriangles.h"

namespace sea {

// Shows the original or the edited mesh as the restore flag says, checked each frame so it can be
// switched while running; the renderer is written to just when its mesh differs.
void RestoreTriangles::onFrame() {
  SkinnedMeshRenderer& r = *meshRenderer;
  const MeshPtr& wanted = restore ? originalMesh : modifiedMesh;
  if (r.sharedMesh != wanted) r.sharedMesh = wanted;
}

void RestoreTriangles::describe(TypeInfo<RestoreTriangles>& t) {
  t.field("originalMesh", &RestoreTriangles::originalMesh);
  t.field("modifiedMesh", &RestoreTriangles::modifiedMesh);
  t.field("meshRenderer", &RestoreTriangles::meshRenderer);
  t.field("restore", &RestoreTriangles::restore);
}

SEA_REGISTER(RestoreTriangles);

}  // namespace sea
