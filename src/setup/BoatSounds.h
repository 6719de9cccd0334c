// The boat's sound: the engine's note rising and swelling with the
// throttle and the speed (it revs ahead of the boat, as engines do), the
// rush of water along the hull growing with the speed, and a splash when
// the hull slams down onto a wave or runs into something.
#pragma once

#include "kits/boat/BoatController.h"
#include "platform/audio.h"
#include "platform/script.h"

namespace sea {

class BoatSounds : public Script {
 public:
  Ref<AudioSource> engine;  // the looping hum, on the boat
  Ref<AudioSource> water;   // the looping rush, on the boat
  AudioClipPtr splash;
  float idlePitch = 0.55f, fullPitch = 1.6f;
  float idleVolume = 0.25f, fullVolume = 0.8f;
  float quietWater = 0.0f, loudWater = 0.7f;
  float topSpeed = 14;       // m/s at which the water is at its loudest
  float slamSpeed = 1.5f;    // m/s downwards that a wave stops short: a splash

  void onStart() override;
  void onFrame() override;
  void onCollisionEnter(const Collision& c) override;

  static void describe(TypeInfo<BoatSounds>& t);

 private:
  void splashNow(float volume);
  Ref<BoatController> boat_;
  float revs_ = 0;          // 0 idle … 1 flat out, following the throttle
  float fallSpeed_ = 0;     // how fast the hull was going down, the frame before
  double nextSplash_ = 0;
};

}  // namespace sea
