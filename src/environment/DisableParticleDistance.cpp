// Particle effects that stop far from the viewer.
#include "environment/DisableParticleDistance.h"

#include "platform/particles.h"

namespace sea {

// Each frame compares the viewer's distance with the limit and stops or starts the effect to
// match. The camera is looked up only while the reference is unset, so a failed search is repeated
// next frame. `play` limits starting to one call per return into range.
void DisableParticleDistance::onFrame() {
  if (!relativeCamera)
    if (SceneObject* viewer = findWithTag("MainCamera")) relativeCamera = &viewer->transform();
  auto* effect = getComponent<ParticleSystem>();
  if (!relativeCamera || !effect) return;
  const float d = sea::distance(transform().position(), relativeCamera->position());
  if (d >= distance) {
    effect->stop();
    play = false;
  } else if (!play) {
    effect->play();
    play = true;
  }
}

void DisableParticleDistance::describe(TypeInfo<DisableParticleDistance>& t) {
  t.field("relativeCamera", &DisableParticleDistance::relativeCamera);
  t.field("distance", &DisableParticleDistance::distance);
  t.field("play", &DisableParticleDistance::play);
}

SEA_REGISTER(DisableParticleDistance);

}  // namespace sea
