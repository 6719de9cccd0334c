// Turns a water surface upside down (Y scale -1) while the main camera is
// under water, so that its faces look down at a viewer below, and back
// (Y scale 1) when the camera comes out. Nothing is written before the
// first change.
#pragma once

#include "environment/CameraWaterFog.h"
#include "platform/script.h"

namespace sea {

class WaterFlipNormals : public Script {
 public:
  Ref<CameraWaterFog> cameraScript;  // the "MainCamera" object's when unset
  bool underwater = false;            // the state last applied
  bool underwater_NeedsUpdate = false;

  void onFrame() override;

  static void describe(TypeInfo<WaterFlipNormals>& t);
};

}  // namespace sea
