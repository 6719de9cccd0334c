// What a shark sounds like to the player: a warning, heard from where the
// shark is, as it comes within `warnDistance` of what it hunts (once, until
// it has fallen well back again), and its bite when it closes its jaws
// within `biteDistance` (at most once a second).
#pragma once

#include "platform/audio.h"
#include "platform/script.h"

namespace sea {

class SharkSounds : public Script {
 public:
  Ref<Transform> target;  // the boat follower, or the player
  AudioClipPtr warning;
  AudioClipPtr bite;
  float warnDistance = 28;
  float biteDistance = 3.5f;

  void onFrame() override;

  static void describe(TypeInfo<SharkSounds>& t);

 private:
  bool warned_ = false;
  double nextBite_ = 0;
};

}  // namespace sea
