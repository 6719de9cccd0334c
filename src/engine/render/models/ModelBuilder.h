// Builds a mesh from a model described in content: each part's shape made,
// scaled, turned and placed (and mirrored), lit smooth or faceted,
// coloured by vertex and put into its sub-mesh; included models placed the
// same way; skinned models get their skeleton and each vertex its bones.
#pragma once

#include <string>

#include "engine/render/models/ModelDescription.h"
#include "platform/mesh.h"

namespace sea {

// The mesh of the book's model `name` (checked: the book's includes all
// resolve), named `meshName`.
MeshPtr buildModel(const ModelBook& book, const std::string& name, const std::string& meshName);

}  // namespace sea
