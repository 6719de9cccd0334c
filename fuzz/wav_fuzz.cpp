// WAV sound files, as the clip library reads one named in a scene.
#include "FuzzSupport.h"
#include "engine/audio/AudioFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  std::string why;
  sea::readWav("fuzz.wav", bytes, why);
  return 0;
}
