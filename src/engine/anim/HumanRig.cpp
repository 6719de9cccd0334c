// Humanoid roles by name and rig description files.
#include "engine/anim/HumanRig.h"

#include <iterator>

#include "engine/anim/DataReader.h"

namespace sea {

namespace {
// Maps humanoid roles to names and back through one table, and reads a rig file by looking up each
// member's role there and storing its bone path in that role's slot. The table is indexed by
// HumanBone, so its order has to follow the enum's.
constexpr const char* kRoleNames[] = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",          "LeftShoulder", "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",    "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "LeftToes",      "RightUpperLeg", "RightLowerLeg", "RightFoot",    "RightToes",
};
// Catches a role added or removed on one side only; two names swapped would still compile.
static_assert(std::size(kRoleNames) == size_t(HumanBone::Count));
}  // namespace

const char* humanBoneName(HumanBone role) { return kRoleNames[size_t(role)]; }

bool humanBoneFromName(std::string_view name, HumanBone& out) {
  for (size_t i = 0; i < size_t(HumanBone::Count); ++i)
    if (name == kRoleNames[i]) {
      out = HumanBone(i);
      return true;
    }
  return false;
}

bool readHumanRig(const Value& doc, const std::string& name, HumanRig& out, std::string& why) {
  DataReader r(why);
  // Cleared before the checks, so a failed read leaves the name and the paths stored before the
  // error.
  out = HumanRig{};
  out.name = name;
  if (!r.object(doc, "", {"bones"})) return false;
  const Value* bones = doc.find("bones");
  if (!bones) return r.fail("/bones", "missing");
  if (!bones->isObject()) return r.fail("/bones", "expected an object of bone paths by role");
  for (const auto& [role, path] : bones->asObject()) {
    const std::string at = DataReader::at("/bones", role);
    HumanBone b;
    if (!humanBoneFromName(role, b)) return r.fail(at, "unknown humanoid role '" + role + "'");
    // An empty path is refused because has() takes it to mean that the role has no bone.
    if (!path.isString() || path.asString().empty()) return r.fail(at, "expected a bone path");
    out.bones[size_t(b)] = path.asString();
  }
  if (!out.has(HumanBone::Hips)) return r.fail("/bones", "a humanoid rig needs a Hips bone");
  return true;
}

}  // namespace sea
