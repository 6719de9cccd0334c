// Lets a particle effect run for a random time, stops its emission, waits
// for the last particles to die and removes the effect's object.
#pragma once

#include "platform/script.h"

namespace sea {

class ParticleDestroyer : public Script {
 public:
  float m_MinDuration = 8;
  float m_MaxDuration = 10;
  float m_MaxLifetime = 0;
  bool m_EarlyStop = false;

  void onStart() override { startRoutine(C_CleanUp()); }
  // Holds the effect in its running state for as long as the flag is set.
  void Stop() { m_EarlyStop = true; }
  Routine C_CleanUp();

  static void describe(TypeInfo<ParticleDestroyer>& t);
};

}  // namespace sea
