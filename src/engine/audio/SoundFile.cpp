// content/sounds.json, read into sound descriptions within the limits of
// docs/sounds.md.
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/core/data/DataReader.h"

namespace sea {

namespace {
// Turns the JSON document of sounds into checked SoundDescriptions, with times converted from
// seconds or beats to samples. Control runs from readSoundBook through parseSoundBook to
// readSound, which reads each voice with readVoice and its helpers. A SoundFrame carries the
// sound's rate, length and tempo down to them, so it has to be filled before the first voice is
// read. A value out of bounds raises a DataRefusal, which parseSoundBook catches for each sound,
// so one bad sound does not cost the others.
constexpr size_t kMaxFileBytes = 1024 * 1024;
constexpr int kMaxDepth = 8;
constexpr size_t kMaxSounds = 256;
constexpr size_t kMaxName = 64;
constexpr size_t kMaxVoices = 32;
constexpr size_t kMaxPartials = 16;
constexpr size_t kMaxNotes = 4096;
constexpr double kMaxSeconds = 30;
constexpr double kMaxHz = 20000;
constexpr double kMaxLevel = 16;
// Samples times partials, summed over a sound's notes: what making it costs.
constexpr double kMaxWork = 64e6;

// What the voice is being read against.
struct SoundFrame {
  double rate;
  double seconds;
  double bpm;  // 0: the sound gives no tempo
};

// The name becomes part of a file name in the sound cache, so path separators must stay out. The
// cast is needed because isalnum is undefined for negative char values.
bool validName(const std::string& name) {
  if (name.empty() || name.size() > kMaxName) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// A number above 0 and at most `highest`.
double positive(const DataAt& at, double highest) {
  // The range check lets 0 through, so 0 is refused separately.
  double x = at.number(0, highest);
  if (x <= 0) at.refuse("must be above 0");
  return x;
}

// A pitch that the sound's sample rate can carry.
float pitch(const DataAt& at, double hz, const SoundFrame& f) {
  // A rate of 22,050 carries pitches below 11,025 Hz; exactly 11,025 is refused.
  if (hz >= f.rate / 2)
    at.refuse(std::to_string(int(hz)) + " Hz is not below half the sample rate (" + std::to_string(int(f.rate / 2)) +
              " Hz)");
  return float(hz);
}

// Rounds to the nearest sample, halves upwards: 0.25 s at 22,050 is 5512.5, which gives 5513. The
// largest result, 30 s at 48,000, is 1,440,000 and fits an int.
int samplesOf(double seconds, const SoundFrame& f) { return int(std::lround(seconds * f.rate)); }

// Each partial is a pair [ratio, level]. The ratio must be above 0, while a level of 0 is allowed.
std::vector<SoundPartial> readPartials(const DataAt& at) {
  std::vector<SoundPartial> out;
  const Value::List& list = at.list(1, kMaxPartials);
  for (size_t i = 0; i < list.size(); ++i) {
    DataAt p = at[i];
    p.list(2, 2);
    out.push_back({float(positive(p[0], 64)), float(p[1].number(0, kMaxLevel))});
  }
  return out;
}

SoundEnvelope readEnvelope(const DataAt& at) {
  at.object({"attack", "decay", "release"});
  return {float(at.number("attack", 0, kMaxSeconds, 0)), float(at.number("decay", 0, 10000, 0)),
          float(at.number("release", 0, kMaxSeconds, 0))};
}

SoundThrob readThrob(const DataAt& at, const SoundFrame& f) {
  at.object({"hz", "depth"});
  DataAt hz = at["hz"];
  return {pitch(hz, positive(hz, kMaxHz), f), float(at["depth"].number(0, 1))};
}

SoundLowPass readLowPass(const DataAt& at) {
  at.object({"hz", "toHz", "rate"});
  float hz = float(positive(at["hz"], kMaxHz));
  // Without toHz the corner settles towards where it started, so it stays put whatever the rate.
  return {hz, at.has("toHz") ? float(positive(at["toHz"], kMaxHz)) : hz, float(at.number("rate", 0, 1000, 0))};
}

// Notes on the sound's beat: [start beat, beats] for noise, [start beat, beats, MIDI note] for sines.
std::vector<SoundNote> readNotes(const DataAt& at, SoundWave wave, const SoundFrame& f) {
  // A bpm that was given is above 0, so 0 can only mean that none was.
  if (f.bpm == 0) at.refuse("notes are placed on a beat: the sound needs a bpm");
  // Seconds per beat: 0.6 at 100 bpm.
  const double beat = 60 / f.bpm;
  const size_t members = wave == SoundWave::Noise ? 2 : 3;
  std::vector<SoundNote> out;
  const Value::List& list = at.list(1, kMaxNotes);
  for (size_t i = 0; i < list.size(); ++i) {
    DataAt note = at[i];
    note.list(members, members);
    // The bound is the sound's length in beats and includes the end itself, which the next line
    // refuses. A 2.4 s sound at 100 bpm has 4 beats, so a start of 4 passes here and fails there.
    double start = note[0].number(0, f.seconds / beat);
    if (start * beat >= f.seconds) note[0].refuse("starts at the sound's end or after it");
    // At 100 bpm and a rate of 22,050, start 1 and length 2 become samples 13,230 and 26,460. The
    // length is held to the whole sound, not to what is left after the start, so a note may run
    // past the end. One too short for a sample still gets one.
    SoundNote made{samplesOf(start * beat, f), std::max(1, samplesOf(positive(note[1], f.seconds / beat) * beat, f)), 0};
    if (members == 3) {
      DataAt midi = note[2];
      // Note 69 is 440 Hz and each 12 steps double or halve it, so 57 is 220 Hz. Note 127, about
      // 12,544 Hz, is refused at a rate of 22,050.
      made.hz = pitch(midi, 440 * std::exp2(double(midi.integer(0, 127) - 69) / 12), f);
    }
    out.push_back(made);
  }
  return out;
}

// The voice's one note: from `at` seconds for `length` seconds (to the sound's end).
SoundNote readSingleNote(const DataAt& at, SoundWave wave, const SoundFrame& f) {
  double start = at.number("at", 0, f.seconds, 0);
  if (start >= f.seconds) at["at"].refuse("starts at the sound's end or after it");
  // A given length may reach past the sound's end; a missing one stops exactly there.
  double length = at.has("length") ? positive(at["length"], f.seconds) : f.seconds - start;
  SoundNote note{samplesOf(start, f), std::max(1, samplesOf(length, f)), 0};
  if (wave == SoundWave::Sine) {
    DataAt hz = at["hz"];
    note.hz = pitch(hz, positive(hz, kMaxHz), f);
  }
  return note;
}

// The wave is settled first, because the checks after it depend on it. Members that contradict
// each other are refused instead of ignored, so an author learns of a setting that would have no
// effect. Without partials, a sine voice keeps the single default one at the note's own pitch.
SoundVoice readVoice(const DataAt& at, const SoundFrame& f) {
  at.object({"wave", "hz", "partials", "seed", "level", "envelope", "sweep", "throb", "lowPass", "at", "length",
             "notes"});
  SoundVoice v;
  if (at.has("wave")) {
    const std::string& wave = at["wave"].text(kMaxName);
    if (wave == "noise") v.wave = SoundWave::Noise;
    else if (wave != "sine") at["wave"].refuse("unknown wave '" + wave + "' (sine or noise)");
  }
  bool noise = v.wave == SoundWave::Noise;
  for (const char* sineOnly : {"hz", "partials", "sweep"})
    if (noise && at.has(sineOnly)) at[sineOnly].refuse("noise has no pitch");
  if (!noise && at.has("seed")) at["seed"].refuse("only noise has a seed");
  if (at.has("notes"))
    for (const char* single : {"hz", "at", "length"})
      if (at.has(single)) at[single].refuse("a voice with notes takes their times and pitches");
  if (at.has("partials")) v.partials = readPartials(at["partials"]);
  if (at.has("seed")) v.seed = uint32_t(at["seed"].integer(0, UINT32_MAX));
  v.level = float(at.number("level", 0, kMaxLevel, 1));
  if (at.has("envelope")) v.envelope = readEnvelope(at["envelope"]);
  v.sweep = float(at.number("sweep", -24, 24, 0));
  if (at.has("throb")) v.throb = readThrob(at["throb"], f);
  if (at.has("lowPass")) v.lowPass = readLowPass(at["lowPass"]);
  if (at.has("notes")) v.notes = readNotes(at["notes"], v.wave, f);
  else v.notes.push_back(readSingleNote(at, v.wave, f));
  return v;
}

SoundDescription readSound(const DataAt& at) {
  at.object({"seconds", "rate", "loop", "peak", "bpm", "voices"});
  SoundDescription s;
  // The rate comes first, since turning seconds into samples needs it; length and tempo are filled
  // in below, before any voice.
  SoundFrame f{at.has("rate") ? double(at["rate"].integer(8000, 48000)) : double(s.rate), 0, 0};
  f.seconds = positive(at["seconds"], kMaxSeconds);
  s.rate = int(f.rate);
  s.samples = std::max(1, samplesOf(f.seconds, f));
  s.loop = at.flag("loop", false);
  if (at.has("peak")) s.peak = float(positive(at["peak"], 1));
  if (at.has("bpm")) f.bpm = positive(at["bpm"], 600);
  DataAt voices = at["voices"];
  const Value::List& list = voices.list(1, kMaxVoices);
  double work = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // The reference is used only until the next emplace_back, which may move the voices.
    SoundVoice& v = s.voices.emplace_back(readVoice(voices[i], f));
    for (const SoundNote& n : v.notes)
      work += double(n.length) * double(v.wave == SoundWave::Noise ? 1 : v.partials.size());
  }
  // The limits on single values still allow far too much together. One 30 s note at 48,000 with 16
  // partials costs 23,040,000, so two such notes pass and a third is refused.
  if (work > kMaxWork)
    voices.refuse("the notes add up to too much to make (" + std::to_string(int64_t(work)) +
                  " samples times partials, at most " + std::to_string(int64_t(kMaxWork)) + ")");
  return s;
}
}  // namespace

// A root of the wrong form sets fileError and leaves the book without sounds. After that each name
// ends up either in sounds or, with its reason, in refused.
SoundBook parseSoundBook(const Value& doc, const std::string& file) {
  SoundBook book;
  DataAt root(doc);
  try {
    root.objectOf(kMaxSounds);
  } catch (const DataRefusal& r) {
    book.fileError = refusalText(file, r);
    return book;
  }
  for (const auto& entry : doc.asObject()) {
    try {
      DataAt sound = root.member(entry);
      if (!validName(entry.first))
        sound.refuse("a sound's name is 1 to " + std::to_string(kMaxName) + " letters, digits, '_', '-' or '.'");
      // readSound finishes before anything is inserted, so a refusal leaves no half-read sound
      // behind.
      book.sounds.emplace(entry.first, readSound(sound));
    } catch (const DataRefusal& r) {
      book.refused.emplace(entry.first, refusalText(file, r));
    }
  }
  return book;
}

SoundBook readSoundBook(const std::filesystem::path& file) {
  Value doc;
  SoundBook book;
  // On failure the book goes back empty but for fileError, which readDataFile has filled in.
  if (!readDataFile(file, kMaxFileBytes, kMaxDepth, doc, book.fileError)) return book;
  return parseSoundBook(doc, file.string());
}

}  // namespace sea
