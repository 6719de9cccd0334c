// Where sound goes: the engine keeps playback state itself and, once a
// frame, shows a backend every voice that is playing or paused and the
// listener. The silent backend discards it; the OpenAL backend plays it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/audio.h"
#include "platform/math.h"

namespace sea {

class Log;

struct VoiceView {
  int id;
  AudioClipPtr clip;
  uint32_t serial;   // changes whenever the voice (re)starts or jumps
  float offset;      // seconds into the clip at that moment
  bool paused;
  bool loop;
  float gain;        // volume, mute and one-shot scale applied
  float pitch;
  bool spatial;
  Vec3 position;
  float minDistance, maxDistance;
};

struct ListenerView {
  Vec3 position;
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};
  float volume = 1;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Voices absent from `voices` are stopped and forgotten.
  virtual void sync(std::span<const VoiceView> voices, const ListenerView& listener) = 0;
  // Loopback only: mixes the next frames into `stereo` (interleaved left,
  // right); false when this backend cannot.
  virtual bool render(std::span<float> stereo) {
    (void)stereo;
    return false;
  }
};

class SilentBackend : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  void sync(std::span<const VoiceView>, const ListenerView&) override {}
};

// An OpenAL Soft backend on a device ("" the default device), or on a
// loopback device that mixes into memory on request; nullptr with the
// reason when it cannot open.
std::unique_ptr<AudioBackend> openOpenAl(const std::string& device, bool loopback, std::string& why);

}  // namespace sea
