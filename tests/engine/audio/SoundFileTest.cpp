// Sounds described in content/sounds.json, as someone adding one writes
// them: each part of a description heard where it should be in the clip the
// engine makes, and a description that does not fit refused with the file,
// the JSON pointer and the reason, playing as silence while the rest stand.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "engine/audio/AudioService.h"
#include "engine/core/shell/Log.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// A content folder holding only sounds.json with `text`.
struct SoundsFile : testing::TempDir {
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // an engine reads it.
  explicit SoundsFile(const std::string& text) { std::ofstream(path() / "sounds.json") << text; }
  std::string file() const { return (path() / "sounds.json").string(); }
};

// The samples of a clip between two times.
struct Span {
  // Held by reference, so the clip must outlive the span; a span made and measured within one
  // expression is fine.
  const AudioClip& clip;
  double from, to;  // seconds

  // Times are cut down to whole samples and the end is left out, so two spans that meet share no
  // sample. At 22050 samples a second, 0.5 s starts at sample 11025.
  size_t begin() const { return size_t(from * clip.sampleRate()); }
  // The end is held to the clip's length but the start is not, so a span may run past a short clip
  // but should begin inside it.
  size_t end() const { return std::min(clip.frames(), size_t(to * clip.sampleRate())); }
  // In 16-bit sample units. The span must hold at least one sample, since the sum is divided by
  // their number.
  double rms() const {
    double sum = 0;
    for (size_t i = begin(); i < end(); ++i) sum += double(clip.samples()[i]) * clip.samples()[i];
    return std::sqrt(sum / double(end() - begin()));
  }
  int peak() const {
    int p = 0;
    // Widened to int first, so -32768 gives 32768, which 16 bits cannot hold.
    for (size_t i = begin(); i < end(); ++i) p = std::max(p, std::abs(int(clip.samples()[i])));
    return p;
  }
  // Sign changes per second: twice the frequency of a plain tone.
  double crossingsPerSecond() const {
    // Counting starts at the second sample, as the first has none before it. The result is divided
    // by the time asked for, so a span reaching past the clip's end would read too low.
    int n = 0;
    for (size_t i = begin() + 1; i < end(); ++i) n += (clip.samples()[i - 1] < 0) != (clip.samples()[i] < 0);
    return n / (to - from);
  }
};

Span span(const AudioClip& clip, double from, double to) { return {clip, from, to}; }

TEST(DescribedSounds, EachPartOfADescriptionIsHeardWhereItShouldBe) {
  struct Case {
    const char* name;
    const char* description;
    std::function<void(const AudioClip&)> check;
  };
  // Silence is exact: one sample other than 0 fails it. Heard asks for a level of 3000, about 9%
  // of full scale, well under what a steady tone at these peaks gives.
  auto silent = [](const AudioClip& c, double from, double to) { EXPECT_EQ(span(c, from, to).peak(), 0) << from; };
  auto heard = [](const AudioClip& c, double from, double to) { EXPECT_GT(span(c, from, to).rms(), 3000) << from; };
  // Each description is written to isolate one part. The partial at 3 times 100 Hz sounds at 300
  // Hz and crosses zero 600 times a second. The decay of 0.6931 is close to the natural logarithm
  // of 2, so the tone halves each second and stands near 0.53 of its start after 0.9 s. Plain
  // noise changes sign at about every other sample, which the low-pass brings down: hence above
  // 8000 in one case and below 4000 in the other.
  const Case cases[] = {
      {"tone", R"({"seconds": 1, "rate": 44100, "voices": [{"hz": 441}]})",
       [](const AudioClip& c) {
         EXPECT_EQ(c.sampleRate(), 44100);
         EXPECT_EQ(c.frames(), 44100u);
         // A tone crosses zero twice a period, so 441 Hz gives 882.
         EXPECT_NEAR(span(c, 0, 1).crossingsPerSecond(), 882, 2);
         EXPECT_EQ(span(c, 0, 1).peak(), std::lround(0.7 * 32767)) << "scaled to the default peak";
       }},
      {"partials", R"({"seconds": 1, "voices": [{"hz": 100, "partials": [[3, 1]]}]})",
       [](const AudioClip& c) { EXPECT_NEAR(span(c, 0, 1).crossingsPerSecond(), 600, 2); }},
      {"onTheBeat", R"({"seconds": 2, "bpm": 120, "peak": 0.5, "voices": [{"notes": [[1, 1, 69]]}]})",
       [&](const AudioClip& c) {
         // At 120 beats a minute a beat is 0.5 s, so a note at beat 1 lasting one beat fills 0.5 s
         // to 1 s.
         silent(c, 0, 0.5);
         heard(c, 0.5, 1);
         EXPECT_NEAR(span(c, 0.5, 1).crossingsPerSecond(), 880, 4) << "MIDI note 69 is 440 Hz";
         silent(c, 1, 2);
         // 0.5 times 32767 is 16383.5, which lround takes away from zero to 16384.
         EXPECT_EQ(span(c, 0, 2).peak(), std::lround(0.5 * 32767));
       }},
      {"wrapsRound", R"({"seconds": 2, "bpm": 60, "loop": true, "voices": [{"notes": [[1.5, 1, 69]]}]})",
       [&](const AudioClip& c) {
         // At 60 beats a minute the note runs from 1.5 s to 2.5 s in a sound 2 s long. Looping
         // brings the last half second round to the start, so the seam is not heard as a cut.
         heard(c, 0, 0.5);  // the note's second half, from the start
         silent(c, 0.5, 1.5);
         heard(c, 1.5, 2);
       }},
      {"cutAtTheEnd", R"({"seconds": 2, "bpm": 60, "voices": [{"notes": [[1.5, 1, 69]]}]})",
       [&](const AudioClip& c) {
         // The same note without the loop: what reaches past the end is dropped and the start
         // stays silent.
         silent(c, 0, 1.5);
         heard(c, 1.5, 2);
       }},
      {"startsLater", R"({"seconds": 1, "voices": [{"hz": 300, "at": 0.25, "length": 0.5}]})",
       [&](const AudioClip& c) {
         silent(c, 0, 0.25);
         heard(c, 0.25, 0.75);
         // Checked from 0.76 s and not 0.75, which leaves a hundredth of a second around the
         // voice's end.
         silent(c, 0.76, 1);
       }},
      {"glidesAnOctave", R"({"seconds": 1, "voices": [{"hz": 200, "sweep": 1}]})",
       [](const AudioClip& c) {
         // One octave over the second means 200 Hz times 2 to the power of t: about 203 Hz in the
         // first twentieth and 393 Hz in the last. One crossing in 0.05 s counts as 20 a second,
         // so the tolerance of 40 is two crossings.
         EXPECT_NEAR(span(c, 0, 0.05).crossingsPerSecond(), 2 * 203, 40);
         EXPECT_NEAR(span(c, 0.95, 1).crossingsPerSecond(), 2 * 393, 40);
       }},
      {"decays", R"({"seconds": 1, "voices": [{"hz": 441, "envelope": {"decay": 0.6931}}]})",
       [](const AudioClip& c) { EXPECT_NEAR(span(c, 0.9, 1).peak() / double(span(c, 0, 0.1).peak()), 0.53, 0.02); }},
      {"risesAndFalls", R"({"seconds": 1, "voices": [{"hz": 441, "envelope": {"attack": 0.5, "release": 0.5}}]})",
       [](const AudioClip& c) {
         // Attack and release take half a second each and meet at 0.5 s, so the peak of 0.7 is
         // reached only around the middle and both ends are near nothing.
         EXPECT_LT(span(c, 0, 0.02).peak(), 0.05 * 32767);
         EXPECT_GT(span(c, 0.48, 0.52).peak(), 0.69 * 32767);
         EXPECT_LT(span(c, 0.98, 1).peak(), 0.05 * 32767);
       }},
      {"throbs", R"({"seconds": 1, "voices": [{"hz": 441, "throb": {"hz": 2, "depth": 1}}]})",
       [](const AudioClip& c) {
         // At 2 Hz a throb lasts 0.5 s: its crest comes a quarter of the way in, at 0.125 s, and
         // its trough at 0.375 s.
         EXPECT_GT(span(c, 0.11, 0.14).peak(), 0.65 * 32767) << "a crest an eighth of a second in";
         EXPECT_LT(span(c, 0.36, 0.39).peak(), 0.05 * 32767) << "and a trough a quarter of a second after it";
       }},
      {"lowPassed", R"({"seconds": 1, "voices": [{"wave": "noise", "lowPass": {"hz": 300}}]})",
       [](const AudioClip& c) { EXPECT_LT(span(c, 0, 1).crossingsPerSecond(), 4000); }},
      {"noise", R"({"seconds": 1, "voices": [{"wave": "noise"}]})",
       [](const AudioClip& c) { EXPECT_GT(span(c, 0, 1).crossingsPerSecond(), 8000); }},
  };
  std::string text = "{";
  // The descriptions are joined into one JSON object; the comma is left out while the text is
  // still only the opening brace.
  for (const Case& c : cases) text += std::string(text.size() > 1 ? ", " : "") + "\"" + c.name + "\": " + c.description;
  SoundsFile content(text + "}");
  testing::TestEngine engine(content.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    AudioClipPtr clip = AudioClips::find(std::string("generated:") + c.name, why);
    ASSERT_TRUE(clip) << why;
    c.check(*clip);
  }
  // Checked after the clips were asked for and measured, so a complaint made at either point
  // shows. A log line with this word in it for another reason would fail it too.
  EXPECT_FALSE(engine->log().contains("sound")) << "every description fits";
}

TEST(DescribedSounds, ADescriptionThatDoesNotFitIsRefusedWithItsPointerAndPlaysAsSilence) {
  // One note and 4096 more make 4097, one above the limit.
  std::string manyNotes = "[[0, 1, 60]";
  for (int i = 1; i <= 4096; ++i) manyNotes += ", [0, 1, 60]";
  // 100 notes of 30 beats at 60 beats a minute are 30 s each. At 48000 samples a second and two
  // partials that is 100 x 30 x 48000 x 2 = 288000000, the figure in the message expected below.
  std::string longNotes = "[[0, 30, 60]";
  for (int i = 1; i < 100; ++i) longNotes += ", [0, 30, 60]";
  // Each pair is a member of the JSON object and the pointer and reason it must be refused with.
  // Some limits follow from the sound itself: without a rate, half the sample rate is 11025 Hz,
  // and 2 s at 120 beats a minute holds 4 beats, so beat 8 is out of range.
  const std::pair<std::string, std::string> cases[] = {
      {R"("noSeconds": {"voices": [{"hz": 440}]})", "/noSeconds: 'seconds' is missing"},
      {R"("tooLong": {"seconds": 31, "voices": [{"hz": 440}]})", "/tooLong/seconds: 31 is out of range (0 to 30)"},
      {R"("noLength": {"seconds": 0, "voices": [{"hz": 440}]})", "/noLength/seconds: must be above 0"},
      {R"("badRate": {"seconds": 1, "rate": 100, "voices": [{"hz": 440}]})",
       "/badRate/rate: 100 is out of range (8000 to 48000)"},
      {R"("loud": {"seconds": 1, "peak": 1.5, "voices": [{"hz": 440}]})", "/loud/peak: 1.5 is out of range (0 to 1)"},
      {R"("noVoices": {"seconds": 1, "voices": []})", "/noVoices/voices: a list of 0 items (expected 1 to 32)"},
      {R"("typo": {"seconds": 1, "voices": [{"hz": 440, "levle": 1}]})", "/typo/voices/0/levle: unknown member 'levle' (known: wave, hz, partials, seed, level, envelope, sweep, "
       "throb, lowPass, at, length, notes)"},
      {R"("noPitch": {"seconds": 1, "voices": [{"level": 1}]})", "/noPitch/voices/0: 'hz' is missing"},
      {R"("tooHigh": {"seconds": 1, "voices": [{"hz": 15000}]})",
       "/tooHigh/voices/0/hz: 15000 Hz is not below half the sample rate (11025 Hz)"},
      {R"("square": {"seconds": 1, "voices": [{"wave": "square", "hz": 440}]})",
       "/square/voices/0/wave: unknown wave 'square' (sine or noise)"},
      {R"("pitchedNoise": {"seconds": 1, "voices": [{"wave": "noise", "hz": 440}]})",
       "/pitchedNoise/voices/0/hz: noise has no pitch"},
      {R"("seededSine": {"seconds": 1, "voices": [{"hz": 440, "seed": 3}]})",
       "/seededSine/voices/0/seed: only noise has a seed"},
      {R"("badSeed": {"seconds": 1, "voices": [{"wave": "noise", "seed": -1}]})",
       "/badSeed/voices/0/seed: -1 is out of range (0 to 4294967295)"},
      {R"("zeroRatio": {"seconds": 1, "voices": [{"hz": 440, "partials": [[0, 1]]}]})",
       "/zeroRatio/voices/0/partials/0/0: must be above 0"},
      {R"("farSweep": {"seconds": 1, "voices": [{"hz": 440, "sweep": 30}]})",
       "/farSweep/voices/0/sweep: 30 is out of range (-24 to 24)"},
      {R"("lateStart": {"seconds": 1, "voices": [{"hz": 440, "at": 1}]})",
       "/lateStart/voices/0/at: starts at the sound's end or after it"},
      {R"("offBeat": {"seconds": 1, "voices": [{"notes": [[0, 1, 60]]}]})",
       "/offBeat/voices/0/notes: notes are placed on a beat: the sound needs a bpm"},
      {R"("bothWays": {"seconds": 1, "bpm": 60, "voices": [{"hz": 440, "notes": [[0, 1, 60]]}]})",
       "/bothWays/voices/0/hz: a voice with notes takes their times and pitches"},
      {R"("noteTooHigh": {"seconds": 1, "bpm": 60, "voices": [{"notes": [[0, 1, 128]]}]})",
       "/noteTooHigh/voices/0/notes/0/2: 128 is out of range (0 to 127)"},
      {R"("noteAfterTheEnd": {"seconds": 2, "bpm": 120, "voices": [{"notes": [[8, 1, 60]]}]})",
       "/noteAfterTheEnd/voices/0/notes/0/0: 8 is out of range (0 to 4)"},
      {R"("noteWithoutPitch": {"seconds": 1, "bpm": 60, "voices": [{"notes": [[0, 1]]}]})",
       "/noteWithoutPitch/voices/0/notes/0: a list of 2 items (expected 3)"},
      {R"("tooManyNotes": {"seconds": 1, "bpm": 60, "voices": [{"notes": )" + manyNotes + "]}]}",
       "/tooManyNotes/voices/0/notes: a list of 4097 items (expected 1 to 4096)"},
      {R"("tooMuchWork": {"seconds": 30, "rate": 48000, "bpm": 60, "voices": [{"partials": [[1, 1], [2, 1]],
          "notes": )" + longNotes + "]}]}",
       "/tooMuchWork/voices: the notes add up to too much to make (288000000 samples times partials, at most 64000000)"},
      {R"("bad name": {"seconds": 1, "voices": [{"hz": 440}]})",
       "/bad name: a sound's name is 1 to 64 letters, digits, '_', '-' or '.'"},
  };
  // A good sound goes first, which lets each bad one follow with a comma and shows that they do
  // not spoil it.
  std::string text = R"({"fine": {"seconds": 0.5, "voices": [{"hz": 440}]})";
  for (const auto& [sound, _] : cases) text += ", " + sound;
  SoundsFile content(text + "}");
  testing::TestEngine engine(content.path());
  std::string why;
  ASSERT_TRUE(AudioClips::find("generated:fine", why));
  // The default peak is about 22937, so 20000 tells a real tone from silence.
  EXPECT_GT(span(*AudioClips::find("generated:fine", why), 0, 0.5).peak(), 20000) << "the rest of the file stands";
  for (const auto& [sound, said] : cases) {
    // The name is what stands between the first two quotes: for "loud" the closing quote is at
    // index 5, so four characters are taken from index 1.
    std::string name = sound.substr(1, sound.find('"', 1) - 1);
    SCOPED_TRACE(name);
    // The whole line is matched, from the sound's name through the file and pointer to the
    // outcome, so a change of wording in the engine has to be made here as well.
    EXPECT_TRUE(engine->log().contains("sound generated:" + name + ": " + content.file() + ": " + said +
                                       "; it plays as silence"))
        << "expected: " << said;
    AudioClipPtr clip = AudioClips::find("generated:" + name, why);
    ASSERT_TRUE(clip) << "a scene naming it still loads";
    // The span may be longer than the silent clip, as its end is clamped. Peak also copes with a
    // clip of no samples, where the root mean square would divide by zero.
    EXPECT_EQ(span(*clip, 0, 1).peak(), 0);
  }
}

TEST(DescribedSounds, AFileThatCannotBeTakenLeavesEveryGeneratedSoundSilent) {
  // Nine lists inside one another, one deeper than the limit of 8.
  const std::string deep = std::string(9, '[') + std::string(9, ']');
  std::string crowded = "{";
  // Counting from 0 through 256 gives 257 members, one above the limit. The descriptions are
  // empty, but the message expected is about their number.
  for (int i = 0; i <= 256; ++i) crowded += (i ? ", \"s" : "\"s") + std::to_string(i) + R"(": {})";
  const std::pair<std::string, std::string> cases[] = {
      {"[1]", "expected an object, got list"},
      {"{\"hum\": ", "not valid JSON"},
      {deep, "not valid JSON: lists and objects nest deeper than 8"},
      {crowded + "}", "more than 256 members"},
  };
  for (const auto& [text, said] : cases) {
    SCOPED_TRACE(said);
    SoundsFile content(text);
    testing::TestEngine engine(content.path());
    std::string why;
    // None of these files describes this sound, yet the name must still give a clip, a silent one,
    // so that what refers to it can load.
    AudioClipPtr clip = AudioClips::find("generated:engineHum", why);
    ASSERT_TRUE(clip) << why;
    EXPECT_EQ(span(*clip, 0, 1).peak(), 0);
    // The line is checked in two parts, which leaves room for details between the reason and the
    // outcome.
    EXPECT_TRUE(engine->log().contains("sounds: " + content.file() + ": " + said));
    EXPECT_TRUE(engine->log().contains("; every generated sound plays as silence"));
  }
  // An empty folder, so there is no sounds.json at all; names are still found then.
  testing::TempDir none;
  testing::TestEngine engine(none.path());
  std::string why;
  EXPECT_TRUE(AudioClips::find("generated:click", why));
  EXPECT_TRUE(engine->log().contains("sounds.json: cannot be read; every generated sound plays as silence"));
}

}  // namespace
}  // namespace sea

namespace sea {
namespace {

// An engine reading the game's sounds, keeping what it makes in `cache`;
// silent unless a sound device is named.
std::unique_ptr<Engine> engineKeepingSoundsIn(const std::filesystem::path& cache, const std::filesystem::path& content,
                                              const std::string& audioDevice = "") {
  EngineConfig c;
  c.audioDevice = audioDevice;
  c.contentDir = content;
  c.profileDir = cache / "profile";
  c.cacheDir = cache;
  return std::make_unique<Engine>(c);
}

std::vector<std::filesystem::path> keptFiles(const std::filesystem::path& cache) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // With the error code a missing folder gives an empty list; without it the iterator would throw,
  // and the silent run below relies on that folder being absent.
  for (const auto& e : std::filesystem::directory_iterator(cache / "sounds", ec)) out.push_back(e.path());
  return out;
}

// Each engine lives in its own block, so it is gone before the kept files are examined or altered
// and the next one starts afresh on the same cache.
TEST(KeptSounds, AreMadeOnceReadBackOnTheNextStartAndMadeAgainWhenTheFileIsBadOrTheSoundChanged) {
  testing::TempDir cache;
  std::string why;
  std::vector<int16_t> made;
  {
    auto engine = engineKeepingSoundsIn(cache.path(), SEA_CONTENT_DIR);
    // Asking for the samples is what gets them made and kept. They are copied here because the
    // engine ends with the block.
    made = AudioClips::find("generated:click", why)->samples();
  }
  std::vector<std::filesystem::path> files = keptFiles(cache.path());
  // Only the click was asked for, so one file also shows that the other sounds were not made.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(files[0].filename().string().starts_with("click-")) << files[0];

  // Read back, not made again: a mark put into the kept samples comes out.
  {
    // Opened for reading as well as writing, which keeps the contents; writing alone would empty
    // the file.
    std::fstream f(files[0], std::ios::in | std::ios::out | std::ios::binary);
    // The first sample is at byte 44, as the check below confirms. Its low byte comes first, so
    // 0x34, 0x12 reads back as 0x1234.
    f.seekp(44);
    const char mark[2] = {0x34, 0x12};
    f.write(mark, 2);
  }
  {
    auto engine = engineKeepingSoundsIn(cache.path(), SEA_CONTENT_DIR);
    EXPECT_EQ(AudioClips::find("generated:click", why)->samples()[0], 0x1234);
  }
  // A file cut short is made again, whole.
  std::filesystem::resize_file(files[0], 60);
  {
    auto engine = engineKeepingSoundsIn(cache.path(), SEA_CONTENT_DIR);
    EXPECT_EQ(AudioClips::find("generated:click", why)->samples(), made);
  }
  // Larger again under the same name, so the new samples replaced the damaged file.
  EXPECT_GT(std::filesystem::file_size(files[0]), 60u);
  // A changed description is a new sound, kept beside the old one.
  SoundsFile changed(R"({"click": {"seconds": 0.05, "voices": [{"hz": 900}]}})");
  {
    auto engine = engineKeepingSoundsIn(cache.path(), changed.path());
    AudioClipPtr click = AudioClips::find("generated:click", why);
    EXPECT_NEAR(click->length(), 0.05f, 1e-3f);
    EXPECT_EQ(click->samples().size(), click->frames());
  }
  // The old click and the changed one have different file names, so neither overwrites the other.
  EXPECT_EQ(keptFiles(cache.path()).size(), 2u);
}

TEST(KeptSounds, ASilentRunKnowsEachSoundsLengthButNeitherMakesNorReadsItsSamples) {
  testing::TempDir cache;
  std::string why;
  // The click played as a run plays it, for a second.
  auto playClick = [&why](Engine& engine) {
    createObject("Ears").addComponent<AudioListener>();
    auto& source = createObject("Clicker").addComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = AudioClips::find("generated:click", why);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // 60 frames of a sixtieth make one second of game time, longer than the click. The source must
    // stop by the clip's length alone in the silent run, where no device plays it.
    for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60);
    EXPECT_FALSE(source.isPlaying()) << "the click ends when its length has passed";
    return source.clip;
  };
  {
    auto engine = engineKeepingSoundsIn(cache.path(), SEA_CONTENT_DIR);
    AudioClipPtr click = playClick(*engine);
    EXPECT_GT(click->length(), 0.0f);
    // Playing it to its end needed the length but no samples, so nothing was written.
    EXPECT_TRUE(keptFiles(cache.path()).empty());
  }
  // The next start with a sound device makes it as the device asks for it, and keeps it.
  auto engine = engineKeepingSoundsIn(cache.path(), SEA_CONTENT_DIR, "loopback");
  // Stops here if another backend was chosen, since the count of kept files below depends on a
  // device that asks for samples.
  ASSERT_STREQ(engine->audio().backendName(), "OpenAL loopback");
  playClick(*engine);
  EXPECT_EQ(keptFiles(cache.path()).size(), 1u);
}

TEST(KeptSounds, AFolderThatCannotBeWrittenIsSaidOnceAndTheSoundsStillPlay) {
  testing::TempDir cache;
  // A plain file under the folder's name makes creating the folder fail whatever rights the test
  // runs with.
  std::ofstream(cache.path() / "sounds") << "a file where the folder should be";
  auto engine = engineKeepingSoundsIn(cache.path(), SEA_CONTENT_DIR);
  std::string why;
  // Each made when a device asks for its samples, neither kept.
  EXPECT_FALSE(AudioClips::find("generated:click", why)->samples().empty());
  // A second sound that cannot be kept gives the warning a second chance to appear, which the
  // count of one below rules out.
  EXPECT_FALSE(AudioClips::find("generated:bite", why)->samples().empty());
  int lines = 0;
  for (const LogLine& l : engine->log().all()) lines += l.text.find("made again on every start") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace sea
