// Game time. Frame time scaled by the global time scale, the unscaled frame
// time, and the fixed physics step of 0.02 s of game time, which runs as
// many times per frame as scaled time allows.
#pragma once

#include <cstdint>

namespace sea {

struct Time {
  static float timeScale();
  // Negative values are refused (logged) and leave the scale as it was.
  static void setTimeScale(float scale);
  static float deltaTime();          // scaled; the fixed step inside a physics step
  static float unscaledDeltaTime();
  static float fixedDeltaTime();     // 0.02
  static float time();               // game seconds since start
  static double timeAsDouble();
  static float unscaledTime();
  static int64_t frameCount();
};

}  // namespace sea
