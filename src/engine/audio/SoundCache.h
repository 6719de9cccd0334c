// Synthesised sounds kept on disk, so each is made once and not on every
// start: a 16-bit WAV file per sound in the cache folder
// ($XDG_CACHE_HOME/sharksea/sounds/), named after the sound and a hash of
// everything that goes into its samples. A description that changes gets a
// new file; a file that does not read back as the sound it should be is
// made again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/SoundDescription.h"
#include "platform/audio.h"

namespace sea {

// A hash of the description and of the synthesiser's version.
uint64_t soundKey(const SoundDescription& d);

class SoundCache {
 public:
  // An empty folder keeps nothing.
  explicit SoundCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The kept clip of sound `sound` made from `d`, or nullptr when there is none fit to use.
  AudioClipPtr find(const std::string& clipName, const std::string& sound, const SoundDescription& d) const;
  // Keeps `clip`; false with the reason when the file cannot be written (it is made again next time).
  bool keep(const std::string& sound, const SoundDescription& d, const AudioClip& clip, std::string& why) const;

 private:
  std::filesystem::path fileOf(const std::string& sound, const SoundDescription& d) const;
  std::filesystem::path folder_;
};

// A 16-bit PCM WAV file of a clip, as bytes.
std::vector<uint8_t> wavBytes(const AudioClip& clip);

}  // namespace sea
