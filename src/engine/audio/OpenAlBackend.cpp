// OpenAL Soft: one source per voice, one buffer per clip. The world is
// left-handed and OpenAL right-handed, so z is mirrored on the way in.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/QuietSoundLibraries.h"

namespace sea {

namespace {
// Plays the engine's voices through OpenAL, either on a sound device or on a loopback device whose
// mix the caller fetches with render. openOpenAl opens the device and context and hands both to
// the backend, which owns them until its destructor. Each sync sets the listener, matches the
// given voices to sources by id, starts or adjusts them, and deletes the sources whose voice has
// gone. A clip becomes a buffer on first use and stays in a map until nothing else holds the clip.
constexpr ALCint kLoopbackRate = 44100;

// Returns the array it filled, so a call can stand as an argument of an OpenAL function: (1, 2, 3)
// becomes (1, 2, -3).
ALfloat* mirrored(Vec3 v, ALfloat (&out)[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
  return out;
}

class OpenAlBackend : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context, bool loopback)
      : device_(device), context_(context), loopback_(loopback) {
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  }

  // The context must be current while its objects are deleted. Sources go first, because OpenAL
  // refuses to delete a buffer still attached to one. The context is released before it is
  // destroyed, and the device is closed last.
  ~OpenAlBackend() override {
    alcMakeContextCurrent(context_);
    for (auto& [id, s] : sources_) alDeleteSources(1, &s.source);
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  const char* name() const override { return loopback_ ? "OpenAL loopback" : "OpenAL"; }

  void sync(std::span<const VoiceView> voices, const ListenerView& l) override {
    alcMakeContextCurrent(context_);
    ALfloat v[3], orientation[6];
    alListenerfv(AL_POSITION, mirrored(l.position, v));
    ALfloat at[3], up[3];
    mirrored(l.forward, at);
    mirrored(l.up, up);
    for (int i = 0; i < 3; ++i) {
      orientation[i] = at[i];
      orientation[3 + i] = up[i];
    }
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, l.volume);

    // Sources still wanted move from sources_ to kept, so what remains in sources_ has no voice.
    // With sources 1 and 2 and voices 2 and 3, source 2 carries on, 3 is generated and 1 is
    // deleted.
    std::map<int, Source> kept;
    for (const VoiceView& voice : voices) {
      auto found = sources_.find(voice.id);
      Source s;
      if (found != sources_.end()) {
        s = found->second;
        sources_.erase(found);
      } else {
        alGenSources(1, &s.source);
      }
      update(s, voice);
      kept.emplace(voice.id, s);
    }
    for (auto& [id, s] : sources_) {
      alSourceStop(s.source);
      alDeleteSources(1, &s.source);
    }
    sources_ = std::move(kept);
    dropUnusedBuffers();
  }

  bool render(std::span<float> stereo) override {
    if (!loopback_) return false;
    auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    if (!renderSamples) return false;
    alcMakeContextCurrent(context_);
    // OpenAL counts frames, not floats: a span of 1024 floats is 512 stereo frames.
    renderSamples(device_, stereo.data(), ALCsizei(stereo.size() / 2));
    return true;
  }

 private:
  struct Source {
    ALuint source = 0;
    uint32_t serial = 0;
    bool started = false;
  };
  struct Buffer {
    // Keeps the clip alive, so that its address, the key in buffers_, cannot be reused by another
    // clip.
    AudioClipPtr clip;
    ALuint buffer = 0;
  };

  ALuint bufferOf(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.buffer;
    Buffer b{clip, 0};
    alGenBuffers(1, &b.buffer);
    const auto& samples = clip->samples();
    alBufferData(b.buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), clip->sampleRate());
    buffers_.emplace(clip.get(), b);
    return b.buffer;
  }

  void update(Source& s, const VoiceView& v) {
    // A new serial under a known id starts the source afresh. It is stopped first, because OpenAL
    // takes a new buffer only on a source that is neither playing nor paused.
    if (!s.started || s.serial != v.serial) {
      alSourceStop(s.source);
      alSourcei(s.source, AL_BUFFER, ALint(bufferOf(v.clip)));
      alSourcef(s.source, AL_SEC_OFFSET, v.offset);
      alSourcePlay(s.source);
      s.started = true;
      s.serial = v.serial;
    }
    ALfloat p[3];
    alSourcei(s.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    alSourcef(s.source, AL_GAIN, v.gain);
    alSourcef(s.source, AL_PITCH, v.pitch);
    // A voice that is not spatial sits at the listener's own position, so distance does not weaken
    // it.
    alSourcei(s.source, AL_SOURCE_RELATIVE, v.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(s.source, AL_POSITION, v.spatial ? mirrored(v.position, p) : mirrored(Vec3::zero(), p));
    alSourcef(s.source, AL_REFERENCE_DISTANCE, v.minDistance);
    alSourcef(s.source, AL_MAX_DISTANCE, v.maxDistance);
    // Read after the start above, so a new voice that is already paused is started and paused in
    // one call. Only AL_PAUSED is resumed: playing a source that has run out would start it again.
    ALint state = 0;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    if (v.paused && state == AL_PLAYING) alSourcePause(s.source);
    if (!v.paused && state == AL_PAUSED) alSourcePlay(s.source);
  }

  // Buffers of clips no source plays and nobody else holds.
  void dropUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
      // The map entry itself holds one reference, so a count of 1 means nobody else has the clip.
      bool inUse = it->second.clip.use_count() > 1;
      if (inUse) {
        ++it;
        continue;
      }
      alDeleteBuffers(1, &it->second.buffer);
      it = buffers_.erase(it);
    }
  }

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  std::map<int, Source> sources_;
  std::map<const AudioClip*, Buffer> buffers_;
};
}  // namespace

std::unique_ptr<AudioBackend> openOpenAl(const std::string& deviceName, bool loopback, std::string& why) {
  ALCdevice* device = nullptr;
  // Room for three name and value pairs and the closing 0. For a sound device it stays all zero,
  // an empty list that leaves the format to OpenAL.
  ALCint attributes[7] = {0};
  if (loopback) {
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!openLoopback) {
      why = "OpenAL has no loopback devices (ALC_SOFT_loopback)";
      return nullptr;
    }
    device = openLoopback(nullptr);
    ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                       ALC_FREQUENCY, kLoopbackRate, 0};
    std::copy(std::begin(format), std::end(format), attributes);
  } else {
    quietenSoundLibraries();
    device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  }
  if (!device) {
    why = loopback ? "the loopback device did not open" : "the sound device did not open";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    why = "no OpenAL context on the device";
    // No backend owns the device yet, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlBackend>(device, context, loopback);
}

}  // namespace sea
