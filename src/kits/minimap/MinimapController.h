// The minimap controller, from the minimap package. A MinimapController
// centres a map on the object it follows and works out, every frame, where
// the active objects of the tags it marks lie on that map (markers()).
//
// Map coordinates are pixels from the map's centre, x to the right and y
// downward as on screen. World x runs to the right on the map and world z
// (forward) upward, `scale` map pixels per world unit; height plays no part.
// With `rotateWithTarget` the map turns with the followed object, so that
// the way it faces is always up. A marker is `inside` when it lies within
// `mapSize` around the centre.
//
// It is a script: markers are worked out in the late-frame phase, after
// everything has moved. With no followed object there are no markers.
//
// What a player sees is laid on the map's own object, every late frame:
// the picture of the map's camera (a MinimapCamera: the sea and the islands
// seen from straight above) in its RawImage, less a rim of `pictureInset`
// canvas pixels, and over it, in its UiMarks, a dot of its kind's colour
// for each marker inside the map and the followed object's arrow at the
// centre. A map without those components only works out its markers.
#pragma once

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/script.h"
#include "platform/ui.h"

namespace sea {

// What the map shows for objects of one tag. In scene files:
// {"tag": "Sharks", "sprite": "sharkDot", "color": [1, 0, 0, 1]}
// ("sprite" and "color" optional; white without a colour).
struct MinimapMarkerKind {
  std::string tag;
  std::string sprite;
  Color color{1, 1, 1, 1};
};

struct MinimapMarker {
  Ref<SceneObject> object;
  size_t kind = 0;  // index into markerKinds
  Vec2 position;    // map pixels from the centre
  bool inside = false;
};

class MinimapController : public Script {
 public:
  Ref<Transform> target;  // the followed object
  float scale = 2;        // map pixels per world unit
  bool rotateWithTarget = false;
  Vec2 mapSize{200, 200}; // pixels
  float pictureInset = 6;  // canvas pixels of the panel left round the picture
  std::vector<MinimapMarkerKind> markerKinds;

  void follow(Transform* t) { target = t; }
  // Where a world point lies on the map now; the centre without a followed object.
  Vec2 mapPosition(Vec3 world) const;
  // The followed object's heading, degrees clockwise from world forward
  // seen from above (0 without one): how far its arrow turns on a map that
  // does not turn with it.
  float heading() const;
  // This frame's markers: kind by kind in list order, objects in hierarchy order.
  const std::vector<MinimapMarker>& markers() const { return markers_; }

  void onCreate() override;
  void onLateFrame() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<MinimapController>& t);

 private:
  void showPicture();
  void showMarks();
  std::vector<MinimapMarker> markers_;
  Ref<RawImage> picture_;
  Ref<UiMarks> marks_;
};

template <>
struct FieldCodec<MinimapMarkerKind> {
  static const char* name() { return "marker kind"; }
  static bool read(const Value& v, MinimapMarkerKind& out, RefResolver& r, std::string& why);
  static Value write(const MinimapMarkerKind& k);
  static void remap(MinimapMarkerKind&, const RefRemap&) {}
};

}  // namespace sea
