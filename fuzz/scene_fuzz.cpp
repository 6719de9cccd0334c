// Scene files: read and checked as a load does before anything is made
// (types, fields, paths, the data assets fields name).
#include "FuzzSupport.h"
#include "engine/core/data/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sea::fuzz::engine();  // fields that name data assets read them from the content
  sea::SceneBlueprint blueprint;
  std::string why;
  sea::parseScene(sea::fuzz::text(data, size), "fuzz.json", blueprint, why);
  return 0;
}
