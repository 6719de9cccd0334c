// The scenes' own lists of controls (content/controls.json), shown by F1.
#include <map>

#include "FuzzSupport.h"
#include "app/WindowNotes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<sea::Value> v = sea::fuzz::json(data, size);
  if (!v) return 0;
  std::map<std::string, sea::ScreenNote> lists;
  std::string why;
  sea::parseSceneControls(*v, "controls.json", lists, why);
  return 0;
}
