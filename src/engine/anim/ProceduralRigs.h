// Bone layouts of our procedural models, by name, for the generated clips
// (ProceduralClips.h) and the meshes built on them. docs/animators.md lists
// every bone with its rest offset.
//
//   "humanoid"  Bip01/Hips/Spine/Chest/Neck/Head, arms under the chest
//               (…/Chest/LeftShoulder/LeftUpperArm/LeftLowerArm/LeftHand),
//               legs under the hips (…/Hips/LeftUpperLeg/LeftLowerLeg/
//               LeftFoot/LeftToes), mirrored on the right; about 1.8 tall,
//               facing +Z, feet at the origin; a humanoid rig of the same name
//   "shark"     Body with Head/Jaw, Tail1/Tail2/TailFin, LeftFin, RightFin
//               and DorsalFin; about 2.2 long along +Z
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/HumanRig.h"
#include "platform/anim.h"
#include "platform/scene.h"

namespace sea {

struct RigLayout {
  std::string name;
  std::vector<RigBone> bones;
  std::shared_ptr<const HumanRig> human;  // humanoid roles, if any
};

// The layout of that name, or nullptr.
const RigLayout* findRigLayout(std::string_view name);

// Creates the layout's bones as child objects of `model`, in their rest pose.
void buildRig(const RigLayout& layout, SceneObject& model);

}  // namespace sea
