// Rest poses shared between animators. A crowd of the same character binds
// the same bone table with the same rest pose, bone for bone; each distinct
// pose is kept once and every animator that binds it points at that copy,
// so a character's frame reads less memory of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PoseMixer.h"

namespace sea {

class RestPoses {
 public:
  using Pose = std::shared_ptr<const std::vector<BonePose>>;
  // The kept pose bit for bit equal to `pose`, kept now if there is none.
  Pose share(const std::vector<BonePose>& pose);

 private:
  // By the pose's bytes; a pose no animator uses any more is dropped.
  std::map<std::string, std::weak_ptr<const std::vector<BonePose>>> poses_;
  size_t pruneAt_ = 16;
};

}  // namespace sea
