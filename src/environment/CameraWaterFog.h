// On the main camera: every frame, decides whether the camera is below a
// water surface and switches the scene's fog and ambient light between the
// look above the water and the look under it. A camera is under water when
// it stands within a water body's footprint (X and Z, strictly inside) and
// a ray straight up from it meets that body's collider.
#pragma once

#include <optional>
#include <vector>

#include "environment/CameraFogState.h"
#include "platform/script.h"

namespace sea {

class CameraWaterFog : public Script {
 public:
  // The water bodies; left empty, the first frame fills it with every
  // object tagged "Water" and it stays as it is from then on.
  std::vector<Ref<SceneObject>> waterObjects;
  std::optional<CameraFogState> outSideState;
  std::optional<CameraFogState> underwaterState;
  bool underwater = false;              // this frame's answer
  bool underwater_NeedsUpdate = false;  // the look must be written this frame

  // The answer the last frame left.
  bool IsUnderwater() { return underwater; }

  void onStart() override;
  void onFrame() override;

  static void describe(TypeInfo<CameraWaterFog>& t);

 private:
  // True when the eye is within the water body's footprint and the line
  // straight up from it meets the body's collider.
  static bool isBelowSurfaceOf(const SceneObject& water, Vec3 eye);
};

}  // namespace sea
