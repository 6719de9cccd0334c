// Synthesised clips: sine and noise voices with simple envelopes, mixed
// into 16-bit mono at 22,050 samples a second.
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace sea {

namespace {
constexpr int kRate = 22050;
constexpr float kTwoPi = 2 * kPi;

// Repeatable noise in -1 … 1 for sample i (an integer hash, no generator state).
float noiseAt(uint32_t i) {
  uint32_t x = i * 0x9E3779B9u + 0x7F4A7C15u;
  x ^= x >> 16;
  x *= 0x85EBCA6Bu;
  x ^= x >> 13;
  x *= 0xC2B2AE35u;
  x ^= x >> 16;
  return float(x) / 2147483647.5f - 1.0f;
}

float midiHz(int note) { return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f); }

// Scales the mix to `peak` and makes the clip.
AudioClipPtr finish(const char* name, std::vector<float>& mix, float peak) {
  float top = 1e-6f;
  for (float s : mix) top = std::max(top, std::fabs(s));
  std::vector<int16_t> samples(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) samples[i] = int16_t(std::lround(mix[i] / top * peak * 32767.0f));
  return std::make_shared<AudioClip>(name, kRate, 1, std::move(samples));
}

// A diesel-like hum that loops seamlessly: every partial makes whole cycles in 2 s.
AudioClipPtr engineHum() {
  const int n = kRate * 2;
  std::vector<float> mix(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    float throb = 0.5f + 0.5f * std::sin(kTwoPi * 8 * t);
    float tone = std::sin(kTwoPi * 55 * t) + 0.6f * std::sin(kTwoPi * 110 * t) + 0.35f * std::sin(kTwoPi * 165 * t) +
                 0.2f * std::sin(kTwoPi * 220 * t);
    mix[size_t(i)] = tone * (0.6f + 0.4f * throb * throb) + 0.05f * noiseAt(uint32_t(i));
  }
  return finish("generated:engineHum", mix, 0.5f);
}

// Low-passed noise falling away, with a few droplets.
AudioClipPtr splash() {
  const int n = int(kRate * 0.8f);
  std::vector<float> mix(static_cast<size_t>(n));
  float low = 0;
  for (int i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    float smooth = 0.05f + 0.5f * std::exp(-t * 6);  // the filter closes as the splash settles
    low += smooth * (noiseAt(uint32_t(i)) - low);
    float body = low * std::min(1.0f, t / 0.01f) * std::exp(-t * 5);
    float drops = 0;
    for (int d = 0; d < 4; ++d) {
      float start = 0.15f + 0.12f * float(d);
      if (t < start) continue;
      float u = t - start;
      drops += 0.25f * std::sin(kTwoPi * (900 + 300 * float(d)) * u * (1 + 2 * u)) * std::exp(-u * 40);
    }
    mix[size_t(i)] = body + drops;
  }
  return finish("generated:splash", mix, 0.7f);
}

// Two crunches over a low thump.
AudioClipPtr bite() {
  const int n = int(kRate * 0.35f);
  std::vector<float> mix(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    float crunch = 0;
    for (float start : {0.0f, 0.12f})
      if (t >= start) crunch += noiseAt(uint32_t(i) * 7u) * std::exp(-(t - start) * 40);
    float thump = std::sin(kTwoPi * 90 * t) * std::exp(-t * 25);
    mix[size_t(i)] = 0.6f * crunch + thump;
  }
  return finish("generated:bite", mix, 0.8f);
}

// A short, soft tick.
AudioClipPtr click() {
  const int n = int(kRate * 0.03f);
  std::vector<float> mix(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    mix[size_t(i)] = std::sin(kTwoPi * 1800 * t) * std::exp(-t * 200) + 0.2f * noiseAt(uint32_t(i)) * std::exp(-t * 900);
  }
  return finish("generated:click", mix, 0.6f);
}

// Four bars at 100 beats a minute over C, A minor, F and G: a pad, a bass on
// beats one and three, and an arpeggio in eighths. Note tails wrap round to
// the start, so the loop has no seam.
AudioClipPtr menuMusic() {
  constexpr float kBeat = 0.6f;
  constexpr int kBars = 4;
  const int bar = int(kRate * kBeat * 4);
  const int n = bar * kBars;
  std::vector<float> mix(static_cast<size_t>(n));
  const int chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const int arp[8] = {0, 1, 2, 3, 2, 1, 0, 1};  // chord tone per eighth; 3 is the octave
  auto note = [&](int start, float seconds, float hz, float level, float decay, float bright) {
    const int len = int(seconds * kRate);
    for (int k = 0; k < len; ++k) {
      float t = float(k) / kRate;
      float env = std::min(1.0f, t / 0.01f) * std::exp(-t * decay);
      float wave = std::sin(kTwoPi * hz * t) + bright * std::sin(kTwoPi * 2 * hz * t);
      mix[size_t((start + k) % n)] += level * env * wave;
    }
  };
  for (int b = 0; b < kBars; ++b) {
    const int at = b * bar;
    for (int tone : chords[b])  // pad: slow swell over the bar
      for (int k = 0; k < bar; ++k) {
        float t = float(k) / float(bar);
        float env = std::sin(kPi * t);
        mix[size_t(at + k)] += 0.12f * env * std::sin(kTwoPi * midiHz(tone) * float(k) / kRate);
      }
    for (int beat : {0, 2}) note(at + int(beat * kBeat * kRate), 1.0f, midiHz(chords[b][0] - 24), 0.5f, 3, 0.3f);
    for (int e = 0; e < 8; ++e) {
      int tone = arp[e] == 3 ? chords[b][0] + 12 : chords[b][arp[e]];
      note(at + int(e * kBeat * 0.5f * kRate), 0.6f, midiHz(tone + 12), 0.22f, 6, 0.15f);
    }
  }
  return finish("generated:menuMusic", mix, 0.6f);
}

const std::vector<std::pair<std::string, std::function<AudioClipPtr()>>>& makers() {
  static const std::vector<std::pair<std::string, std::function<AudioClipPtr()>>> all = {
      {"engineHum", engineHum}, {"splash", splash}, {"bite", bite}, {"menuMusic", menuMusic}, {"click", click}};
  return all;
}
}  // namespace

AudioClipPtr synthesize(std::string_view sound) {
  for (const auto& [name, make] : makers())
    if (name == sound) return make();
  return nullptr;
}

std::vector<std::string> synthesizedNames() {
  std::vector<std::string> out;
  for (const auto& [name, _] : makers()) out.push_back(name);
  return out;
}

}  // namespace sea
