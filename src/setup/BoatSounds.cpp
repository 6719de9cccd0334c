// The boat's sound.
#include "setup/BoatSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"

namespace sea {

namespace {
constexpr double kSplashGap = 0.6;  // seconds between two splashes at least
}  // namespace

// boat_ stays empty when the object carries no BoatController, and onFrame then leaves all the
// sounds alone.
void BoatSounds::onStart() { boat_ = getComponent<BoatController>(); }

// Slams and collisions share this gap: after a splash at 10.0 s the next can sound at 10.6 s.
// Without a clip the gap is not started.
void BoatSounds::splashNow(float volume) {
  if (!splash || Time::timeAsDouble() < nextSplash_) return;
  nextSplash_ = Time::timeAsDouble() + kSplashGap;
  AudioSource::playClipAtPoint(splash, transform().position(), volume);
}

void BoatSounds::onFrame() {
  if (!boat_) return;
  const float dt = Time::deltaTime();
  const float speed = std::fabs(boat_->speed());
  // The floor of 0.1 keeps a topSpeed of zero from dividing by zero.
  const float pace = clamp01(speed / std::max(topSpeed, 0.1f));
  // The engine answers the throttle quickly and the speed slowly.
  float wanted = clamp01(0.6f * std::fabs(boat_->throttle()) + 0.4f * pace);
  // Full throttle at half of topSpeed wants 0.6 + 0.2 = 0.8. The cap at 1 keeps a long frame from
  // overshooting that.
  revs_ += (wanted - revs_) * std::min(1.0f, dt * (wanted > revs_ ? 3.0f : 1.5f));
  if (engine) {
    engine->pitch = lerp(idlePitch, fullPitch, revs_);
    engine->volume = lerp(idleVolume, fullVolume, revs_);
  }
  if (water) water->volume = lerp(quietWater, loudWater, pace);
  if (auto* body = getComponent<Rigidbody>()) {
    float down = -body->velocity().y;
    // A fall of 2 m/s cut to 0.5 is below 30 % (0.6), so it splashes at volume 0.5. A boat at 3
    // m/s or slower stays silent.
    if (fallSpeed_ > slamSpeed && down < fallSpeed_ * 0.3f && speed > 3) splashNow(clamp01(fallSpeed_ / 4));
    // Stored after the test, which needs the frame before.
    fallSpeed_ = down;
  }
}

void BoatSounds::onCollisionEnter(const Collision&) { splashNow(1); }

void BoatSounds::describe(TypeInfo<BoatSounds>& t) {
  t.field("engine", &BoatSounds::engine);
  t.field("water", &BoatSounds::water);
  t.field("splash", &BoatSounds::splash);
  t.field("idlePitch", &BoatSounds::idlePitch);
  t.field("fullPitch", &BoatSounds::fullPitch);
  t.field("idleVolume", &BoatSounds::idleVolume);
  t.field("fullVolume", &BoatSounds::fullVolume);
  t.field("quietWater", &BoatSounds::quietWater);
  t.field("loudWater", &BoatSounds::loudWater);
  t.field("topSpeed", &BoatSounds::topSpeed);
  t.field("slamSpeed", &BoatSounds::slamSpeed);
}

SEA_REGISTER(BoatSounds);

}  // namespace sea
