// The particle effect's clean-up routine.
#include "survival/ParticleDestroyer.h"

#include <algorithm>

#include "platform/particles.h"
#include "platform/scenes.h"

namespace sea {

// Runs the whole clean-up as one routine: it collects the particle systems, waits out the random
// running time, ends emission and destroys the object once the longest-lived particles have had
// time to fade.
Routine ParticleDestroyer::C_CleanUp() {
  std::vector<Ref<ParticleSystem>> systems;
  for (ParticleSystem* p : object().getComponentsInChildren<ParticleSystem>()) {
    systems.emplace_back(p);
    // The field's existing value acts as a minimum; from 0, lifetimes of 2 and 5 give a wait of 5.
    m_MaxLifetime = std::max(m_MaxLifetime, p->startLifetime.max);
  }
  const float stop = Time::time() + Random::range(m_MinDuration, m_MaxDuration);
  while (Time::time() < stop || m_EarlyStop) co_await nextFrame();
  // A system may have been destroyed during the wait, hence the check.
  for (auto& p : systems)
    if (p) p->emissionEnabled = false;
  co_await waitSeconds(m_MaxLifetime);
  destroy(object());
}

void ParticleDestroyer::describe(TypeInfo<ParticleDestroyer>& t) {
  t.field("m_MinDuration", &ParticleDestroyer::m_MinDuration);
  t.field("m_MaxDuration", &ParticleDestroyer::m_MaxDuration);
  t.field("m_MaxLifetime", &ParticleDestroyer::m_MaxLifetime);
  t.field("m_EarlyStop", &ParticleDestroyer::m_EarlyStop);
  t.op("Stop", &ParticleDestroyer::Stop);
}

SEA_REGISTER(ParticleDestroyer);

}  // namespace sea
