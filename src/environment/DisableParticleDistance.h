// Runs the particle effect on its object only while the viewer is nearer
// than `distance`: at or beyond it the effect is stopped every frame, and
// the first frame back within it starts the effect again.
#pragma once

#include "platform/script.h"

namespace sea {

class DisableParticleDistance : public Script {
 public:
  Ref<Transform> relativeCamera;  // the "MainCamera" object when unset
  float distance = 0;
  bool play = false;  // started and not stopped since

  void onFrame() override;

  static void describe(TypeInfo<DisableParticleDistance>& t);
};

}  // namespace sea
