// Hiding body triangles under marker boxes.
#include "swimmer/TrianglesDelete.h"

#include "swimmer/RestoreTriangles.h"
#include "swimmer/TrianglesDeleteBounds.h"

namespace sea {

// Trims a mesh by filtering its index list, three indices to a triangle, and leaves the vertices
// as they are. isCopy tells onStart whether the renderer's mesh must first be duplicated. Its
// suffix has 7 characters, so the length of 8 rules out a name that is nothing but "(Clone)".
bool TrianglesDelete::isCopy(const std::string& meshName) {
  return meshName.size() >= 8 && meshName.ends_with("(Clone)");
}

void TrianglesDelete::onStart() {
  SkinnedMeshRenderer& renderer = *bodyRenderer;
  auto& restorer = object().addComponent<RestoreTriangles>();
  restorer.meshRenderer = renderer;
  // Taken before the copy replaces sharedMesh; later it would be the trimmed mesh.
  restorer.originalMesh = renderer.sharedMesh;

  bodyMesh = renderer.sharedMesh;
  if (bodyMesh && !isCopy(bodyMesh->name)) {
    bodyMesh = bodyMesh->copy();
    bodyMesh->name += "(Clone)";
    renderer.sharedMesh = bodyMesh;
  }

  const std::vector<TrianglesDeleteBounds*> boxes = object().getComponentsInChildren<TrianglesDeleteBounds>(true);
  if (bodyMesh && !boxes.empty()) {
    // The boxes are measured at their objects' positions, so the vertices are brought into world
    // space before the test.
    const Mat4 toWorld = renderer.transform().localToWorldMatrix();
    const std::vector<Vec3>& vertices = bodyMesh->vertices();
    const std::vector<int> indices = bodyMesh->triangles();
    deleteTriangles.assign(indices.size() / 3, false);
    std::vector<int> kept;
    for (size_t t = 0; t < deleteTriangles.size(); ++t) {
      Vec3 centre;
      // Triangle 2 reads indices 6, 7 and 8.
      for (size_t k = 0; k < 3; ++k) centre += toWorld.transformPoint(vertices[size_t(indices[t * 3 + k])]);
      centre /= 3;
      for (const TrianglesDeleteBounds* box : boxes)
        if (box->bounds.contains(centre)) deleteTriangles[t] = true;
      if (!deleteTriangles[t]) kept.insert(kept.end(), indices.begin() + long(t * 3), indices.begin() + long(t * 3 + 3));
    }
    bodyMesh->setTriangles(std::move(kept));
  }

  restorer.modifiedMesh = bodyMesh;
  for (TrianglesDeleteBounds* box : boxes) destroy(*box);
  destroy(*this);
}

void TrianglesDelete::describe(TypeInfo<TrianglesDelete>& t) {
  t.field("bodyRenderer", &TrianglesDelete::bodyRenderer);
  t.field("bodyMesh", &TrianglesDelete::bodyMesh);
}

SEA_REGISTER(TrianglesDelete);

}  // namespace sea
