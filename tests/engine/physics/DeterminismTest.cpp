// A world rebuilt from the same scene with the same inputs ends 10,000 steps
// in exactly the same state.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "PhysicsTestSupport.h"
#include "platform/random.h"

namespace sea {
namespace {

// Crates and balls dropped at random onto a floor, swept by a kinematic
// paddle, walked through by a character, with a trigger zone in the middle;
// answers the bits of every pose at the end.
std::vector<uint32_t> runPile(uint64_t seed) {
  testing::TestEngine engine({}, seed);
  testing::ground(0);
  testing::addBox(testing::objectAt("Zone", {0, 1, 0}), {3, 2, 3}, true);
  std::vector<SceneObject*> bodies;
  for (int i = 0; i < 30; ++i) {
    SceneObject& o = testing::objectAt("Piece", {Random::range(-4.0f, 4.0f), Random::range(1.0f, 10.0f),
                                                 Random::range(-4.0f, 4.0f)});
    o.transform().setEulerAngles({Random::range(0.0f, 360.0f), Random::range(0.0f, 360.0f), 0});
    if (i % 2) testing::addBox(o, {0.6f, 0.6f, 0.6f});
    else testing::addSphere(o, 0.4f);
    testing::addBody(o).mass = Random::range(0.5f, 3.0f);
    bodies.push_back(&o);
  }
  SceneObject& paddle = testing::objectAt("Paddle", {-6, 0.5f, 0});
  testing::addBox(paddle, {0.5f, 1, 8});
  testing::addBody(paddle).isKinematic = true;
  SceneObject& walker = testing::objectAt("Walker", {0, 1.1f, -6});
  auto& cc = walker.addComponent<CharacterController>();
  bodies.push_back(&paddle);
  bodies.push_back(&walker);

  for (int step = 0; step < 10'000; ++step) {
    const float t = float(step) * 0.02f;
    paddle.transform().setPosition({-6 + 6 * std::sin(t * 0.5f), 0.5f, 0});
    cc.move(Vec3{std::cos(t), -1, std::sin(t)} * 0.02f);
    engine->frame(0.02);
  }
  std::vector<uint32_t> bits;
  for (SceneObject* o : bodies) {
    const Vec3 p = o->transform().position();
    const Quat r = o->transform().rotation();
    for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) bits.push_back(std::bit_cast<uint32_t>(f));
  }
  return bits;
}

TEST(Determinism, ARebuiltWorldRepeatsTenThousandStepsBitForBit) {
  const std::vector<uint32_t> first = runPile(7);
  const std::vector<uint32_t> second = runPile(7);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, runPile(8));  // the drop really depends on the seed
}

}  // namespace
}  // namespace sea
