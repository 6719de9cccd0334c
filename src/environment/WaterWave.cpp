// The rippling water surface.
#include "environment/WaterWave.h"

#include <cmath>

#include "platform/render.h"

namespace sea {

float WaterWave::rippleHeight(float x, float z, float t) {
  return 0.03f * std::cos(0.3f * x + 3 * t) - 0.01f * std::cos(1.5f * z + 3 * t) + 0.01f * std::cos(0.5f * x + 5 * t) -
         0.01f * std::cos(0.6f * z + 5 * t);
}

void WaterWave::onStart() {
  auto* filter = getComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return;
  filter->mesh();  // makes the object's own copy
  mesh = filter->sharedMesh;
  defaultVertices = mesh->vertices();
}

void WaterWave::onPhysicsStep() {
  if (!relativeCamera)
    if (SceneObject* viewer = findWithTag("MainCamera")) relativeCamera = &viewer->transform();
  if (!mesh || !relativeCamera) return;
  const Transform& self = transform();
  if (!(sea::distance(self.position(), relativeCamera->position()) < distance)) return;

  const float t = Time::time();
  const Mat4 toWorld = self.localToWorldMatrix();
  // Raising a world point by dy moves it along world up, which in local
  // space is this direction scaled by dy.
  const Vec3 localUp = self.worldToLocalMatrix().transformDirection(Vec3::up());
  std::vector<Vec3> rippled = defaultVertices;
  for (Vec3& v : rippled) {
    const Vec3 p = toWorld.transformPoint(v);
    v += localUp * rippleHeight(p.x, p.z, t);
  }
  mesh->setVertices(std::move(rippled));
  mesh->recalculateNormals();
  mesh->recalculateBounds();
}

void WaterWave::describe(TypeInfo<WaterWave>& t) {
  t.field("relativeCamera", &WaterWave::relativeCamera);
  t.field("distance", &WaterWave::distance);
}

SEA_REGISTER(WaterWave);

}  // namespace sea
