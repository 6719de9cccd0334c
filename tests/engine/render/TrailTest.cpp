// Trails: a moving object leaves a ribbon behind it that widens and fades
// as it ages and lets its oldest points go, strongest along its edges and
// clear at its rims; at rest it leaves nothing new; on the water's surface
// it lies flat at the surface's height.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class Trails : public ::testing::Test {
 protected:
  void move(Vec3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      boat.transform().setPosition(boat.transform().position() + step);
      engine->frame();
    }
  }
  // The ribbon in the world: its vertices, and their alpha.
  std::vector<Vec3> corners() {
    const Mesh& m = *trail.drawnMesh();
    std::vector<Vec3> out;
    for (Vec3 v : m.vertices()) out.push_back(boat.transform().localToWorldMatrix().transformPoint(v));
    return out;
  }

  testing::TestEngine engine;
  SceneObject& boat = createObject("Boat");
  TrailRenderer& trail = boat.addComponent<TrailRenderer>();
};

TEST_F(Trails, AMovingObjectLeavesARibbonThatWidensAndFadesAsItAges) {
  trail.time = 2;
  trail.startWidth = 1;
  trail.endWidth = 5;
  trail.minVertexDistance = 0.5f;
  move({0, 0, 0.2f}, 60);  // 12 m in a second
  const Mesh& m = *trail.drawnMesh();
  constexpr size_t kAcross = 5;  // vertices across the ribbon at each point
  ASSERT_GE(m.vertexCount(), 20 * kAcross) << "a point every half metre";
  ASSERT_EQ(m.vertexCount() % kAcross, 0u);
  std::vector<Vec3> c = corners();
  const size_t last = c.size() - kAcross;
  float oldWidth = (c[0] - c[kAcross - 1]).length(), newWidth = (c[last] - c.back()).length();
  EXPECT_GT(oldWidth, newWidth + 1) << "the oldest part is wider";
  EXPECT_NEAR(newWidth, 1, 0.05f);
  const auto& alpha = m.colors();
  EXPECT_LT(alpha[1].w, alpha[last + 1].w) << "and fainter";
  EXPECT_EQ(alpha[last].w, 0) << "clear at the rim";
  EXPECT_GT(alpha[last + 1].w, alpha[last + 2].w) << "strongest along the edge";
  EXPECT_NEAR(c[last + 2].z, boat.transform().position().z, 1e-3f) << "it reaches the object";

  // At rest: no new points; after its time the old ones are gone.
  size_t moving = m.vertexCount();
  move({}, 30);
  EXPECT_LE(trail.drawnMesh()->vertexCount(), moving);
  move({}, 100);
  EXPECT_LE(trail.drawnMesh()->vertexCount(), 2 * kAcross) << "only the point riding with the object is left";
}

TEST_F(Trails, OnTheSurfaceItLiesFlatAtTheSurfacesHeightHoweverHighTheObjectIs) {
  trail.onSurface = true;
  trail.surfaceHeight = 0.05f;
  boat.transform().setPosition({0, 2, 0});
  move({0.1f, 0.03f, 0.2f}, 40);
  for (Vec3 v : corners()) EXPECT_NEAR(v.y, 0.05f, 1e-3f);
  Bounds b = trail.bounds();
  EXPECT_LE(b.min().x, 0.1f);
  EXPECT_GE(b.max().z, boat.transform().position().z);
  // Switched off and on, it starts again from where the object is.
  boat.setActive(false);
  boat.setActive(true);
  EXPECT_LE(trail.drawnMesh()->vertexCount(), 10u);
}

}  // namespace
}  // namespace sea
