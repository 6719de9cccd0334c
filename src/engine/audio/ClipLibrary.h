// The clips of one engine by name, each read or synthesised once and
// shared, and the named sound sets of content/soundsets.json
// ({"footsteps": ["sounds/step1.wav", "sounds/step2.wav"]}). Generated
// clips ("generated:NAME") are made from the descriptions of
// content/sounds.json, read on the first such name, and kept in the cache
// folder (SoundCache.h) so that the next run reads them instead of making
// them again. A generated clip knows its length from its description; its
// samples are read back or made only when a sound device first asks for
// them, so a silent (headless) run neither reads nor makes any. A sound file that cannot be read, and a generated sound whose
// description is refused, is logged once and plays as 0.1 s of silence.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundFile.h"
#include "platform/audio.h"

namespace sea {

class Log;

class ClipLibrary {
 public:
  // `cacheDir` empty: generated sounds are made on every run.
  ClipLibrary(std::filesystem::path contentDir, const std::filesystem::path& cacheDir, Log& log);
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The clip, or nullptr with the reason for a name of no known form.
  AudioClipPtr find(std::string_view name, std::string& why);
  // The named set's clips; false with the reason.
  bool soundSet(std::string_view name, SoundSet& out, std::string& why);

 private:
  AudioClipPtr readFile(const std::string& name);
  // The clip `name` of the described sound `sound`, or nullptr with the reason.
  AudioClipPtr generate(const std::string& name, std::string_view sound, std::string& why);
  const SoundBook& book();

  // A described sound's clip, whose samples come from the cache, or are made and kept there.
  AudioClipPtr made(const std::string& name, const std::string& sound, const SoundDescription& d);

  // The cache and what it has said, shared with the generated clips'
  // sample makers (a clip may be asked for its samples after this library
  // is gone; it then says nothing of a cache it cannot write).
  struct Keeping;

  std::filesystem::path contentDir_;
  std::shared_ptr<Keeping> keeping_;
  Log& log_;
  std::optional<SoundBook> book_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace sea
