// Particle systems: emission over time and in bursts, start values that are
// constants or random ranges, a cone, sphere or box to emit from, gravity,
// and simulation in the system's own space or in world space. Scripts can
// read the live particles, change them and write them back.
//
// Systems advance once per frame by the scaled frame time, after routines
// and before the late frame step. A system on an object that is inactive
// in the hierarchy (or disabled) stands still.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/enum_text.h"
#include "platform/math.h"
#include "platform/reflect.h"

namespace sea {

// A colour of four 8-bit channels.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  static Color32 from(Color c);
  Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};

// One live particle. Positions and velocities are in the system's
// simulation space: its own object's space for Local, the world for World.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float remainingLifetime = 0;  // seconds; 0 or less: the particle dies
  float startLifetime = 0;
  float size = 1;
  Color32 color;
};

// A number drawn between min and max for each new particle (a constant when
// they are equal). Scene files write a number or [min, max].
struct FloatRange {
  float min = 0, max = 0;
  FloatRange() = default;
  FloatRange(float constant) : min(constant), max(constant) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  bool operator==(const FloatRange&) const = default;
};

// A colour between two colours for each new particle (one random blend).
// Scene files write a colour or [colour, colour].
struct ColorRange {
  Color min{1, 1, 1, 1}, max{1, 1, 1, 1};
  ColorRange() = default;
  ColorRange(Color constant) : min(constant), max(constant) {}
  ColorRange(Color lo, Color hi) : min(lo), max(hi) {}
  bool operator==(const ColorRange&) const = default;
};

// `count` particles at `time` seconds into each cycle of the system; with
// `cycles` > 1 again every `interval` seconds after that.
struct ParticleBurst {
  float time = 0;
  FloatRange count{30};
  int cycles = 1;
  float interval = 0.01f;
};

enum class ParticleSpace { Local, World };
inline std::span<const char* const> enumTexts(ParticleSpace) {
  static constexpr const char* words[] = {"local", "world"};
  return words;
}
template <>
struct FieldCodec<ParticleSpace> : EnumTextCodec<ParticleSpace> {};

// Where new particles start and which way they fly, in the object's space:
// a cone opening along +Z from a disc of `shapeRadius`, a ball of
// `shapeRadius` flying outwards, a box of `shapeBoxSize` flying along +Z,
// or a point flying along +Z.
enum class ParticleShape { Cone, Sphere, Box, Point };
inline std::span<const char* const> enumTexts(ParticleShape) {
  static constexpr const char* words[] = {"cone", "sphere", "box", "point"};
  return words;
}
template <>
struct FieldCodec<ParticleShape> : EnumTextCodec<ParticleShape> {};

// How a system's particles meet what lies behind them: "alpha" lays each
// colour over it by its alpha; "additive" adds the colour, weighted by its
// alpha, so a particle that darkens toward black fades away (fog, glow).
enum class ParticleBlending { Alpha, Additive };
inline std::span<const char* const> enumTexts(ParticleBlending) {
  static constexpr const char* words[] = {"alpha", "additive"};
  return words;
}
template <>
struct FieldCodec<ParticleBlending> : EnumTextCodec<ParticleBlending> {};

class ParticleSystem : public Component {
 public:
  // Main settings.
  float duration = 5;      // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  ColorRange startColor;
  float gravityModifier = 0;  // times the world's gravity (0, -9.81, 0)
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 1000;
  // Emission.
  bool emissionEnabled = true;
  FloatRange rateOverTime{10};  // particles a second
  std::vector<ParticleBurst> bursts;
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;  // degrees, cone
  float shapeRadius = 1;
  Vec3 shapeBoxSize{1, 1, 1};
  // Drawing.
  ParticleBlending blending = ParticleBlending::Alpha;

  // Starts emitting (from the cycle's start unless paused, when it goes on).
  void play();
  // Ends emission; live particles go on to the end of their lives unless
  // `clear` also removes them.
  void stop(bool clear = false);
  // Freezes emission and particles until play().
  void pause();
  // Removes every live particle.
  void clear();
  // Emits `count` particles now, as emission would (within maxParticles).
  void emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  // Playing, or still with live particles.
  bool isAlive() const { return isPlaying() || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // Copies up to out.size() live particles into `out`; answers how many.
  int getParticles(std::span<Particle> out) const;
  // Makes the first `count` particles of `in` the live ones (at most
  // maxParticles); particles the system had beyond them are gone, and
  // particles whose remaining lifetime is 0 or less are removed.
  void setParticles(std::span<const Particle> in);
  // The live particles, in place (for engine code and tools).
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances by `dt` seconds: particles age, fall and move, dead ones go,
  // and new ones are emitted. The engine calls it once a frame.
  void simulate(float dt);

  void onEnable() override;
  void onDisable() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<ParticleSystem>& t);

 private:
  enum class State { Stopped, Playing, Paused };
  void emitBetween(float from, float to);
  void spawn(int count);

  std::vector<Particle> particles_;
  State state_ = State::Stopped;
  float time_ = 0;
  float emitCarry_ = 0;  // fraction of a particle owed by the rate
  bool cycleDone_ = false;
};

template <>
struct FieldCodec<FloatRange> {
  static const char* name() { return "number or [min, max]"; }
  static bool read(const Value& v, FloatRange& out, RefResolver&, std::string& why);
  static Value write(const FloatRange& r);
  static void remap(FloatRange&, const RefRemap&) {}
};

template <>
struct FieldCodec<ColorRange> {
  static const char* name() { return "colour or [colour, colour]"; }
  static bool read(const Value& v, ColorRange& out, RefResolver&, std::string& why);
  static Value write(const ColorRange& r);
  static void remap(ColorRange&, const RefRemap&) {}
};

template <>
struct FieldCodec<ParticleBurst> {
  static const char* name() { return "burst"; }
  static bool read(const Value& v, ParticleBurst& out, RefResolver&, std::string& why);
  static Value write(const ParticleBurst& b);
  static void remap(ParticleBurst&, const RefRemap&) {}
};

}  // namespace sea
