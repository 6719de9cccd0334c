// The game's Random calls, answered by the current engine's generator.
#include "platform/random.h"

#include "engine/core/Engine.h"
#include "engine/core/math/RandomSource.h"

namespace sea {

// These calls all draw from the current engine's generator, so a draw made by one of them moves
// the sequence on for the others.
float Random::range(float min, float max) { return Engine::current().random().range(min, max); }

int Random::range(int min, int max) { return Engine::current().random().range(min, max); }

float Random::value() { return Engine::current().random().value01(); }

Vec3 Random::insideUnitSphere() {
  RandomSource& random = Engine::current().random();
  for (;;) {
    const Vec3 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
    // Points outside the ball are thrown away, not scaled in, which keeps the density even; about
    // 52% of tries pass.
    if (p.lengthSquared() <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  RandomSource& random = Engine::current().random();
  for (;;) {
    const Vec2 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace sea
