// Fog particles fading out close to the camera.
#include "environment/Fog.h"

namespace sea {

// Copies the live particles into `buffer_`, darkens or ends those near the camera, and hands the
// same count back, since changes to the copies count only once they are set.
void Fog::onFrame() {
  ParticleSystem* system = getComponent<ParticleSystem>();
  if (!system) return;
  const int count = system->getParticles(buffer_);
  const Vec3 eye = relativeCamera->position();
  for (int i = 0; i < count; ++i) {
    Particle& p = buffer_[size_t(i)];
    const float d = distance(p.position, eye);
    // With a fade distance of 0 nothing passes this test, so the division below never sees 0.
    if (!(d < startFadeDistance)) continue;
    // At distance 2.5 of 5, t is 0.5 and a red of 200 becomes about 0.39 in all three channels.
    const float t = clamp01(d / startFadeDistance);
    const float v = float(p.color.r) * t / 255.0f;
    if (v == 0) p.remainingLifetime = 0;
    else p.color = Color32::from({v, v, v, 1});
  }
  system->setParticles(std::span<const Particle>(buffer_.data(), size_t(count)));
}

void Fog::describe(TypeInfo<Fog>& t) {
  t.field("relativeCamera", &Fog::relativeCamera);
  t.field("startFadeDistance", &Fog::startFadeDistance);
}

SEA_REGISTER(Fog);

}  // namespace sea
