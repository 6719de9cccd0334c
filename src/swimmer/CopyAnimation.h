// Sits on each bone of a second rig (clothing, armour) and copies, every
// late frame, how far its twin bone in the animated rig has moved from its
// rest pose. The twin is found by the bone's path from "Bip01" down, below
// the topmost object of the hierarchy.
#pragma once

#include <string>

#include "platform/script.h"

namespace sea {

class CopyAnimation : public Script {
 public:
  Ref<Transform> pair;
  Vec3 defaultLocalPosition;
  Quat defaultLocalRotation;
  Vec3 defaultLocalScale;
  Vec3 pairDefaultLocalPosition;
  Quat pairDefaultLocalRotation;
  Vec3 pairDefaultLocalScale;

  // The path from the nearest ancestor (or self) named "Bip01" down to
  // `bone`, names joined by "/"; empty when there is no such ancestor.
  static std::string bonePath(const Transform& bone);

  void onStart() override;
  void onLateFrame() override;
  static void describe(TypeInfo<CopyAnimation>& t);
};

}  // namespace sea
