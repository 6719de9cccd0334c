// Reading and checking content/sounds.json, the descriptions of the sounds
// the engine makes itself, by name ("generated:NAME" in scene files). The
// format, with every member and limit, is in docs/sounds.md.
//
// Each sound is checked on its own: a sound that does not fit is refused
// with the file, the JSON pointer and the reason, and the others stand. A
// file that cannot be read, is not JSON or is not an object of sounds is
// refused as a whole.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/SoundDescription.h"
#include "platform/value.h"

namespace sea {

struct SoundBook {
  std::map<std::string, SoundDescription, std::less<>> sounds;  // the sounds that fit
  std::map<std::string, std::string, std::less<>> refused;      // name → "FILE: /pointer: reason"
  std::string fileError;                                        // the whole file refused: why
};

SoundBook readSoundBook(const std::filesystem::path& file);

// The sounds of a document read from `file` (named in the errors).
SoundBook parseSoundBook(const Value& doc, const std::string& file);

}  // namespace sea
