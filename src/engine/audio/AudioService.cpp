// Voices, the listener and the global volume, mirrored to the backend once
// a frame.
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"

namespace sea {

// Keeps a list of voices and moves it on in real time, showing the backend a fresh snapshot at
// each update. A source has at most one main voice, which play, time and setTime act on, beside
// its one-shots; free voices have no source. A raised serial tells the backend that a voice
// restarted or jumped, as ordinary progress does not change it. The constructor falls back to the
// silent backend, so backend_ is used without null checks. Sources are not owned: forget() has to
// run before one goes away.
AudioService::AudioService(Engine& engine)
    : engine_(engine), clips_(engine.config().contentDir, engine.config().cacheDir, engine.log()) {
  const std::string& device = engine.config().audioDevice;
  if (!device.empty()) {
    std::string why;
    backend_ = openOpenAl(device == "default" ? "" : device, device == "loopback", why);
    if (!backend_)
      engine.log().write(LogLevel::Warning,
                         "audio: no sound: " + why + " ('" + device + "'); the game plays on silently");
  }
  if (!backend_) backend_ = std::make_unique<SilentBackend>();
}

AudioService::~AudioService() = default;

AudioService::Voice* AudioService::mainVoice(const AudioSource& source) {
  for (Voice& v : voices_)
    if (v.source == &source && !v.oneShot) return &v;
  return nullptr;
}

const AudioService::Voice* AudioService::mainVoice(const AudioSource& source) const {
  return const_cast<AudioService*>(this)->mainVoice(source);
}

// A restart reuses the voice and its id, picks up the source's present clip and raises the serial.
// `v` points into voices_ and holds only until the next push_back.
void AudioService::startMain(AudioSource& source, float at) {
  Voice* v = mainVoice(source);
  if (!v) {
    voices_.push_back({nextVoice_++, &source, source.clip, false});
    v = &voices_.back();
  }
  v->clip = source.clip;
  v->position = at;
  v->paused = false;
  ++v->serial;
}

void AudioService::play(AudioSource& source) {
  if (!source.isActiveAndEnabled()) return;  // a source out of play stays silent
  // A paused voice goes on where it was, while one already playing falls through and starts again
  // from 0.
  if (Voice* v = mainVoice(source); v && v->paused) {
    v->paused = false;
    return;
  }
  if (source.clip) startMain(source, 0);
}

void AudioService::stop(AudioSource& source) { forget(source); }

// Pauses the source's one-shots too, although isPlaying() and time() look at the main voice alone.
void AudioService::pause(AudioSource& source) {
  for (Voice& v : voices_)
    if (v.source == &source) v.paused = true;
}

void AudioService::unPause(AudioSource& source) {
  for (Voice& v : voices_)
    if (v.source == &source) v.paused = false;
}

void AudioService::playOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale) {
  if (!clip || !source.isActiveAndEnabled()) return;
  voices_.push_back({nextVoice_++, &source, std::move(clip), true, volumeScale});
}

void AudioService::playFree(AudioClipPtr clip, float volume, bool spatial, Vec3 at) {
  if (!clip) return;
  voices_.push_back({nextVoice_++, nullptr, std::move(clip), true, clamp01(volume), 0, false, 1, spatial, at});
}

bool AudioService::isPlaying(const AudioSource& source) const {
  const Voice* v = mainVoice(source);
  return v && !v->paused;
}

float AudioService::time(const AudioSource& source) const {
  const Voice* v = mainVoice(source);
  return v ? v->position : 0.0f;
}

void AudioService::setTime(AudioSource& source, float seconds) {
  if (Voice* v = mainVoice(source)) {
    // The clip is the voice's own, since the source's may have been changed after playback began.
    v->position = clamp(seconds, 0.0f, v->clip->length());
    ++v->serial;
  }
}

void AudioService::forget(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

AudioListener* AudioService::listener() const {
  for (AudioListener* l : listeners_)
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

void AudioService::setVolume(float v) { volume_ = clamp01(v); }

void AudioService::setMix(float master, float music, float effects) {
  master_ = clamp01(master);
  music_ = clamp01(music);
  effects_ = clamp01(effects);
}

VoiceView AudioService::viewOf(const Voice& v) const {
  const AudioSource* s = v.source;
  float mix = s && s->music ? music_ : effects_;
  if (!s) return {v.id, v.clip, v.serial, v.position, v.paused, false, v.volumeScale * mix, 1, v.spatial, v.at, 2, 300};
  // Volume 0.8, a scale of 0.5 and a mix of 0.5 give a gain of 0.2. The master volume is left out
  // here because update() puts it on the listener. The pitch floor of 0.01 matches the one in
  // update(), so the kept position and the heard sound move at the same speed.
  return {v.id, v.clip, v.serial, v.position, v.paused, !v.oneShot && s->loop,
          s->mute ? 0.0f : clamp01(s->volume) * v.volumeScale * mix, std::max(s->pitch, 0.01f), s->spatial,
          s->transform().position(), s->minDistance, s->maxDistance};
}

void AudioService::warnOnceAboutListeners() {
  if (warnedListeners_) return;
  size_t active = std::count_if(listeners_.begin(), listeners_.end(),
                                [](const AudioListener* l) { return l->isActiveAndEnabled(); });
  if (active < 2) return;
  warnedListeners_ = true;
  engine_.log().write(LogLevel::Warning, "audio: " + std::to_string(active) +
                                             " audio listeners are active; only the first one is heard");
}

void AudioService::update(float realSeconds) {
  warnOnceAboutListeners();
  ListenerView heard;
  heard.volume = volume_ * master_;
  if (AudioListener* l = listener()) {
    heard.position = l->transform().position();
    heard.forward = l->transform().forward();
    heard.up = l->transform().up();
  }
  std::vector<VoiceView> views;
  views.reserve(voices_.size());
  for (const Voice& v : voices_) views.push_back(viewOf(v));
  // Comes before the voices move on, so a sound shorter than one frame still reaches the backend
  // once.
  backend_->sync(views, heard);

  for (Voice& v : voices_) {
    if (v.paused) continue;
    // At pitch 2, half a second of real time covers one second of the clip.
    v.position += realSeconds * (v.source ? std::max(v.source->pitch, 0.01f) : 1.0f);
    float length = v.clip->length();
    if (v.position < length) continue;
    // A length of zero counts as ended, since fmod by zero gives no usable position.
    bool loops = !v.oneShot && v.source && v.source->loop && length > 0;
    // The overshoot is kept: 1.6 in a clip of 1.5 wraps to 0.1. The serial stays as it is, so the
    // wrap does not look like a jump. -1 marks an ended voice for removal after the loop;
    // positions are otherwise never negative.
    v.position = loops ? std::fmod(v.position, length) : -1.0f;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position < 0; });
}

}  // namespace sea
