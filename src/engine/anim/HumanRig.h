// A humanoid rig description: which bone (a path below the animated
// object) plays each humanoid role. Read from content/rigs/NAME.json
// ({"bones": {"Hips": "Bip01/Hips", ...}}) or one of the generated layouts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/anim.h"

namespace sea {

class HumanRig {
 public:
  std::string name;
  std::array<std::string, size_t(HumanBone::Count)> bones;  // empty: the role has no bone

  const std::string& path(HumanBone role) const { return bones[size_t(role)]; }
  bool has(HumanBone role) const { return !path(role).empty(); }
};

// "Hips", "LeftUpperArm", ...
const char* humanBoneName(HumanBone role);
bool humanBoneFromName(std::string_view name, HumanBone& out);

bool readHumanRig(const Value& doc, const std::string& name, HumanRig& out, std::string& why);

}  // namespace sea
