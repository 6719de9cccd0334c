// The shark's sounds.
#include "sharks/SharkSounds.h"

namespace sea {

namespace {
// Plays two distance-driven sounds at the shark's position, using distance to the target alone, so
// a bite heard here does not mean the player was caught.
constexpr double kBiteGap = 1.0;        // seconds between two bites at least
constexpr float kWarnAgainBeyond = 1.4f;  // times warnDistance: far enough back to warn again
}  // namespace

void SharkSounds::onFrame() {
  if (!target) return;
  const Vec3 here = transform().position();
  const float d = distance(here, target->position());
  // Two thresholds stop the warning repeating at the edge: with warnDistance 28 it sounds below 28
  // and is ready again only beyond 39.2.
  if (!warned_ && d < warnDistance) {
    warned_ = true;
    if (warning) AudioSource::playClipAtPoint(warning, here);
  } else if (warned_ && d > warnDistance * kWarnAgainBeyond) {
    warned_ = false;
  }
  // nextBite_ starts at 0, so the first bite sounds at once.
  if (d < biteDistance && Time::timeAsDouble() >= nextBite_) {
    nextBite_ = Time::timeAsDouble() + kBiteGap;
    if (bite) AudioSource::playClipAtPoint(bite, here);
  }
}

void SharkSounds::describe(TypeInfo<SharkSounds>& t) {
  t.field("target", &SharkSounds::target);
  t.field("warning", &SharkSounds::warning);
  t.field("bite", &SharkSounds::bite);
  t.field("warnDistance", &SharkSounds::warnDistance);
  t.field("biteDistance", &SharkSounds::biteDistance);
}

SEA_REGISTER(SharkSounds);

}  // namespace sea
