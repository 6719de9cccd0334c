// Reading sound files into clips: WAV (PCM of 8, 16, 24 or 32 bits, or
// 32-bit float) and Ogg Vorbis (through stb_vorbis), one or two channels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace sea {

// The clip in `bytes`, or nullptr with the reason.
AudioClipPtr readWav(const std::string& name, const std::vector<uint8_t>& bytes, std::string& why);
AudioClipPtr readOgg(const std::string& name, const std::vector<uint8_t>& bytes, std::string& why);

}  // namespace sea
