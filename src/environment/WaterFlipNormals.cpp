// The water surface seen from below.
#include "environment/WaterFlipNormals.h"

namespace sea {

// Polls the camera's water state each frame and writes the scale only when that state has changed
// or an update is still pending. Until a camera script is found nothing is compared, and the
// search runs again next frame.
void WaterFlipNormals::onFrame() {
  if (!cameraScript)
    if (SceneObject* camera = findWithTag("MainCamera")) cameraScript = camera->getComponent<CameraWaterFog>();
  CameraWaterFog* fog = cameraScript.get();
  if (!fog) return;
  const bool cameraUnderwater = fog->IsUnderwater();
  if (cameraUnderwater != underwater) {
    underwater = cameraUnderwater;
    underwater_NeedsUpdate = true;
  }
  if (!underwater_NeedsUpdate) return;
  Vec3 scale = transform().localScale();
  // Y is overwritten, not negated, so repeated updates cannot flip it back; X and Z keep their
  // size.
  scale.y = underwater ? -1.0f : 1.0f;
  transform().setLocalScale(scale);
  underwater_NeedsUpdate = false;
}

void WaterFlipNormals::describe(TypeInfo<WaterFlipNormals>& t) {
  t.field("cameraScript", &WaterFlipNormals::cameraScript);
  t.field("underwater", &WaterFlipNormals::underwater);
  t.field("underwater_NeedsUpdate", &WaterFlipNormals::underwater_NeedsUpdate);
}

SEA_REGISTER(WaterFlipNormals);

}  // namespace sea
