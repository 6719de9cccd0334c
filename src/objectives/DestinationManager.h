// The final destination of a level: a trigger volume the boat drives into.
// A tagged arrival switches to the destination camera, stops the boat after
// 1 second and completes the level after 7; a tagged object striking its
// solid collider completes the level at once. Every arrival counts: a second
// one starts its own camera switch and timed calls.
#pragma once

#include "objectives/DestinationScript.h"

namespace sea {

class DestinationManager : public DestinationScript {
 public:
  void onCreate() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;

  static void describe(TypeInfo<DestinationManager>& t);
};

}  // namespace sea
