// Ogg Vorbis files, decoded whole with stb_vorbis (its code is in libstb).
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>

#include "engine/audio/AudioFiles.h"

namespace sea {

// Decodes a whole Ogg Vorbis file held in memory into a clip of interleaved 16-bit samples, or
// returns null with the reason in why.
AudioClipPtr readOgg(const std::string& name, const std::vector<uint8_t>& bytes, std::string& why) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || !decoded) {
    why = "not an Ogg Vorbis file, or damaged";
    return nullptr;
  }
  // frames counts per channel, so 1000 stereo frames make 2000 samples. The copy comes before the
  // free because stb_vorbis allocated the block.
  std::vector<int16_t> samples(decoded, decoded + size_t(frames) * size_t(channels));
  std::free(decoded);
  if (channels < 1 || channels > 2) {
    why = std::to_string(channels) + " channels is not supported (1 or 2)";
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, rate, channels, std::move(samples));
}

}  // namespace sea
