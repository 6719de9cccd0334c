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

  // The ripple is worked out when something next reads the mesh (drawing
  // it, a test), from the flat vertices and this step's time and place;
  // a headless run, where nothing reads it, does no vertex work at all.
  Ripple ripple{self.localToWorldMatrix(), self.worldToLocalMatrix().transformDirection(Vec3::up()), Time::time()};
  mesh->deferRewrite([wave = Ref<WaterWave>(this), ripple](Mesh& m) {
    if (wave) wave->applyRipple(m, ripple);
  });
}

void WaterWave::applyRipple(Mesh& m, const Ripple& ripple) const {
  std::vector<Vec3> rippled = defaultVertices;
  for (Vec3& v : rippled) {
    const Vec3 p = ripple.toWorld.transformPoint(v);
    v += ripple.localUp * rippleHeight(p.x, p.z, ripple.time);
  }
  m.setVertices(std::move(rippled));
  m.recalculateNormals();
  m.recalculateBounds();
}

void WaterWave::describe(TypeInfo<WaterWave>& t) {
  t.field("relativeCamera", &WaterWave::relativeCamera);
  t.field("distance", &WaterWave::distance);
}

SEA_REGISTER(WaterWave);

}  // namespace sea
