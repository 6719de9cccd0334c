// Audio sources, the listener, sound sets and clip fields.
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/math/RandomSource.h"
#include "platform/audio.h"

namespace sea {

namespace {
// Connects the sound components, clips and clip-valued fields to the current engine's
// AudioService. Sources and listeners hold settings, while play, pause, time and the like go
// straight to the service, which keeps the voices. A clip either owns its samples from the start
// or has them made on first request. The field codecs turn names into clips through the service's
// library and write clips back as names.
AudioService& audio() { return Engine::current().audio(); }
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate < 1 ? 1 : sampleRate),
      channels_(channels == 2 ? 2 : 1),
      frames_(samples.size() / size_t(channels_)),
      samples_(std::move(samples)) {}

// The frame count is given ahead, so it is known before `make` has run.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, Maker make)
    : name_(std::move(name)),
      sampleRate_(sampleRate < 1 ? 1 : sampleRate),
      channels_(channels == 2 ? 2 : 1),
      frames_(frames),
      make_(std::move(make)) {}

const std::vector<int16_t>& AudioClip::samples() const {
  // Threads that ask at the same time wait for the first one, so the maker runs once. If it
  // throws, the next call tries again.
  std::call_once(made_, [this] {
    if (!make_) return;
    samples_ = make_();
    // Too few samples are filled up with zeros, too many are cut off.
    samples_.resize(frames_ * size_t(channels_));  // the length promised
    // Lets go of whatever the maker captured as soon as it is no longer needed.
    make_ = nullptr;
  });
  return samples_;
}

AudioClipPtr AudioClips::find(std::string_view name, std::string& why) { return audio().clips().find(name, why); }

// ---- AudioSource ----

void AudioSource::play() { audio().play(*this); }
void AudioSource::stop() { audio().stop(*this); }
void AudioSource::pause() { audio().pause(*this); }
void AudioSource::unPause() { audio().unPause(*this); }
void AudioSource::playOneShot(AudioClipPtr c, float volumeScale) { audio().playOneShot(*this, std::move(c), volumeScale); }
void AudioSource::playClipAtPoint(AudioClipPtr c, Vec3 position, float volume) {
  audio().playFree(std::move(c), volume, true, position);
}
void AudioSource::playClip(AudioClipPtr c, float volume) { audio().playFree(std::move(c), volume, false, {}); }
bool AudioSource::isPlaying() const { return audio().isPlaying(*this); }
float AudioSource::time() const { return audio().time(*this); }
void AudioSource::setTime(float seconds) { audio().setTime(*this, seconds); }

void AudioSource::onEnable() {
  // Runs at each enabling, not just the first. onDisable has dropped the voices by then, so the
  // clip starts again from 0.
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }
// Voices point at their source without owning it; one left behind would make the next update read
// a destroyed object.
void AudioSource::onDestroy() { audio().forget(*this); }

void AudioSource::inspect(Value& out) const {
  out.set("clip", clip ? Value(clip->name()) : Value());
  out.set("isPlaying", isPlaying());
  out.set("time", double(time()));
}

void AudioSource::describe(TypeInfo<AudioSource>& t) {
  t.field("clip", &AudioSource::clip);
  t.field("volume", &AudioSource::volume);
  t.field("pitch", &AudioSource::pitch);
  t.field("loop", &AudioSource::loop);
  t.field("playOnAwake", &AudioSource::playOnAwake);
  t.field("mute", &AudioSource::mute);
  t.field("spatial", &AudioSource::spatial);
  t.field("minDistance", &AudioSource::minDistance);
  t.field("maxDistance", &AudioSource::maxDistance);
  t.field("music", &AudioSource::music);
  t.op("play", &AudioSource::play);
  t.op("stop", &AudioSource::stop);
  t.op("pause", &AudioSource::pause);
  t.op("unPause", &AudioSource::unPause);
}

SEA_REGISTER(AudioSource);

// ---- AudioListener ----

float AudioListener::volume() { return audio().volume(); }
void AudioListener::setVolume(float v) { audio().setVolume(v); }
void AudioListener::onEnable() { audio().add(*this); }
void AudioListener::onDisable() { audio().remove(*this); }
void AudioListener::describe(TypeInfo<AudioListener>&) {}

SEA_REGISTER(AudioListener);

// ---- SoundSet ----

AudioClipPtr SoundSet::pick() const {
  if (clips.empty()) return nullptr;
  return clips[size_t(Engine::current().random().range(0, int(clips.size())))];
}

AudioClipPtr SoundSet::next() {
  if (clips.empty()) return nullptr;
  int n = int(clips.size());
  int choice = 0;
  if (n > 1 && last_ >= 0 && last_ < n) {
    // Draws from one fewer and steps over the last choice. With 4 clips and last_ = 1 the draw is
    // 0, 1 or 2, which becomes 0, 2 or 3, so the others stay equally likely.
    choice = Engine::current().random().range(0, n - 1);
    if (choice >= last_) ++choice;
  } else {
    // Also taken when last_ no longer fits the list, as after `clips` was shortened. A single clip
    // simply repeats.
    choice = Engine::current().random().range(0, n);
  }
  last_ = choice;
  return clips[size_t(choice)];
}

// ---- fields ----

bool FieldCodec<AudioClipPtr>::read(const Value& v, AudioClipPtr& out, RefResolver&, std::string& why) {
  if (v.isNull()) {
    out = nullptr;
    return true;
  }
  if (!v.isString()) return codec_detail::wrongKind(v, "clip name", why);
  out = AudioClips::find(v.asString(), why);
  return out != nullptr;
}

Value FieldCodec<AudioClipPtr>::write(const AudioClipPtr& c) { return c ? Value(c->name()) : Value(); }

bool FieldCodec<SoundSet>::read(const Value& v, SoundSet& out, RefResolver& r, std::string& why) {
  if (v.isString()) return audio().clips().soundSet(v.asString(), out, why);
  SoundSet inline_;
  if (!FieldCodec<std::vector<AudioClipPtr>>::read(v, inline_.clips, r, why)) {
    // For a list, the reason from the item that failed is kept; other kinds of value get this
    // wording instead.
    if (!v.isList()) why = "expected the name of a sound set or a list of clip names";
    return false;
  }
  // The clip codec accepts null, but write() below reads the name of each clip without a check.
  for (size_t i = 0; i < inline_.clips.size(); ++i)
    if (!inline_.clips[i]) {
      why = "item " + std::to_string(i) + ": a sound set holds clips, not null";
      return false;
    }
  // `out` is replaced once the whole list has passed, so a refused list leaves the old set in
  // place.
  out = std::move(inline_);
  return true;
}

// The result is a list of clip names even when the set was read by its own name.
Value FieldCodec<SoundSet>::write(const SoundSet& s) {
  Value::List names;
  for (const auto& c : s.clips) names.push_back(c->name());
  return names;
}

}  // namespace sea
