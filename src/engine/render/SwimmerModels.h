// The swimmer's models, built in code on the "humanoid" bone layout
// (engine/anim/ProceduralRigs.h, bones "Bip01" and below): a body in swim
// trunks, a shirt and trousers to wear over it as a second skinned model
// with the same skeleton, and a sword. Scene files name them
// "procedural:swimmer", "procedural:swimmerClothes" and "procedural:sword".
//
// The body and the clothes are skinned, each box to one bone; their bone
// paths are those of the layout ("Bip01/Hips/Spine/..."), so a renderer
// whose root bone is the animated object finds the rig built there. The
// sword has no bones; its grip is at the origin and the blade runs along +Z.
#pragma once

#include "platform/mesh.h"

namespace sea {

MeshPtr makeSwimmer();
MeshPtr makeSwimmerClothes();
MeshPtr makeSword();

}  // namespace sea
