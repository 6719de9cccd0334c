// One of the camera's two looks, above or below the water: the fog colour,
// the ambient light and where linear fog begins and is full.
#pragma once

#include <optional>
#include <string>

#include "platform/reflect.h"

namespace sea {

struct CameraFogState {
  Color fogcolor{0.5f, 0.5f, 0.5f, 1};
  Color ambientLight{0.212f, 0.227f, 0.259f, 1};
  float fogStartDistance = 0;  // world units from the camera
  float fogEndDistance = 300;

  // Writes the look into the scene's render settings: ambient light, fog
  // colour, fog start, fog end.
  void apply() const;
  bool operator==(const CameraFogState&) const = default;
};

// A look a scene may leave unset: null, or an object with any of
// "fogcolor", "ambientLight", "fogStartDistance" and "fogEndDistance".
template <>
struct FieldCodec<std::optional<CameraFogState>> {
  static const char* name() { return "camera look (or null)"; }
  static bool read(const Value& v, std::optional<CameraFogState>& out, RefResolver& r, std::string& why);
  static Value write(const std::optional<CameraFogState>& state);
  static void remap(std::optional<CameraFogState>&, const RefRemap&) {}
};

}  // namespace sea
