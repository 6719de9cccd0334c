// Mixing one animator's pose, layer by layer, over its bone table. The pose
// starts each frame as the rest pose; each layer sums the weighted samples
// of its clips per bone, fills whatever weight its clips leave with the
// pose below, and then lays itself over that pose by the layer weight
// (override) or adds its change from each clip's first frame (additive).
// A layer only visits the bones its clips touch.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace sea {

struct BonePose {
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one();
};

class PoseMixer {
 public:
  // Starts a frame from the rest pose, with `root` as the object's own entry.
  void reset(const std::vector<BonePose>& rest, const BonePose& root);
  // `soleClip`: the layer plays one clip at full weight, so its rotations
  // need making unit only once, when the layer is laid.
  void beginLayer(bool additive, bool soleClip);
  // Samples every curve of a clip at `time` seconds into the layer, each
  // search for keys starting from its cursor in `cursors` (one per curve of
  // the clip, kept by the player). `mask` (per bone, may be null) limits
  // the bones; root motion leaves out the object's own position and
  // rotation.
  void add(const ClipUse& use, float time, float weight, const uint8_t* mask, bool rootMotion, uint16_t* cursors);
  // Lays the layer over the pose by `weight`.
  void endLayer(float weight);
  const std::vector<BonePose>& pose() const { return pose_; }

 private:
  struct BoneSum {
    Vec3 position;
    Vec3 scale;
    Vec4 rotation;
    float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
    bool touched = false;
  };
  BoneSum& touch(size_t bone);
  static inline void addOnto(const BoneSum& s, BonePose& p, float weight);
  static inline void layOver(const BoneSum& s, BonePose& p, float weight);

  std::vector<BonePose> pose_;
  std::vector<BoneSum> sums_;      // all zero but the bones in touched_
  std::vector<uint32_t> touched_;  // bones the layer's clips moved, in the order they first did
  bool additive_ = false;
  bool soleClip_ = false;
};

}  // namespace sea
