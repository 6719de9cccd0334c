// The fire light's fades and flicker.
#include "survival/Firelight.h"

namespace sea {

// Drives one light from two places that take turns: a fade routine started by Toggle and a
// per-frame flicker. m_IsInTransition decides which of them writes the intensity, and
// m_TargetState keeps an extinguished fire from flickering.
void Firelight::onCreate() {
  m_Light = getComponent<Light>();
  m_Light.setLabel("m_Light");
}

void Firelight::onFrame() {
  if (m_IsInTransition || !m_TargetState || !m_Light) return;
  const float t = Time::time();
  m_Light->intensity = m_LightIntensity + perlin(t, t + 3) * m_IntensityNoise;
}

void Firelight::Toggle(bool toggle) {
  m_TargetState = toggle;
  // A fade still under way is dropped first, so two routines never pull the light in opposite
  // directions; the new one continues from the current brightness.
  stopAllRoutines();
  startRoutine(C_Toggle(toggle));
}

Routine Firelight::C_Toggle(bool toggle) {
  m_IsInTransition = true;
  const float end = Time::time() + m_ToggleDuration;
  while (Time::time() < end) {
    const float dt = Time::deltaTime();
    // The step is a share of full brightness: with intensity 1, duration 0.5 and a 0.1 s frame it
    // moves 0.2.
    m_Light->intensity = moveTowards(m_Light->intensity, toggle ? m_LightIntensity : 0,
                                     dt * m_LightIntensity / m_ToggleDuration);
    m_Light->range = moveTowards(m_Light->range, toggle ? m_LightRange : 0, dt * m_LightRange / m_ToggleDuration);
    co_await nextFrame();
  }
  m_IsInTransition = false;
}

void Firelight::describe(TypeInfo<Firelight>& t) {
  t.field("m_ToggleDuration", &Firelight::m_ToggleDuration);
  t.field("m_LightIntensity", &Firelight::m_LightIntensity);
  t.field("m_LightRange", &Firelight::m_LightRange);
  t.field("m_IntensityNoise", &Firelight::m_IntensityNoise);
  t.field("m_IsInTransition", &Firelight::m_IsInTransition);
  t.field("m_TargetState", &Firelight::m_TargetState);
  t.op("Toggle", &Firelight::Toggle);
}

SEA_REGISTER(Firelight);

}  // namespace sea
