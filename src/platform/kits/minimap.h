// The minimap controller, from the minimap package. A MinimapController
// centres a map on the object it follows and works out, every frame, where
// the active objects of the tags it marks lie on that map; the desktop's
// drawing of the map reads them from markers().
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
// Under the markers the desktop draws the picture of the map's camera (a
// MinimapCamera): the sea and the islands seen from straight above.
#pragma once

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/script.h"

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

  void onLateFrame() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<MinimapController>& t);

 private:
  std::vector<MinimapMarker> markers_;
};

// The camera that films a map from above, on the object of a Camera that
// draws into a texture (its targetTexture). Each time a frame is drawn the
// renderer calls place(): the camera then hangs `height` above the map's
// followed object, looking straight down, turned as the map turns, and
// orthographic, sized so that its square picture spans the map's longer
// side at the map's scale (world x to the right, forward up). Between
// drawings it stays where it was; headless runs never move it.
class MinimapCamera : public Component {
 public:
  Ref<MinimapController> map;
  float height = 80;  // world units above the followed object

  // Places the camera for the map; false (nothing moves) without a map, a
  // followed object or a Camera on this object.
  bool place();
  // The live camera, drawing into a texture, that films `map`; nullptr if none.
  static Camera* cameraOf(const MinimapController& map);
  static void describe(TypeInfo<MinimapCamera>& t);
};

template <>
struct FieldCodec<MinimapMarkerKind> {
  static const char* name() { return "marker kind"; }
  static bool read(const Value& v, MinimapMarkerKind& out, RefResolver& r, std::string& why);
  static Value write(const MinimapMarkerKind& k);
  static void remap(MinimapMarkerKind&, const RefRemap&) {}
};

}  // namespace sea
