// Water areas as scene data.
#include "environment/WaterAreas.h"

namespace sea {

namespace {
// Converts water areas between scene data and WaterArea. `read` accepts only known members and
// hands each box to readBounds, which reads its two vectors; a failure passes back up with each
// level putting its member name in front, as in "bounds: center: ...". `write` produces the same
// layout that `read` accepts.
bool readBounds(const Value& v, Bounds& out, RefResolver& r, std::string& why) {
  if (!v.isObject()) return codec_detail::wrongKind(v, "box {\"center\", \"extents\"}", why);
  for (const auto& [key, member] : v.asObject()) {
    bool ok = key == "center"    ? FieldCodec<Vec3>::read(member, out.center, r, why)
              : key == "extents" ? FieldCodec<Vec3>::read(member, out.extents, r, why)
                                 : (why = "unknown member (expected center or extents)", false);
    if (!ok) {
      why = key + ": " + why;
      return false;
    }
  }
  // A member that is absent keeps the value `out` came with, so an empty object is accepted.
  return true;
}
}  // namespace

bool FieldCodec<WaterArea>::read(const Value& v, WaterArea& out, RefResolver& r, std::string& why) {
  if (!v.isObject()) return codec_detail::wrongKind(v, "water area {\"bounds\"}", why);
  // Filled apart from `out`, because readBounds may have stored one vector before the other fails;
  // `out` changes only on success.
  WaterArea area;
  for (const auto& [key, member] : v.asObject()) {
    if (key != "bounds") {
      why = "unknown member '" + key + "' (a water area has bounds)";
      return false;
    }
    if (!readBounds(member, area.bounds, r, why)) {
      why = "bounds: " + why;
      return false;
    }
  }
  out = area;
  return true;
}

Value FieldCodec<WaterArea>::write(const WaterArea& area) {
  Value bounds;
  bounds.set("center", FieldCodec<Vec3>::write(area.bounds.center));
  bounds.set("extents", FieldCodec<Vec3>::write(area.bounds.extents));
  Value out;
  out.set("bounds", std::move(bounds));
  return out;
}

void WaterAreas::describe(TypeInfo<WaterAreas>& t) { t.field("areas", &WaterAreas::areas); }

SEA_REGISTER(WaterAreas);

}  // namespace sea
