// Ripples a water surface mesh with a sum of travelling cosine waves every
// physics step while the viewer is nearer than `distance`. Each step starts
// from the flat vertices, so the ripple never builds up.
#pragma once

#include <vector>

#include "platform/mesh.h"
#include "platform/script.h"

namespace sea {

class WaterWave : public Script {
 public:
  MeshPtr mesh;                     // the object's own copy, taken at start
  std::vector<Vec3> defaultVertices;  // the flat vertices, copied at start
  Ref<Transform> relativeCamera;    // the viewer; the "MainCamera" object when unset
  float distance = 40;

  // How far the surface at world X and Z rises at game time `t` (±0.06 at most).
  static float rippleHeight(float x, float z, float t);

  void onStart() override;
  void onPhysicsStep() override;

  static void describe(TypeInfo<WaterWave>& t);
};

}  // namespace sea
