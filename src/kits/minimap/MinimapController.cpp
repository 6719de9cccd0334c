// The minimap controller: the world-to-map transform and the markers of
// tagged objects (see kits/minimap/MinimapController.h).
#include "kits/minimap/MinimapController.h"

#include <algorithm>
#include <cmath>

#include "kits/minimap/MinimapCamera.h"

namespace sea {

namespace {
// Canvas pixels across a marker's dot and the followed object's arrow.
constexpr float kDotSize = 12;
constexpr float kArrowSize = 18;
constexpr Color kArrowColor{1, 1, 1, 0.95f};

// Heading in radians, clockwise from world forward seen from above.
float headingOf(const Transform& t) {
  // The vertical part of the forward vector is ignored, so pitching up or down does not change the
  // heading by itself.
  Vec3 f = t.forward();
  // With x as the first argument the angle is 0 along +z and grows towards +x, so facing world
  // right gives +90 degrees rather than the usual counterclockwise angle.
  return std::atan2(f.x, f.z);
}
}  // namespace

float MinimapController::heading() const {
  const Transform* t = target.get();
  if (!t) return 0;
  float deg = headingOf(*t) * kRad2Deg;
  // atan2 yields -180 to 180, and negative angles are moved up a full turn: an object facing world
  // left comes out as 270, not -90.
  return deg < 0 ? deg + 360 : deg;
}

Vec2 MinimapController::mapPosition(Vec3 world) const {
  const Transform* t = target.get();
  if (!t) return {};
  Vec3 d = world - t->position();
  float x = d.x, ahead = d.z;
  // Turns the offset by the heading so that whatever lies ahead of the followed object ends up on
  // the map's vertical axis. With the object facing world right (a = 90 degrees), a point 10 units
  // to world right has x = 10, ahead = 0 and becomes x = 0, ahead = 10.
  if (rotateWithTarget) {
    float a = headingOf(*t);
    float c = std::cos(a), s = std::sin(a);
    // Kept in a temporary because the next line still needs the unturned x.
    float turnedX = x * c - ahead * s;
    ahead = x * s + ahead * c;
    x = turnedX;
  }
  // The sign flips because map y runs downward: 10 units ahead at scale 2 gives y = -20, above the
  // centre.
  return {x * scale, -ahead * scale};
}

void MinimapController::onCreate() {
  picture_ = getComponent<RawImage>();
  marks_ = getComponent<UiMarks>();
}

void MinimapController::onLateFrame() {
  // Cleared before the target is checked, so losing the followed object also drops last frame's
  // markers.
  markers_.clear();
  if (target)
    for (size_t kind = 0; kind < markerKinds.size(); ++kind)
      for (SceneObject* obj : findAllWithTag(markerKinds[kind].tag)) {
        Vec2 p = mapPosition(obj->transform().position());
        // The edge counts as inside. With a 200 pixel map at scale 2, an object exactly 50 units
        // to the side sits at x = 100 and still passes. Markers outside are kept in the list and
        // only flagged.
        bool inside = std::fabs(p.x) <= mapSize.x / 2 && std::fabs(p.y) <= mapSize.y / 2;
        markers_.push_back({obj, kind, p, inside});
      }
  // Both run without a target too, so that a picture left from an earlier frame is taken away.
  showPicture();
  showMarks();
}

void MinimapController::showPicture() {
  RawImage* picture = picture_.get();
  if (!picture) return;
  // The camera's square picture spans the map's longer side, centred on the
  // followed object; the map shows the part its own shape covers.
  const Camera* camera = MinimapCamera::cameraOf(*this);
  float side = std::max(mapSize.x, mapSize.y);
  // An empty name is set whenever the camera, the target or a usable size is missing, so the map
  // does not keep showing an old texture.
  picture->texture = camera && target && side > 0 ? camera->targetTexture : std::string();
  if (side <= 0) return;
  Vec2 span{mapSize.x / side, mapSize.y / side};
  // Cuts a centred window in the map's proportions out of the square picture. A 200 by 100 map has
  // side 200 and span {1, 0.5}, giving the rectangle {0, 0.25, 1, 0.5}.
  picture->uvRect = {0.5f - span.x * 0.5f, 0.5f - span.y * 0.5f, span.x, span.y};
  picture->inset = pictureInset;
}

void MinimapController::showMarks() {
  UiMarks* marks = marks_.get();
  if (!marks) return;
  marks->marks.clear();
  // Marks are placed in fractions of the map size, so x = 50 on a 200 pixel map becomes 0.25. The
  // size checks keep the division from meeting zero, and the kind check keeps the index within the
  // list.
  for (const MinimapMarker& m : markers_)
    if (m.inside && m.kind < markerKinds.size() && mapSize.x > 0 && mapSize.y > 0)
      marks->marks.push_back({{m.position.x / mapSize.x, m.position.y / mapSize.y}, kDotSize,
                              markerKinds[m.kind].color, UiMarkShape::Dot, 0});
  // On a map that turns with the target the heading is already in the map's rotation, so turning
  // the arrow as well would count it twice.
  marks->marks.push_back({{0, 0}, kArrowSize, kArrowColor, UiMarkShape::Arrow, rotateWithTarget ? 0 : heading()});
}

void MinimapController::inspect(Value& out) const {
  Value::List list;
  for (const MinimapMarker& m : markers_) {
    Value entry;
    // The object may be gone since the markers were worked out; its entry then stays, with an
    // empty value in place of the path.
    entry.set("object", m.object ? Value(m.object->path()) : Value());
    entry.set("tag", markerKinds.size() > m.kind ? Value(markerKinds[m.kind].tag) : Value());
    entry.set("position", FieldCodec<Vec2>::write(m.position));
    entry.set("inside", m.inside);
    list.push_back(std::move(entry));
  }
  Value map;
  map.set("markers", std::move(list));
  out.set("minimap", std::move(map));
}

void MinimapController::describe(TypeInfo<MinimapController>& t) {
  t.field("target", &MinimapController::target);
  t.field("scale", &MinimapController::scale);
  t.field("rotateWithTarget", &MinimapController::rotateWithTarget);
  t.field("mapSize", &MinimapController::mapSize);
  t.field("markerKinds", &MinimapController::markerKinds);
  t.field("pictureInset", &MinimapController::pictureInset);
}

SEA_REGISTER(MinimapController);

bool FieldCodec<MinimapMarkerKind>::read(const Value& v, MinimapMarkerKind& out, RefResolver& r, std::string& why) {
  if (!v.isObject()) return codec_detail::wrongKind(v, "marker kind (an object with a tag)", why);
  // Starts from the defaults so that an omitted colour comes out white, whatever the caller's
  // object held before. On failure it may be left partly filled.
  out = {};
  bool hasTag = false;
  for (const auto& [key, member] : v.asObject()) {
    bool ok = false;
    if (key == "tag") {
      ok = FieldCodec<std::string>::read(member, out.tag, r, why);
      hasTag = true;
    } else if (key == "sprite") {
      ok = FieldCodec<std::string>::read(member, out.sprite, r, why);
    } else if (key == "color") {
      ok = FieldCodec<Color>::read(member, out.color, r, why);
    } else {
      why = "unknown member '" + key + "' (a marker kind has tag, sprite and color)";
      return false;
    }
    if (!ok) {
      // Puts the member's name in front of the nested codec's reason, so the message tells which
      // member was wrong.
      why = key + ": " + why;
      return false;
    }
  }
  if (!hasTag || out.tag.empty()) {
    why = "a marker kind needs a tag";
    return false;
  }
  return true;
}

Value FieldCodec<MinimapMarkerKind>::write(const MinimapMarkerKind& k) {
  Value out;
  out.set("tag", k.tag);
  out.set("sprite", k.sprite);
  out.set("color", FieldCodec<Color>::write(k.color));
  return out;
}

}  // namespace sea
