// Sound files, synthesised clips and sound sets by name.
#include "engine/audio/ClipLibrary.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/audio/AudioFiles.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/shell/Log.h"
#include "platform/assets.h"

namespace sea {

namespace {
// Finds clips by name, as sound files below the content folder or as generated sounds described in
// sounds.json, and remembers them so that a name keeps giving the same clip. A malformed or
// unknown name gives nullptr with a reason, while a known sound that cannot be had is logged and
// plays as silence. Generated clips are handed out before their samples exist; Keeping reads or
// makes those on first use, possibly on another thread. Sound sets are lists of such names,
// resolved through the same find().
constexpr std::string_view kGenerated = "generated:";
constexpr int kStandInRate = 22050;

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// What a clip that cannot be had plays as.
AudioClipPtr silence(const std::string& name) {
  // 22050 / 10 = 2205 mono samples, a tenth of a second, so the length stays above zero.
  return std::make_shared<AudioClip>(name, kStandInRate, 1, std::vector<int16_t>(kStandInRate / 10, 0));
}
}  // namespace

// Shared between the library and the makers of its generated clips, so a clip that outlives the
// library can still get its samples. The log is not owned, which is why the library's destructor
// clears the pointer.
struct ClipLibrary::Keeping {
  Keeping(SoundCache kept, Log& said) : cache(std::move(kept)), log(&said) {}

  SoundCache cache;
  std::mutex mutex;  // a clip may be asked for its samples on any thread
  Log* log;          // nullptr once the library is gone
  bool warned = false;

  // The samples of `sound`: read back from the cache, or made and kept.
  std::vector<int16_t> samplesOf(const std::string& name, const std::string& sound, const SoundDescription& d) {
    if (AudioClipPtr kept = cache.find(name, sound, d)) return kept->samples();
    AudioClip clip(name, d.rate, 1, synthesize(d));
    std::string why;
    if (!cache.keep(sound, d, clip, why)) {
      // Guards `log` and `warned`. The samples are returned whether or not they could be kept, so
      // a failing cache costs time but no sound.
      std::lock_guard lock(mutex);
      if (log && !warned) log->write(LogLevel::Warning, "sounds: " + why + "; generated sounds are made again on every start");
      warned = true;
    }
    return clip.samples();
  }
};

// An empty cache folder is passed on empty; appending to it would give the relative path "sounds".
ClipLibrary::ClipLibrary(std::filesystem::path contentDir, const std::filesystem::path& cacheDir, Log& log)
    : contentDir_(std::move(contentDir)),
      keeping_(std::make_shared<Keeping>(SoundCache(cacheDir.empty() ? cacheDir : cacheDir / "sounds"), log)),
      log_(log) {}

ClipLibrary::~ClipLibrary() {
  // Waits for a warning that is just being written; makers that run later find no log and stay
  // quiet.
  std::lock_guard lock(keeping_->mutex);
  keeping_->log = nullptr;
}

AudioClipPtr ClipLibrary::find(std::string_view name, std::string& why) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::string key(name);
  AudioClipPtr clip;
  if (name.substr(0, kGenerated.size()) == kGenerated) {
    clip = generate(key, name.substr(kGenerated.size()), why);
    if (!clip) return nullptr;
  } else if (endsWith(name, ".wav") || endsWith(name, ".ogg")) {
    clip = readFile(key);
  } else {
    why = "audio clip '" + key + "': expected a .wav or .ogg file below the content folder, or generated:NAME";
    return nullptr;
  }
  // Silent replacements are remembered as well, so a missing file is read and logged once rather
  // than at each request.
  clips_.emplace(key, clip);
  return clip;
}

AudioClipPtr ClipLibrary::readFile(const std::string& name) {
  std::filesystem::path file = contentDir_ / name;
  std::string why;
  AudioClipPtr clip;
  // Refuses ".." anywhere in the name, even inside a file name such as "a..b.wav". front() needs a
  // name that is not empty, which find() ensures by checking the ending first.
  if (name.find("..") != std::string::npos || name.front() == '/') {
    why = "names a file outside the content folder";
  } else if (std::ifstream in(file, std::ios::binary); !in) {
    why = "cannot be read";
  } else {
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    clip = endsWith(name, ".wav") ? readWav(name, bytes, why) : readOgg(name, bytes, why);
  }
  if (clip) return clip;
  log_.write(LogLevel::Error, "sound " + file.string() + ": " + why + "; it plays as silence");
  return silence(name);
}

const SoundBook& ClipLibrary::book() {
  // The book is read at the first generated name and its problems are logged at that point, once.
  if (book_) return *book_;
  book_ = readSoundBook(contentDir_ / "sounds.json");
  if (!book_->fileError.empty())
    log_.write(LogLevel::Error, "sounds: " + book_->fileError + "; every generated sound plays as silence");
  for (const auto& [name, why] : book_->refused)
    log_.write(LogLevel::Error, "sound " + std::string(kGenerated) + name + ": " + why + "; it plays as silence");
  return *book_;
}

AudioClipPtr ClipLibrary::generate(const std::string& name, std::string_view sound, std::string& why) {
  const SoundBook& described = book();
  // `name` carries the "generated:" prefix and becomes the clip's name; it->first is the bare
  // name, which the cache is asked with.
  if (auto it = described.sounds.find(sound); it != described.sounds.end()) return made(name, it->first, it->second);
  if (!described.fileError.empty() || described.refused.count(sound)) return silence(name);  // logged with the book
  why = "unknown generated sound '";
  why += name;
  why += "' (known:";
  for (const auto& [known, _] : described.sounds) {
    why += ' ';
    why += kGenerated;
    why += known;
  }
  why += ')';
  return nullptr;
}

AudioClipPtr ClipLibrary::made(const std::string& name, const std::string& sound, const SoundDescription& d) {
  // The description is captured by value because the maker may run after the library and its book
  // are gone. d.samples fixes the clip's length now, without synthesising anything.
  return std::make_shared<AudioClip>(name, d.rate, 1, size_t(d.samples), [keeping = keeping_, name, sound, d] {
    return keeping->samplesOf(name, sound, d);
  });
}

bool ClipLibrary::soundSet(std::string_view name, SoundSet& out, std::string& why) {
  Value sets;
  // The file is asked for at each call; nothing of it is kept here.
  if (!DataFiles::read("soundsets", sets, why)) return false;
  const Value* list = sets.isObject() ? sets.find(name) : nullptr;
  if (!list) {
    why = "no sound set '" + std::string(name) + "' in content/soundsets.json";
    return false;
  }
  if (!list->isList()) {
    why = "content/soundsets.json: /" + std::string(name) + ": expected a list of clip names";
    return false;
  }
  SoundSet made;
  for (const Value& clipName : list->asList()) {
    AudioClipPtr clip = clipName.isString() ? find(clipName.asString(), why) : nullptr;
    if (!clip) {
      // find() has filled in the reason for a string; other values need one before the set's name
      // is put in front.
      if (!clipName.isString()) why = "expected clip names";
      why = "content/soundsets.json: /" + std::string(name) + ": " + why;
      return false;
    }
    made.clips.push_back(clip);
  }
  // A set is handed over whole or not at all: one bad name leaves `out` as it was.
  out = std::move(made);
  return true;
}

}  // namespace sea
