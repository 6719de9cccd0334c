// Finding a kept rest pose by its bytes, and dropping the unused ones.
#include "engine/anim/RestPoses.h"

#include <algorithm>

namespace sea {

// The bytes of a pose are its floats and nothing else.
static_assert(sizeof(BonePose) == 10 * sizeof(float));

RestPoses::Pose RestPoses::share(const std::vector<BonePose>& pose) {
  std::string key(reinterpret_cast<const char*>(pose.data()), pose.size() * sizeof(BonePose));
  auto& slot = poses_[key];
  if (Pose kept = slot.lock()) return kept;
  Pose made = std::make_shared<const std::vector<BonePose>>(pose);
  slot = made;
  if (poses_.size() >= pruneAt_) {
    std::erase_if(poses_, [](const auto& entry) { return entry.second.expired(); });
    pruneAt_ = std::max<size_t>(16, 2 * poses_.size());
  }
  return made;
}

}  // namespace sea
