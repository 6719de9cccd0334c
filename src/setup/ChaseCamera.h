// The driving camera: follows the boat from behind and above on a spring,
// looks a little ahead of where the boat is going, pulls back as it speeds
// up, and keeps out of islands, docks and the sea. It places itself in the
// world every late frame (its parent, the boat follower, has moved by
// then); it starts behind the boat whenever it is switched on again, as
// after a cut to another camera.
#pragma once

#include "platform/script.h"

namespace sea {

class ChaseCamera : public Script {
 public:
  Ref<Transform> target;       // what it follows: the boat follower
  float distance = 9;          // behind the target, at rest
  float height = 3.6f;         // above it
  float speedPullBack = 0.25f; // further back per m/s of speed
  float lookHeight = 1.2f;     // the point looked at, above the target
  float lookAhead = 0.5f;      // seconds of the target's motion the look leads by
  float smoothTime = 0.3f;     // of the spring
  float clearance = 0.5f;      // kept from anything solid
  float lowest = 1.2f;         // the lowest it goes, above the sea

  void onEnable() override;
  void onLateFrame() override;

  static void describe(TypeInfo<ChaseCamera>& t);

 private:
  // Where the camera wants to be and what it looks at, for the target as it is now.
  void aim(Vec3& at, Vec3& look) const;
  // `at` pulled in towards `pivot` until it is clear of solid things.
  Vec3 clearOfObstacles(Vec3 pivot, Vec3 at) const;

  Vec3 velocity_;      // the spring's
  Vec3 lastTarget_;
  Vec3 targetMotion_;  // the target's smoothed velocity
  bool placed_ = false;
};

}  // namespace sea
