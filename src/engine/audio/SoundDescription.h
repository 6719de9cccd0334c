// A sound the engine makes itself, as content/sounds.json describes it
// (docs/sounds.md): voices of sine partials or noise, each playing notes
// with an envelope, mixed into 16-bit mono and scaled to a peak. Plain data,
// checked when read (engine/audio/SoundFile.h): every count, time and
// frequency here is within the limits given there.
#pragma once

#include <cstdint>
#include <vector>

namespace sea {

enum class SoundWave {
  Sine,   // the sum of the voice's partials
  Noise,  // repeatable white noise
};

// A partial: `ratio` times the note's pitch, at `level`.
struct SoundPartial {
  float ratio = 1;
  float level = 1;
};

// How loud a note is over its length: a rise over `attack` seconds, an
// exponential fall of `decay` per second, and a fall to silence over the
// last `release` seconds. Rise and fall follow a quarter sine.
struct SoundEnvelope {
  float attack = 0;
  float decay = 0;
  float release = 0;
};

// An amplitude swing `hz` times a second between 1 - depth and 1.
struct SoundThrob {
  float hz = 0;
  float depth = 0;
};

// A one-pole low-pass whose corner starts at `hz` and settles towards `toHz`
// at `rate` per second (exponentially); `hz` 0: none.
struct SoundLowPass {
  float hz = 0;
  float toHz = 0;
  float rate = 0;
};

// One note of a voice, in samples of its sound.
struct SoundNote {
  int start = 0;
  int length = 0;
  float hz = 0;  // sine voices: the pitch the partials are multiples of
};

struct SoundVoice {
  SoundWave wave = SoundWave::Sine;
  std::vector<SoundPartial> partials{SoundPartial{}};
  uint32_t seed = 0;  // noise: which noise
  float level = 1;
  SoundEnvelope envelope;
  float sweep = 0;    // octaves a second the pitch glides from each note's start
  SoundThrob throb;
  SoundLowPass lowPass;
  std::vector<SoundNote> notes;
};

struct SoundDescription {
  int rate = 22050;   // samples a second
  int samples = 0;    // the clip's length
  bool loop = false;  // a loop: notes running past the end go on from the start
  float peak = 0.7f;  // the loudest sample, as a share of full scale
  std::vector<SoundVoice> voices;
};

}  // namespace sea
