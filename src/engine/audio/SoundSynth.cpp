// The synthesiser: each note of each voice rendered on its own (source,
// low-pass, envelope and throb), then added into one mix, which is scaled to
// the sound's peak. A phase is a 32-bit fraction of a turn, so it wraps by
// itself and stays in [0, 2π); the sine is read from a table, and envelopes
// and glides are stepped by a factor a sample instead of an exp or pow each.
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sea {

namespace {
constexpr double kTwoPi = 2 * 3.14159265358979323846;
constexpr double kTurn = 4294967296.0;      // a whole turn of a phase
constexpr uint32_t kQuarterTurn = 1u << 30;

// Repeatable noise in -1 … 1 for sample i of a sound (an integer hash, no generator state).
float noiseAt(uint32_t i, uint32_t seed) {
  uint32_t x = i * 0x9E3779B9u + 0x7F4A7C15u + seed * 0x632BE5ABu;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return float(x) / 2147483647.5f - 1.0f;
}

// The sine over a whole turn in 4,096 steps, read with linear interpolation:
// within 3e-7 of std::sin.
class SineTable {
 public:
  SineTable() {
    for (uint32_t i = 0; i <= kSteps; ++i) values_[i] = std::sin(kTwoPi * i / kSteps);
  }
  double operator()(uint32_t phase) const {
    uint32_t i = phase >> kFractionBits;
    double fraction = double(phase & ((1u << kFractionBits) - 1)) * (1.0 / (1u << kFractionBits));
    return values_[i] + fraction * (values_[i + 1] - values_[i]);
  }

 private:
  static constexpr uint32_t kSteps = 4096;
  static constexpr int kFractionBits = 20;  // 32 bits of a turn: 12 pick the step, 20 lie between steps
  std::array<double, kSteps + 1> values_{};
};

const SineTable& sineTable() {
  static const SineTable table;
  return table;
}

// The phase step of `hz` at `rate` samples a second (below half the rate).
uint32_t phaseStep(double hz, double rate) { return uint32_t(std::lround(hz / rate * kTurn)); }

// The note's source: its partials, gliding by `sweep`, or its noise, which
// is the noise of the places in the sound it lands on.
void source(const SoundDescription& sound, const SoundVoice& voice, const SoundNote& note, std::vector<double>& out) {
  if (voice.wave == SoundWave::Noise) {
    for (int k = 0; k < note.length; ++k) out[size_t(k)] = noiseAt(uint32_t((note.start + k) % sound.samples), voice.seed);
    return;
  }
  const SineTable& sine = sineTable();
  const double glide = std::exp2(double(voice.sweep) / sound.rate);
  for (const SoundPartial& partial : voice.partials) {
    double hz = note.hz * partial.ratio;
    uint32_t phase = 0;
    if (voice.sweep == 0) {
      const uint32_t step = hz < sound.rate / 2.0 ? phaseStep(hz, sound.rate) : 0;  // above half the rate: left out
      for (int k = 0; k < note.length && step > 0; ++k, phase += step) out[size_t(k)] += partial.level * sine(phase);
      continue;
    }
    for (int k = 0; k < note.length && hz < sound.rate / 2.0; ++k, hz *= glide) {
      out[size_t(k)] += partial.level * sine(phase);
      phase += phaseStep(hz, sound.rate);
    }
  }
}

// The one-pole low-pass, its corner settling from `hz` towards `toHz`.
void lowPass(const SoundLowPass& lp, double rate, std::vector<double>& out, int length) {
  const double settle = std::exp(-double(lp.rate) / rate);
  double offset = lp.hz - lp.toHz, low = 0;
  for (int k = 0; k < length; ++k, offset *= settle) {
    double coefficient = 1 - std::exp(-kTwoPi * (lp.toHz + offset) / rate);
    low += coefficient * (out[size_t(k)] - low);
    out[size_t(k)] = low;
  }
}

// The voice's level, the envelope and the throb.
void shape(const SoundVoice& voice, double rate, std::vector<double>& out, int length) {
  const SineTable& sine = sineTable();
  const SoundEnvelope& e = voice.envelope;
  const double fall = std::exp(-double(e.decay) / rate);
  double gain = voice.level;
  for (int k = 0; k < length; ++k, gain *= fall) out[size_t(k)] *= gain;
  // The rise and the fall to silence follow a quarter sine over their spans.
  const int attack = std::min(length, int(std::lround(e.attack * rate)));
  const double rise = double(kQuarterTurn) / std::max(attack, 1);
  for (int k = 0; k < attack; ++k) out[size_t(k)] *= sine(uint32_t(rise * k));
  const int release = std::min(length, int(std::lround(e.release * rate)));
  const double fade = double(kQuarterTurn) / std::max(release, 1);
  for (int k = length - release; k < length; ++k) out[size_t(k)] *= sine(uint32_t(fade * (length - k)));
  const SoundThrob& t = voice.throb;
  if (t.depth <= 0) return;
  const uint32_t step = phaseStep(t.hz, rate);
  uint32_t phase = 0;
  for (int k = 0; k < length; ++k, phase += step) {
    double w = 0.5 + 0.5 * sine(phase);
    out[size_t(k)] *= 1 - t.depth + t.depth * w * w;
  }
}

// One note of `voice` added into `mix` at its start; past the end it goes on
// from the start for a loop and is cut otherwise.
void renderNote(const SoundDescription& sound, const SoundVoice& voice, const SoundNote& note, std::vector<float>& mix,
                std::vector<double>& work) {
  work.assign(size_t(note.length), 0.0);
  source(sound, voice, note, work);
  if (voice.lowPass.hz > 0) lowPass(voice.lowPass, sound.rate, work, note.length);
  shape(voice, sound.rate, work, note.length);
  int heard = sound.loop ? note.length : std::min(note.length, sound.samples - note.start);
  for (int k = 0, at = note.start; k < heard; ++k, at = at + 1 == sound.samples ? 0 : at + 1)
    mix[size_t(at)] += float(work[size_t(k)]);
}

}  // namespace

// Every note of every voice mixed, scaled to the sound's peak.
std::vector<int16_t> synthesize(const SoundDescription& sound) {
  std::vector<float> mix(size_t(sound.samples), 0.0f);
  std::vector<double> work;  // one note, before it is mixed in
  for (const SoundVoice& voice : sound.voices)
    for (const SoundNote& note : voice.notes) renderNote(sound, voice, note, mix, work);
  float top = 1e-6f;
  for (float s : mix) top = std::max(top, std::fabs(s));
  std::vector<int16_t> samples(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) samples[i] = int16_t(std::lround(mix[i] / top * sound.peak * 32767.0f));
  return samples;
}

}  // namespace sea
