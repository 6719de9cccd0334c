// The minimap's camera: hung over the map's followed object just before it
// draws (see kits/minimap/MinimapCamera.h).
#include "kits/minimap/MinimapCamera.h"

#include <algorithm>

namespace sea {

bool MinimapCamera::place() {
  const MinimapController* m = map.get();
  Camera* camera = getComponent<Camera>();
  const Transform* followed = m ? m->target.get() : nullptr;
  if (!camera || !followed || m->scale <= 0) return false;
  Vec3 at = followed->position();
  float yaw = m->rotateWithTarget ? m->heading() : 0;
  // Looking down with the camera's up along the map's up: world forward, or
  // the followed object's heading on a map that turns with it.
  transform().setPositionAndRotation({at.x, at.y + height, at.z}, Quat::euler(90, yaw, 0));
  // A map has no fog, and looking straight down it sees no sky.
  camera->orthographic = true;
  camera->fog = false;
  camera->sky = false;
  camera->orthographicSize = std::max(m->mapSize.x, m->mapSize.y) * 0.5f / m->scale;
  return true;
}

bool MinimapCamera::onPreRender(Camera&) { return map && map->isActiveAndEnabled() && place(); }

Camera* MinimapCamera::cameraOf(const MinimapController& map) {
  for (Camera* c : Camera::allCameras())
    if (!c->targetTexture.empty())
      if (const MinimapCamera* filming = c->getComponent<MinimapCamera>(); filming && filming->map.get() == &map)
        return c;
  return nullptr;
}

void MinimapCamera::describe(TypeInfo<MinimapCamera>& t) {
  t.field("map", &MinimapCamera::map);
  t.field("height", &MinimapCamera::height);
}

SEA_REGISTER(MinimapCamera);

}  // namespace sea
