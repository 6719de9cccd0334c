// Any text through the JSON reader: refused or read, and what is read
// writes back out as JSON that reads to the same value.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/data/JsonValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<sea::Value> v = sea::fuzz::json(data, size);
  if (!v) return 0;
  sea::Value again;
  std::string why;
  if (!sea::parseJson(v->toJson(), again, why)) std::abort();
  // Doubles print in their shortest exact form, so the value comes back whole.
  if (again.toJson() != v->toJson()) std::abort();
  return 0;
}
