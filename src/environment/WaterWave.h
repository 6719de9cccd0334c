// Ripples a water surface mesh with a sum of travelling cosine waves every
// physics step while the viewer is nearer than `distance`. Each step starts
// from the flat vertices, so the ripple never builds up. The mesh takes the
// step's ripple when it is next read (see Mesh::deferRewrite), from the
// flat vertices as they are then.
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

 private:
  // What one physics step's ripple depends on besides the flat vertices.
  struct Ripple {
    Mat4 toWorld;
    Vec3 localUp;  // world up in the surface's own space: raising a world point by dy moves it localUp * dy
    float time;
  };
  void applyRipple(Mesh& m, const Ripple& ripple) const;
};

}  // namespace sea
