// The above-water and under-water looks of the main camera.
#include "environment/CameraWaterFog.h"

#include <algorithm>

#include "platform/physics.h"

namespace sea {

void CameraWaterFog::onStart() { underwater_NeedsUpdate = true; }

void CameraWaterFog::onFrame() {
  if (waterObjects.empty())
    for (SceneObject* water : findAllWithTag("Water")) waterObjects.emplace_back(water);

  const bool wasUnderwater = underwater;
  underwater = false;
  const Vec3 eye = transform().position();
  for (const Ref<SceneObject>& water : waterObjects) {
    const SceneObject* body = water.get();
    if (body && isBelowSurfaceOf(*body, eye)) {
      underwater = true;
      underwater_NeedsUpdate = true;
    }
  }
  if (wasUnderwater && !underwater) underwater_NeedsUpdate = true;
  if (!underwater_NeedsUpdate) return;

  const std::optional<CameraFogState>& look = underwater ? underwaterState : outSideState;
  if (look) look->apply();
  underwater_NeedsUpdate = false;
}

bool CameraWaterFog::isBelowSurfaceOf(const SceneObject& water, Vec3 eye) {
  const Collider* collider = water.getComponent<Collider>();
  if (!collider) return false;
  const Bounds box = collider->bounds();
  const Vec3 lo = box.min(), hi = box.max();
  if (!(lo.x < eye.x && eye.x < hi.x && lo.z < eye.z && eye.z < hi.z)) return false;
  // The ray straight up from the eye meets the water when some surface of
  // the body lies above the eye. Rays do not see a collider from inside, so
  // the same line is cast from above the body down to the eye instead: it
  // meets the body exactly when the upward ray would, also from within it.
  const float top = std::max(hi.y, eye.y) + 1;
  RaycastHit hit;
  return collider->raycast({{eye.x, top, eye.z}, Vec3::down()}, hit, top - eye.y);
}

void CameraWaterFog::describe(TypeInfo<CameraWaterFog>& t) {
  t.field("waterObjects", &CameraWaterFog::waterObjects);
  t.field("outSideState", &CameraWaterFog::outSideState);
  t.field("underwaterState", &CameraWaterFog::underwaterState);
  t.field("underwater", &CameraWaterFog::underwater);
  t.field("underwater_NeedsUpdate", &CameraWaterFog::underwater_NeedsUpdate);
  t.op("IsUnderwater", &CameraWaterFog::IsUnderwater);
}

SEA_REGISTER(CameraWaterFog);

}  // namespace sea
