// The scene's water areas as boxes, kept with the scene for tools and
// later use; nothing reads them while the game runs.
#pragma once

#include <string>
#include <vector>

#include "platform/bounds.h"
#include "platform/script.h"

namespace sea {

struct WaterArea {
  Bounds bounds;  // world space: centre and extents
  bool operator==(const WaterArea&) const = default;
};

// A water area in a scene file: {"bounds": {"center": [x, y, z], "extents": [x, y, z]}}.
template <>
struct FieldCodec<WaterArea> {
  static const char* name() { return "water area"; }
  static bool read(const Value& v, WaterArea& out, RefResolver& r, std::string& why);
  static Value write(const WaterArea& area);
  static void remap(WaterArea&, const RefRemap&) {}
};

class WaterAreas : public Script {
 public:
  std::vector<WaterArea> areas;

  static void describe(TypeInfo<WaterAreas>& t);
};

}  // namespace sea
