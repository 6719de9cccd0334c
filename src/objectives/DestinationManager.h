// The final destination of a level: a trigger volume the boat drives into.
// A tagged arrival switches to the destination camera, stops the boat after
// 1 second and completes the level after 7; a tagged object striking its
// solid collider completes the level at once. The first arrival decides the
// level for a win (a shark reaching the stopped boat no longer fails it) and
// is the only one: leaving and coming back within the 7 seconds changes
// nothing. A level already lost (the failure sequence has begun, the time
// has run out) has no arrival to celebrate.
#pragma once

#include "objectives/DestinationScript.h"

namespace sea {

class DestinationManager : public DestinationScript {
 public:
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;

  static void describe(TypeInfo<DestinationManager>& t);

 private:
  bool arrived_ = false;
};

}  // namespace sea
