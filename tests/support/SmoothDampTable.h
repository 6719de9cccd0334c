// Smooth-damp steps worked out by hand from the formula, shared by the
// tests of the engine's math and of the scripts that smooth with it.
#pragma once

namespace sea::testing {

struct DampRun {
  const char* name;
  float current, target, velocity, smoothTime, deltaTime;
  int steps;
  float expectedValue, expectedVelocity;
};

// First row by hand: ω = 6.6667, x = 0.11111, e = 1/1.117360 = 0.894967,
// t = (0 + 6.6667·(−10))/60 = −1.11111, velocity = 7.40741·e = 6.62939,
// current = 10 + (−11.11111)·e = 0.05592. Later rows repeat the step.
inline const DampRun kRuns[] = {
    {"first step", 0, 10, 0, 0.3f, 1.0f / 60, 1, 0.0559201f, 6.6293866f},
    {"second step", 0, 10, 0, 0.3f, 1.0f / 60, 2, 0.2104122f, 11.8661670f},
    {"fifth step", 0, 10, 0, 0.3f, 1.0f / 60, 5, 1.0685679f, 21.2653144f},
    {"slow smoothing, long frames", 0, 10, 0, 1.0f, 0.1f, 3, 1.2120490f, 6.5909633f},
    {"overshoot upwards lands on target", 0, 1, 100, 0.3f, 0.1f, 1, 1, 0},
    {"overshoot downwards lands on target", 5, 1, -100, 0.3f, 0.1f, 1, 1, 0},
    {"moving away is not passing", 0, 10, -5, 0.3f, 1.0f / 60, 1, -0.0186605f, 2.6517546f},
    // T = 0.0001: ω = 20000, x = 333.33, e = 1.14189e-7.
    {"smallest smooth time", 0, 10, 0, 0.0001f, 1.0f / 60, 1, 9.9996182f, 7.6126344f},
    {"zero smooth time clamped", 0, 10, 0, 0.0f, 1.0f / 60, 1, 9.9996182f, 7.6126344f},
    {"negative smooth time clamped", 0, 10, 0, -1.0f, 1.0f / 60, 1, 9.9996182f, 7.6126344f},
    {"tiny smooth time clamped", 0, 10, 0, 1e-6f, 1.0f / 60, 1, 9.9996182f, 7.6126344f},
    {"no time passes", 3, 10, 4, 0.3f, 0, 1, 3, 4},
};

}  // namespace sea::testing
