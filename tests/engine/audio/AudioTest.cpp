// Sound: playback states kept the same with or without a device, the
// global volume heard in real samples from an OpenAL loopback device, a
// device that does not open leaving the run silent, sound sets, and the
// game's generated clips as content/sounds.json describes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/audio/AudioService.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "platform/audio.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// A 440 Hz tone at half of full scale, `seconds` long.
AudioClipPtr tone(float seconds, int rate = 22050) {
  std::vector<int16_t> samples(size_t(seconds * float(rate)));
  // 16383 is half of 32767. A whole second holds exactly 440 cycles, so the one-second tone can
  // loop without a click at the seam.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(std::lround(16383 * std::sin(2 * kPi * 440 * float(i) / float(rate))));
  return std::make_shared<AudioClip>("tone", rate, 1, std::move(samples));
}

// An engine with its own profile and the given sound output.
class AudioEngine {
 public:
  explicit AudioEngine(std::string device) {
    EngineConfig c;
    c.profileDir = profile_.path();
    c.audioDevice = std::move(device);
    engine_ = std::make_unique<Engine>(c);
  }
  Engine* operator->() { return engine_.get(); }

 private:
  // Declared before the engine so that it is destroyed after it: members go in reverse order, and
  // the engine uses this folder as its profile.
  testing::TempDir profile_;
  std::unique_ptr<Engine> engine_;
};

// Root mean square, summed in double so that thousands of small squares keep their precision. The
// buffer must not be empty, since the sum is divided by its size. A sine at half scale gives about
// 0.35 before any gain.
float rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return float(std::sqrt(sum / double(samples.size())));
}

AudioSource& source(AudioClipPtr clip, bool loop) {
  auto& s = createObject("Speaker").addComponent<AudioSource>();
  // Playback starts only when a test calls play, so the frames counted afterwards match the
  // playing time.
  s.playOnAwake = false;
  s.clip = std::move(clip);
  s.loop = loop;
  return s;
}

TEST(AudioVolume, TheGlobalVolumeScalesTheSamplesThatComeOut) {
  AudioEngine engine("loopback");
  ASSERT_STREQ(engine->audio().backendName(), "OpenAL loopback");
  createObject("Ears").addComponent<AudioListener>();
  source(tone(1.0f), true).play();

  // Mixes a tenth of a second after letting a gain change settle.
  auto listen = [&] {
    engine->frame();
    // Two interleaved channels of 4410 frames each. The first buffer is rendered only to be thrown
    // away, so a gain still moving to its new value does not distort the measured one.
    std::vector<float> settle(2 * 4410), heard(2 * 4410);
    EXPECT_TRUE(engine->audio().render(settle));
    EXPECT_TRUE(engine->audio().render(heard));
    return rms(heard);
  };
  float full = listen();
  EXPECT_GT(full, 0.1f) << "real samples come out";
  AudioListener::setVolume(0.5f);
  // Dividing by the level at full volume cancels whatever fixed gain the output applies, so the
  // ratio is the volume itself.
  EXPECT_NEAR(listen() / full, 0.5f, 0.02f);
  AudioListener::setVolume(0.25f);
  EXPECT_NEAR(listen() / full, 0.25f, 0.02f);
  AudioListener::setVolume(0);
  EXPECT_LT(listen(), 1e-4f);
  AudioListener::setVolume(7);
  EXPECT_EQ(AudioListener::volume(), 1) << "kept within 0 … 1";
  EXPECT_NEAR(listen() / full, 1, 0.02f);
}

TEST(AudioVolume, AMutedOrStoppedSourceIsNotHeard) {
  AudioEngine engine("loopback");
  AudioSource& s = source(tone(1.0f), true);
  s.play();
  std::vector<float> buffer(2 * 4410);
  engine->frame();
  engine->audio().render(buffer);
  ASSERT_GT(rms(buffer), 0.1f);
  s.mute = true;
  engine->frame();
  engine->audio().render(buffer);
  // Rendered twice into the same buffer: the first pass may still hold the fading tone, and only
  // the second is measured.
  engine->audio().render(buffer);
  EXPECT_LT(rms(buffer), 1e-4f);
  // Unmuted before stopping, so that the silence measured next can come only from stop.
  s.mute = false;
  s.stop();
  engine->frame();
  engine->audio().render(buffer);
  engine->audio().render(buffer);
  EXPECT_LT(rms(buffer), 1e-4f);
}

TEST(SilentAudio, ADeviceThatDoesNotOpenLeavesTheRunSilentAndSaysSoOnce) {
  AudioEngine engine("no such sound device");
  EXPECT_STREQ(engine->audio().backendName(), "silent");
  AudioSource& s = source(tone(1), false);
  s.play();
  // 30 frames at 60 a second make the 0.5 s expected below, so time moves with the engine's frames
  // and not with a device.
  for (int i = 0; i < 30; ++i) engine->frame();
  EXPECT_TRUE(s.isPlaying()) << "playback goes on without a device";
  EXPECT_NEAR(s.time(), 0.5f, 0.02f);
  std::vector<float> buffer(64);
  // With no device there is nothing to mix, and render says so by returning false.
  EXPECT_FALSE(engine->audio().render(buffer));
  size_t lines = 0;
  for (const LogLine& l : engine->log().all())
    if (l.text.find("plays on silently") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1u);
  EXPECT_TRUE(engine->log().contains("no such sound device"));
}

TEST(SilentAudio, AHeadlessRunIsSilentWithoutComplaint) {
  testing::TestEngine engine;
  EXPECT_STREQ(engine->audio().backendName(), "silent");
  engine->frame();
  // Running without sound is expected here, so unlike a device that fails to open it must leave no
  // line about audio.
  for (const LogLine& l : engine->log().all()) EXPECT_EQ(l.text.find("audio"), std::string::npos) << l.text;
}

TEST(AudioPlayback, StatesFollowPlayPauseStopPitchAndLoop) {
  testing::TestEngine engine;
  struct Case {
    const char* what;
    float clipSeconds;
    bool loop;
    float pitch;
    int frames;
    bool playing;
    float time;
  };
  // Time is frames / 60 times pitch. 15 frames at pitch 2 reach 0.5 s; 40 frames pass the end of a
  // 0.5 s clip, which stops and goes back to 0; 45 frames make 0.75 s, or 0.25 s into the second
  // round when looping.
  const Case cases[] = {
      {"half-way", 1, false, 1, 30, true, 0.5f},
      {"twice as fast", 1, false, 2, 15, true, 0.5f},
      {"past the end", 0.5f, false, 1, 40, false, 0},
      {"round again", 0.5f, true, 1, 45, true, 0.25f},
  };
  for (const Case& c : cases) {
    AudioSource& s = source(tone(c.clipSeconds), c.loop);
    s.pitch = c.pitch;
    s.play();
    engine->frames(c.frames);
    EXPECT_EQ(s.isPlaying(), c.playing) << c.what;
    EXPECT_NEAR(s.time(), c.time, 0.02f) << c.what;
    s.stop();
  }

  AudioSource& s = source(tone(2), false);
  s.play();
  engine->frames(30);
  s.pause();
  engine->frames(30);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 0.02f) << "paused time stands still";
  s.unPause();
  // Six frames add 0.1 s to the 0.5 s kept through the pause, so playback resumes where it stood.
  engine->frames(6);
  EXPECT_NEAR(s.time(), 0.6f, 0.02f);
  // Setting the time and stopping both show at once, with no frame in between; stop also rewinds
  // to 0, unlike pause.
  s.setTime(1.5f);
  EXPECT_EQ(s.time(), 1.5f);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);
}

TEST(AudioPlayback, PlayOnAwakeStartsWithTheObjectAndDeactivationStops) {
  testing::TestEngine engine(SEA_CONTENT_DIR);
  SceneObject& speaker = createObject("Speaker");
  // Inactive before the source is added, so playOnAwake cannot start it until the clip and loop
  // flag are set and the object is switched on.
  speaker.setActive(false);
  auto& s = speaker.addComponent<AudioSource>();
  std::string why;
  s.clip = AudioClips::find("generated:engineHum", why);
  s.loop = true;
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_FALSE(s.isPlaying()) << "an inactive object's source stays silent";
  speaker.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  // 200 frames are about 3.3 s, well past the end of the 2 s hum.
  engine->frames(200);
  EXPECT_TRUE(s.isPlaying()) << "the hum loops";
  speaker.setActive(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST(SoundSets, NextNeverRepeatsTheLastAndPickReachesEveryClip) {
  testing::TestEngine engine;
  SoundSet set;
  for (int i = 0; i < 3; ++i) set.clips.push_back(tone(0.1f + 0.1f * float(i)));
  std::map<const AudioClip*, int> seen;
  AudioClipPtr last;
  for (int i = 0; i < 300; ++i) {
    // last starts as null, so the first round also checks that next returns a clip.
    AudioClipPtr c = set.next();
    EXPECT_NE(c, last);
    last = c;
    // pick is called between calls to next and may return any clip, the last one included; next
    // must still avoid its own previous result. In 300 rounds all three clips should turn up.
    ++seen[set.pick().get()];
  }
  EXPECT_EQ(seen.size(), 3u);
  SoundSet one;
  one.clips.push_back(tone(0.1f));
  EXPECT_EQ(one.next(), one.clips[0]);
  EXPECT_EQ(one.next(), one.clips[0]) << "a single clip is all there is";
  // An empty set gives null, so a caller has to be ready for no clip.
  EXPECT_EQ(SoundSet{}.pick(), nullptr);
}

TEST(GeneratedClips, EachIsMadeAndTheLoopsHaveNoSeam) {
  testing::TestEngine engine(SEA_CONTENT_DIR);
  SoundBook book = readSoundBook(std::filesystem::path(SEA_CONTENT_DIR) / "sounds.json");
  ASSERT_EQ(book.fileError, "");
  // The streamed message is evaluated only when the check fails, so begin() is not dereferenced on
  // an empty map.
  EXPECT_TRUE(book.refused.empty()) << book.refused.begin()->second;
  // The game's own, each as long as it always was; the hum and the menu tune loop.
  const std::map<std::string, std::pair<float, bool>> game = {
      {"engineHum", {2, true}}, {"splash", {0.8f, false}}, {"bite", {0.35f, false}},
      {"menuMusic", {9.6f, true}}, {"click", {0.03f, false}}};
  for (const auto& [name, lengthAndLoop] : game) {
    ASSERT_TRUE(book.sounds.count(name)) << name;
    EXPECT_EQ(book.sounds.at(name).loop, lengthAndLoop.second) << name;
  }
  for (const auto& [sound, description] : book.sounds) {
    std::string name = "generated:" + sound, why;
    SCOPED_TRACE(name);
    AudioClipPtr c = AudioClips::find(name, why);
    ASSERT_TRUE(c) << why;
    EXPECT_EQ(c->name(), name);
    // Compares pointers, not samples: a second lookup must return the same clip object.
    EXPECT_EQ(AudioClips::find(name, why), c) << "made once";
    if (game.count(sound)) {
      EXPECT_NEAR(c->length(), game.at(sound).first, 1e-4f);
    }
    const size_t frames = c->frames();  // known before the samples are made
    const auto& s = c->samples();
    EXPECT_EQ(s.size(), frames);
    int peak = 0;
    for (int16_t x : s) peak = std::max(peak, std::abs(int(x)));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767) << "does not clip";
    // Rounding to whole samples allows a difference of one step.
    EXPECT_NEAR(peak, description.peak * 32767, 1) << "scaled to its peak";
    if (!description.loop) continue;
    // Played round, the last sample runs into the first as smoothly as neighbours do inside.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(int(s[i]) - int(s[i - 1])));
    std::sort(steps.begin(), steps.end());
    // The jump from the last sample to the first may be no larger than the 99th percentile of the
    // jumps inside. With 1000 sorted steps that is the one at index 990, so a few unusually steep
    // steps cannot hide a bad seam.
    EXPECT_LE(std::abs(int(s.front()) - int(s.back())), steps[steps.size() * 99 / 100]) << "joins up";
  }
  std::string why;
  EXPECT_FALSE(AudioClips::find("generated:foghorn", why));
  EXPECT_NE(why.find("generated:menuMusic"), std::string::npos) << "the known names are listed: " << why;
}

TEST(GeneratedClips, AreTheSameSamplesInEveryEngine) {
  std::string why;
  std::vector<int16_t> first;
  for (int run = 0; run < 2; ++run) {
    // Each pass builds a new engine with a different number, 1 and then 2, which must have no
    // effect on the generated samples.
    testing::TestEngine engine(SEA_CONTENT_DIR, uint64_t(run) + 1);
    const auto& samples = AudioClips::find("generated:splash", why)->samples();
    if (run == 0) {
      // Copied, because the first engine is destroyed at the end of its pass, before the
      // comparison.
      first = samples;
    } else {
      EXPECT_EQ(samples, first);
    }
  }
}

}  // namespace
}  // namespace sea
