// The minimap's camera: it films the sea under the map from straight above,
// into the texture the map shows under its markers.
#pragma once

#include "kits/minimap/MinimapController.h"
#include "platform/camera.h"
#include "platform/script.h"

namespace sea {

// The camera that films a map from above, on the object of a Camera that
// draws into a texture (its targetTexture). Each time the camera is about
// to draw a frame it is placed (place()): it then hangs `height` above the
// map's followed object, looking straight down, turned as the map turns,
// and orthographic without fog, sized so that its square picture spans the
// map's longer side at the map's scale (world x to the right, forward up).
// Between drawings it stays where it was; headless runs never move it.
class MinimapCamera : public Script {
 public:
  Ref<MinimapController> map;
  float height = 80;  // world units above the followed object

  // Places the camera for the map; false (nothing moves) without a map, a
  // followed object or a Camera on this object.
  bool place();
  // The live camera, drawing into a texture, that films `map`; nullptr if none.
  static Camera* cameraOf(const MinimapController& map);
  // Draws only while its map shows, placed over the followed object.
  bool onPreRender(Camera& camera) override;
  static void describe(TypeInfo<MinimapCamera>& t);
};

}  // namespace sea
