// The item table of the on-foot kit.
#include "FuzzSupport.h"
#include "kits/survival/Items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<sea::Value> v = sea::fuzz::json(data, size);
  if (!v) return 0;
  sea::fuzz::engine();  // world scripts named by items are looked up among the registered types
  sea::ItemDatabase items;
  std::string why;
  sea::ItemDatabase::fromData(*v, items, why);
  return 0;
}
