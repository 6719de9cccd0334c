// The bones of the people's model ("procedural:humanoid", described in
// content/models/people.json), named after the body parts of a humanoid
// rig, parents before children, in the order the model lists them. The
// ragdoll puts its bodies on them.
#pragma once

#include <array>
#include <string_view>

namespace sea {

inline constexpr std::array<std::string_view, 17> kHumanoidBones = {
    "Hips",         "Spine",        "Chest",         "Neck",          "Head",          "LeftUpperArm",
    "LeftLowerArm", "LeftHand",     "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot",     "RightUpperLeg", "RightLowerLeg", "RightFoot"};

}  // namespace sea
