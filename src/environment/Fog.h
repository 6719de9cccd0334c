// On a fog particle system: particles that come closer to the reference
// camera than `startFadeDistance` darken each frame by how near they are,
// and go once they are black. At most the first 1000 particles are looked at.
#pragma once

#include <array>

#include "platform/particles.h"
#include "platform/script.h"

namespace sea {

class Fog : public Script {
 public:
  static constexpr int kBufferSize = 1000;

  Ref<Transform> relativeCamera;
  float startFadeDistance = 5;

  void onFrame() override;

  static void describe(TypeInfo<Fog>& t);

 private:
  std::array<Particle, kBufferSize> buffer_;
};

}  // namespace sea
