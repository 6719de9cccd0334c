// Sound descriptions (content/sounds.json): read, and the short sounds that
// fit made, as the engine makes them on first use (a long one costs the
// fuzzer time, not new paths).
#include "FuzzSupport.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<sea::Value> v = sea::fuzz::json(data, size);
  if (!v) return 0;
  sea::SoundBook book = sea::parseSoundBook(*v, "sounds.json");
  for (const auto& [name, sound] : book.sounds)
    if (sound.samples <= 4096 && sound.voices.size() <= 4) sea::synthesize(sound);
  return 0;
}
