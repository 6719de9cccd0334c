// Animation controllers, as content/animators/NAME.json describes one, read
// into the running engine's animation service.
#include "FuzzSupport.h"
#include "engine/anim/AnimationService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<sea::Value> v = sea::fuzz::json(data, size);
  if (!v) return 0;
  std::string why;
  sea::fuzz::engine().anim().defineController("fuzzed", *v, why);
  return 0;
}
