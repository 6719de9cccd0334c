// The input mapping (content/input.json).
#include "FuzzSupport.h"
#include "engine/input/InputMapping.h"

// The bytes go in as raw text, into a mapping made new for each input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sea::InputMapping mapping;
  std::string why;
  sea::parseInputMapping(sea::fuzz::text(data, size), "input.json", mapping, why);
  return 0;
}
