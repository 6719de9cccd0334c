// Sound: clips, audio sources on scene objects, clips played where
// something happens, the one listener, the global volume, the mix of
// master, music and effects volumes, and sound sets (a list of clips to
// pick from at random).
//
// Playback state (playing, paused, position) is kept by the engine in
// real time, the same with a sound device and without: headless runs and
// machines without sound play silently but report the same states.
//
// Clips are named in scene files:
//   "sounds/step.wav", "sounds/theme.ogg"   a file below the content folder
//   "generated:NAME"                        made by the engine from the
//                                           description NAME in
//                                           content/sounds.json (docs/sounds.md)
// A file that cannot be read, or a description that is refused, is logged
// and plays as a short silence.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/enum_text.h"
#include "platform/math.h"
#include "platform/reflect.h"

namespace sea {

// Sound samples, 16 bits, one or two interleaved channels.
class AudioClip {
 public:
  using Maker = std::function<std::vector<int16_t>()>;
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
  // A clip of a known length whose samples `make` gives the first time they
  // are asked for: a sound device asks when it first plays the clip, a
  // silent run never does.
  AudioClip(std::string name, int sampleRate, int channels, size_t frames, Maker make);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  size_t frames() const { return frames_; }
  float length() const { return float(frames()) / float(sampleRate_); }
  const std::vector<int16_t>& samples() const;

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  size_t frames_;
  mutable Maker make_;  // until the samples are made
  mutable std::once_flag made_;
  mutable std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct AudioClips {
  // The clip of that name (see the top of this file), or nullptr with the reason.
  static AudioClipPtr find(std::string_view name, std::string& why);
};

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;        // 0 … 1
  float pitch = 1;         // playback speed
  bool loop = false;
  bool playOnAwake = true; // plays `clip` when the component becomes enabled
  bool mute = false;
  bool spatial = false;    // heard from its object's position; else everywhere alike
  float minDistance = 1;   // spatial: full volume within, then fading with distance
  float maxDistance = 500; // spatial: no further fading beyond
  bool music = false;      // heard at the player's music volume; else at the effects volume

  // Plays `clip` from the start (from where it was when paused). A source
  // that is disabled or on an inactive object does not play.
  void play();
  void stop();
  void pause();
  void unPause();
  // Plays `clip` once over whatever the source plays, at volume × scale.
  void playOneShot(AudioClipPtr clip, float volumeScale = 1);
  // Plays `clip` once, heard from `position` (a source of its own that
  // outlives any object: a shark's bite as it goes); an effect.
  static void playClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1);
  // Plays `clip` once, heard alike everywhere (a button's click); an effect.
  static void playClip(AudioClipPtr clip, float volume = 1);
  bool isPlaying() const;
  // Seconds into `clip`; setting it jumps there.
  float time() const;
  void setTime(float seconds);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<AudioSource>& t);
};

// Where the player hears from. One listener is heard: the first of the
// enabled listeners on active objects.
class AudioListener : public Component {
 public:
  // The global volume, 0 … 1; it outlives scene loads.
  static float volume();
  static void setVolume(float volume);

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeInfo<AudioListener>& t);
};

// A list of clips to pick from, as footsteps or screams are. Scene files
// write a list of clip names, or the name of a set in content/soundsets.json
// ({"footsteps": ["sounds/step1.wav", "sounds/step2.wav"]}).
struct SoundSet {
  std::vector<AudioClipPtr> clips;

  // A random clip (nullptr when empty).
  AudioClipPtr pick() const;
  // A random clip other than the one `next` gave last time (when there
  // are two or more).
  AudioClipPtr next();

 private:
  int last_ = -1;
};

template <>
struct FieldCodec<AudioClipPtr> {
  static const char* name() { return "audio clip"; }
  static bool read(const Value& v, AudioClipPtr& out, RefResolver&, std::string& why);
  static Value write(const AudioClipPtr& c);
  static void remap(AudioClipPtr&, const RefRemap&) {}
};

template <>
struct FieldCodec<SoundSet> {
  static const char* name() { return "sound set"; }
  static bool read(const Value& v, SoundSet& out, RefResolver& r, std::string& why);
  static Value write(const SoundSet& s);
  static void remap(SoundSet&, const RefRemap&) {}
};

}  // namespace sea
