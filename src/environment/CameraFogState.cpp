// Applying a camera look and reading it from a scene file.
#include "environment/CameraFogState.h"

#include "platform/camera.h"

namespace sea {

// Carries a camera look to where it is used: apply pushes its values into the shared render
// settings, and the codec turns an optional look into scene data and back. Null in the data and an
// empty optional stand for each other, so an unset look stays unset through writing and reading.
void CameraFogState::apply() const {
  RenderSettings::setAmbientLight(ambientLight);
  RenderSettings::setFogColor(fogcolor);
  RenderSettings::setFogStartDistance(fogStartDistance);
  RenderSettings::setFogEndDistance(fogEndDistance);
}

bool FieldCodec<std::optional<CameraFogState>>::read(const Value& v, std::optional<CameraFogState>& out,
                                                     RefResolver& r, std::string& why) {
  if (v.isNull()) {
    out.reset();
    return true;
  }
  if (!v.isObject()) return codec_detail::wrongKind(v, "camera look (an object) or null", why);
  // Members left out keep their defaults: an object with only fogEndDistance 50 still starts its
  // fog at 0.
  CameraFogState state;
  for (const auto& [key, member] : v.asObject()) {
    // An unknown key falls to the last branch, where the comma expression sets the reason and
    // yields false.
    bool ok = key == "fogcolor"           ? FieldCodec<Color>::read(member, state.fogcolor, r, why)
              : key == "ambientLight"     ? FieldCodec<Color>::read(member, state.ambientLight, r, why)
              : key == "fogStartDistance" ? FieldCodec<float>::read(member, state.fogStartDistance, r, why)
              : key == "fogEndDistance"   ? FieldCodec<float>::read(member, state.fogEndDistance, r, why)
                                          : (why = "unknown member (expected fogcolor, ambientLight, "
                                                   "fogStartDistance or fogEndDistance)",
                                             false);
    if (!ok) {
      why = key + ": " + why;
      return false;
    }
  }
  // Assigned only after every member was read, so a failure leaves `out` as it was.
  out = state;
  return true;
}

Value FieldCodec<std::optional<CameraFogState>>::write(const std::optional<CameraFogState>& state) {
  if (!state) return nullptr;
  Value out;
  out.set("fogcolor", FieldCodec<Color>::write(state->fogcolor));
  out.set("ambientLight", FieldCodec<Color>::write(state->ambientLight));
  out.set("fogStartDistance", double(state->fogStartDistance));
  out.set("fogEndDistance", double(state->fogEndDistance));
  return out;
}

}  // namespace sea
