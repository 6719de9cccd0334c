// The world box around a collider, as the physics world holds it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "platform/physics.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

bool near(Vec3 a, Vec3 b) { return distance(a, b) < 1e-3f; }

TEST(ColliderBounds, CoverTheShapeAsPlacedScaledAndTurned) {
  testing::TestEngine engine;
  SceneObject& o = engine->world().create("Crate");
  o.transform().setPosition({10, 2, -4});
  o.transform().setLocalScale({2, 1, 1});
  o.transform().setEulerAngles({0, 90, 0});
  auto& box = o.addComponent<BoxCollider>();
  box.size = {3, 4, 1};
  box.center = {0, 1, 0};
  Bounds b = box.bounds();
  // Scaled to 6 × 4 × 1 and turned a quarter about Y: 1 across X, 6 along Z.
  EXPECT_TRUE(near(b.center, {10, 3, -4}));
  EXPECT_TRUE(near(b.size(), {1, 4, 6}));

  auto& ball = engine->world().create("Ball").addComponent<SphereCollider>();
  ball.transform().setPosition({0, -3, 0});
  EXPECT_TRUE(near(ball.bounds().min(), {-0.5f, -3.5f, -0.5f}));

  box.setEnabled(false);
  EXPECT_EQ(box.bounds(), Bounds{}) << "a collider out of the world has no box";
}

}  // namespace
}  // namespace sea
