// Particle systems: playing states, emission, shapes and the per-frame step.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/math/RandomSource.h"
#include "engine/particles/ParticleService.h"
#include "platform/particles.h"

namespace sea {

namespace {
// Runs one particle system: play, pause and stop steer its state, and simulate moves the living
// particles and then emits for the time that passed. Emission goes through emitBetween, which
// turns a stretch of the cycle into counts, and spawn, which makes the particles from the shape
// and the start ranges. Random draws come from the current engine's source. ParticleService calls
// simulate only between onEnable and onDisable.
constexpr float kGravity = -9.81f;
// Lower bound for the cycle length in simulate, whose loop subtracts one cycle per round and would
// never end with a duration of 0.
constexpr float kShortestCycle = 0.01f;

RandomSource& rng() { return Engine::current().random(); }

// A range with equal ends draws no random number, so it does not advance the shared sequence.
float pick(const FloatRange& r) { return r.min == r.max ? r.min : rng().range(r.min, r.max); }

// One draw serves all channels, so the result lies on the line between the two colours.
Color pick(const ColorRange& r) { return r.min == r.max ? r.min : lerp(r.min, r.max, rng().value01()); }

uint8_t toByte(float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); }

// Start point and direction of a new particle, in the system's own space.
void sampleShape(const ParticleSystem& s, Vec3& position, Vec3& direction) {
  RandomSource& r = rng();
  switch (s.shape) {
    case ParticleShape::Cone: {
      float around = r.range(0.0f, 2 * kPi);
      // A draw of 0.25 gives 0.5: a quarter of the points fall within half the radius, which holds
      // a quarter of the area.
      float out = std::sqrt(r.value01());  // evenly over the disc
      position = Vec3{std::cos(around), std::sin(around), 0} * (out * s.shapeRadius);
      // The lean grows with the distance from the axis: at 30 degrees, a particle starting halfway
      // out leans 15 and one at the centre goes straight along z.
      float tilt = s.shapeAngle * kDeg2Rad * out;
      direction = {std::cos(around) * std::sin(tilt), std::sin(around) * std::sin(tilt), std::cos(tilt)};
      return;
    }
    case ParticleShape::Sphere: {
      Vec3 p;
      // Points of the cube outside the unit ball are drawn again, which keeps the rest evenly
      // spread through the volume.
      do {
        p = {r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f)};
      } while (p.lengthSquared() > 1);
      position = p * s.shapeRadius;
      // A point almost at the centre has no usable direction, so it goes up.
      direction = p.lengthSquared() > 1e-8f ? p.normalized() : Vec3::up();
      return;
    }
    case ParticleShape::Box:
      position = {r.range(-0.5f, 0.5f) * s.shapeBoxSize.x, r.range(-0.5f, 0.5f) * s.shapeBoxSize.y,
                  r.range(-0.5f, 0.5f) * s.shapeBoxSize.z};
      direction = Vec3::forward();
      return;
    case ParticleShape::Point:
      position = Vec3::zero();
      direction = Vec3::forward();
      return;
  }
}
}  // namespace

Color32 Color32::from(Color c) { return {toByte(c.x), toByte(c.y), toByte(c.z), toByte(c.w)}; }

// Resuming from pause keeps the cycle time. A running cycle is left alone, while a finished one
// whose particles are still alive starts over.
void ParticleSystem::play() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing && !cycleDone_) return;
  state_ = State::Playing;
  time_ = 0;
  emitCarry_ = 0;
  cycleDone_ = false;
}

// Without clearToo the living particles stay and simulate keeps moving them until they expire.
void ParticleSystem::stop(bool clearToo) {
  state_ = State::Stopped;
  cycleDone_ = false;
  if (clearToo) particles_.clear();
}

void ParticleSystem::pause() { state_ = State::Paused; }

void ParticleSystem::clear() { particles_.clear(); }

// Works in any state and with emissionEnabled off; only maxParticles limits it.
void ParticleSystem::emit(int count) { spawn(count); }

int ParticleSystem::getParticles(std::span<Particle> out) const {
  size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return int(n);
}

void ParticleSystem::setParticles(std::span<const Particle> in) {
  size_t n = std::min(in.size(), size_t(std::max(maxParticles, 0)));
  particles_.assign(in.begin(), in.begin() + std::ptrdiff_t(n));
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::simulate(float dt) {
  if (state_ == State::Paused || dt <= 0) return;
  Vec3 gravity{0, kGravity * gravityModifier, 0};
  // Local particles are stored in the system's own axes, so world-down has to be turned into them.
  if (simulationSpace == ParticleSpace::Local) gravity = transform().inverseTransformDirection(gravity);
  const Vec3 fall = gravity * dt;
  size_t kept = 0;
  for (size_t i = 0, n = particles_.size(); i < n; ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) continue;
    p.velocity += fall;
    p.position += p.velocity * dt;
    // Survivors move forward over the expired ones, which keeps their order without a second
    // buffer.
    particles_[kept++] = p;
  }
  particles_.resize(kept);

  if (state_ == State::Playing && !cycleDone_) {
    float cycle = std::max(duration, kShortestCycle);
    float from = time_, to = time_ + dt;
    // A step may cross one or more cycle ends. With a cycle of 1, time 0.9 and dt 0.3, it emits
    // for 0.9 to 1, then for 0 to 0.2, and time_ becomes 0.2.
    while (to >= cycle) {
      emitBetween(from, cycle);
      if (!looping) {
        cycleDone_ = true;
        break;
      }
      from = 0;
      to -= cycle;
    }
    if (cycleDone_) {
      time_ = cycle;
    } else {
      emitBetween(from, to);
      time_ = to;
    }
  }
  // A system that does not loop counts as playing until its last particle is gone.
  if (state_ == State::Playing && cycleDone_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::emitBetween(float from, float to) {
  if (!emissionEnabled) return;
  // The fraction is carried over: at rate 10, a stretch of 0.25 s is worth 2.5, so 2 appear now
  // and the next such stretch gives 3.
  emitCarry_ += std::max(pick(rateOverTime), 0.0f) * (to - from);
  int due = int(emitCarry_);
  emitCarry_ -= float(due);
  spawn(due);
  for (const ParticleBurst& b : bursts)
    for (int c = 0; c < std::max(b.cycles, 1); ++c) {
      float at = b.time + float(c) * b.interval;
      // The end is excluded, so a burst on the seam between two stretches fires once, in the later
      // one.
      if (at >= from && at < to) spawn(int(std::lround(pick(b.count))));
    }
}

void ParticleSystem::spawn(int count) {
  // Particles beyond maxParticles are dropped, not postponed.
  count = std::min(count, maxParticles - int(particles_.size()));
  if (count <= 0) return;
  const bool world = simulationSpace == ParticleSpace::World;
  const Mat4 toWorld = transform().localToWorldMatrix();
  const Quat turn = transform().rotation();
  for (int i = 0; i < count; ++i) {
    Vec3 position, direction;
    sampleShape(*this, position, direction);
    Particle p;
    p.velocity = direction * pick(startSpeed);
    p.position = position;
    if (world) {
      p.position = toWorld.transformPoint(position);
      // Only the rotation applies to velocity, so the object's scale moves the start point but
      // does not change the speed.
      p.velocity = turn * p.velocity;
    }
    p.startLifetime = p.remainingLifetime = pick(startLifetime);
    p.size = pick(startSize);
    p.color = Color32::from(pick(startColor));
    if (p.remainingLifetime > 0) particles_.push_back(p);
  }
}

void ParticleSystem::onEnable() {
  Engine::current().particles().add(*this);
  if (playOnAwake) play();
}

// The service holds a plain pointer, so it must be taken out here. The particles stay as they are,
// frozen until the system is enabled again.
void ParticleSystem::onDisable() { Engine::current().particles().remove(*this); }

void ParticleSystem::inspect(Value& out) const {
  out.set("particleCount", particleCount());
  out.set("isPlaying", isPlaying());
}

void ParticleSystem::describe(TypeInfo<ParticleSystem>& t) {
  t.field("duration", &ParticleSystem::duration);
  t.field("looping", &ParticleSystem::looping);
  t.field("playOnAwake", &ParticleSystem::playOnAwake);
  t.field("startLifetime", &ParticleSystem::startLifetime);
  t.field("startSpeed", &ParticleSystem::startSpeed);
  t.field("startSize", &ParticleSystem::startSize);
  t.field("startColor", &ParticleSystem::startColor);
  t.field("gravityModifier", &ParticleSystem::gravityModifier);
  t.field("simulationSpace", &ParticleSystem::simulationSpace);
  t.field("maxParticles", &ParticleSystem::maxParticles);
  t.field("emissionEnabled", &ParticleSystem::emissionEnabled);
  t.field("rateOverTime", &ParticleSystem::rateOverTime);
  t.field("bursts", &ParticleSystem::bursts);
  t.field("shape", &ParticleSystem::shape);
  t.field("shapeAngle", &ParticleSystem::shapeAngle);
  t.field("shapeRadius", &ParticleSystem::shapeRadius);
  t.field("shapeBoxSize", &ParticleSystem::shapeBoxSize);
  t.field("blending", &ParticleSystem::blending);
  t.op("play", &ParticleSystem::play);
  t.op("stop", &ParticleSystem::stop);
  t.op("pause", &ParticleSystem::pause);
  t.op("clear", &ParticleSystem::clear);
  t.op("emit", &ParticleSystem::emit);
}

SEA_REGISTER(ParticleSystem);

}  // namespace sea
