// Root motion: how far a clip's curves on the object itself carry it
// between two normalised times, as a move and a turn in the object's own
// frame at the earlier time. Looping clips add up whole loops.
#pragma once

#include "engine/anim/AnimatorController.h"

namespace sea {

struct RootDelta {
  Vec3 position;
  Quat rotation;

  // This delta followed by `next` (given in the frame this one ends in).
  void then(const RootDelta& next) {
    position += rotation * next.position;
    rotation = (rotation * next.rotation).normalized();
  }
};

// The motion of `use` from normalised time `from` to `to` (from <= to).
RootDelta clipRootMotion(const ClipUse& use, double from, double to);

// The weighted blend of the root motion of several clips. A clip without
// root curves stands still: its weight holds the blend back, so a turn
// weighted 0.1 beside an idle turns a tenth as far.
class RootMotionSum {
 public:
  void add(RootDelta d, float weight);
  void addStill(float weight);
  bool moves() const { return moves_; }
  RootDelta total() const { return {position_, toQuat(turn_).normalized()}; }

 private:
  void blend(const RootDelta& d, float weight);

  Vec3 position_;
  Vec4 turn_;  // weighted sum of the turns, on one hemisphere
  bool moves_ = false;
};

}  // namespace sea
