// The sound of one engine: every voice's playback state, kept in real time
// whether or not a device plays it, the listener, the global volume, the
// clips, and the backend that makes it heard.
//
// The backend follows EngineConfig::audioDevice: empty for silence (headless
// runs), "default" for the system's device, "loopback" for mixing into
// memory on request (render()), any other text for the OpenAL device of that
// name. A device that does not open is logged once and leaves the run silent.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLibrary.h"
#include "platform/audio.h"

namespace sea {

class Engine;

class AudioService {
 public:
  explicit AudioService(Engine& engine);
  ~AudioService();

  // Playback of an AudioSource's clip (its main voice) and its one-shots.
  void play(AudioSource& source);
  void stop(AudioSource& source);
  void pause(AudioSource& source);
  void unPause(AudioSource& source);
  void playOneShot(AudioSource& source, AudioClipPtr clip, float volumeScale);
  // A one-shot of no source: heard from `at` when spatial, else everywhere alike.
  void playFree(AudioClipPtr clip, float volume, bool spatial, Vec3 at);
  bool isPlaying(const AudioSource& source) const;
  float time(const AudioSource& source) const;
  void setTime(AudioSource& source, float seconds);
  // Drops every voice of a source that goes away.
  void forget(const AudioSource& source);

  void add(AudioListener& l) { listeners_.push_back(&l); }
  void remove(AudioListener& l) { std::erase(listeners_, &l); }
  // The listener heard: the first enabled one on an active object.
  AudioListener* listener() const;

  float volume() const { return volume_; }
  void setVolume(float v);
  // The player's volumes (platform/settings.h), each 0 … 1: the master
  // volume over the game's own, and music sources' and other sources' own.
  void setMix(float master, float music, float effects);

  // Shows the backend this frame's voices, then moves playback on by
  // `realSeconds`. Called once a frame.
  void update(float realSeconds);
  // Loopback only: mixes the next frames of sound into `stereo`.
  bool render(std::span<float> stereo) { return backend_->render(stereo); }
  const char* backendName() const { return backend_->name(); }

  ClipLibrary& clips() { return clips_; }

 private:
  struct Voice {
    int id;
    AudioSource* source;  // nullptr for a free one-shot
    AudioClipPtr clip;
    bool oneShot;
    float volumeScale = 1;
    float position = 0;  // seconds
    bool paused = false;
    uint32_t serial = 1;
    bool spatial = false;  // a free one-shot's: heard from `at`
    Vec3 at = Vec3::zero();
  };
  // What the backend is shown of a voice this frame.
  VoiceView viewOf(const Voice& v) const;
  Voice* mainVoice(const AudioSource& source);
  const Voice* mainVoice(const AudioSource& source) const;
  void startMain(AudioSource& source, float at);
  void warnOnceAboutListeners();

  Engine& engine_;
  ClipLibrary clips_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<AudioListener*> listeners_;
  float volume_ = 1;
  float master_ = 1, music_ = 1, effects_ = 1;
  int nextVoice_ = 1;
  bool warnedListeners_ = false;
};

}  // namespace sea
