// What the game's content tells the hosts (content/host.json).
#include "FuzzSupport.h"
#include "engine/host/HostContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<sea::Value> v = sea::fuzz::json(data, size);
  if (!v) return 0;
  sea::HostContent content;
  std::string why;
  sea::parseHostContent(*v, "host.json", content, why);
  return 0;
}
