// The game's own low-poly models, built in code: four boats (each a hull
// and a cabin of its own shape), a shark with a bone chain for swimming, a
// humanoid character with a humanoid rig, and an island. Scene files name
// them "procedural:boat1" … "procedural:boat4", "procedural:shark",
// "procedural:humanoid" and "procedural:island"; the seven shop weapons
// "procedural:bow", "procedural:rifle", "procedural:shotgun",
// "procedural:huntingRifle", "procedural:woodenSpear", "procedural:ironSpear"
// and "procedural:revolver" (one sub-mesh, coloured by vertex).
//
// Sizes are in metres; every model faces +Z with Y up. Boats have two
// sub-meshes (0: hull, painted; 1: deck and cabin); the island has two
// (0: beach, 1: grass). The shark's bones are "Head", "Head/Body",
// "Head/Body/Tail1", "Head/Body/Tail1/Tail2". The humanoid's bones are
// named after the body parts of a humanoid rig (see kHumanoidBones).
#pragma once

#include <array>
#include <string_view>

#include "platform/mesh.h"

namespace sea {

// The humanoid's bone names, parents before children.
inline constexpr std::array<std::string_view, 17> kHumanoidBones = {
    "Hips",         "Spine",        "Chest",         "Neck",          "Head",          "LeftUpperArm",
    "LeftLowerArm", "LeftHand",     "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot",     "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// Variant 1 … 4; others give variant 1.
MeshPtr makeBoat(int variant);
MeshPtr makeShark();
MeshPtr makeHumanoid();
MeshPtr makeIsland();

enum class WeaponModel { Bow, Rifle, Shotgun, HuntingRifle, WoodenSpear, IronSpear, Revolver };
MeshPtr makeWeapon(WeaponModel model);

}  // namespace sea
