// Blend tree weights: 1D between neighbouring thresholds, 2D simple
// directional and freeform directional over a centre and four directions;
// and a tree blending the poses of its clips as its parameter says.
#include <vector>

#include "engine/anim/AnimTest.h"
#include "engine/anim/BlendTree.h"

namespace sea {
namespace {

Motion tree(MotionKind kind, std::vector<MotionChild> children) {
  Motion m;
  m.kind = kind;
  m.children = std::move(children);
  prepareBlendTree(m);
  return m;
}

std::vector<float> weights(const Motion& m, float x, float y = 0) {
  std::vector<float> out(m.children.size());
  childWeights(m, x, y, out.data());
  return out;
}

void expectWeights(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  float sum = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "child " << i;
    sum += actual[i];
  }
  EXPECT_NEAR(sum, 1, 1e-4f);
}

TEST(BlendTree, OneDimensionBlendsTheNeighbouringThresholds) {
  // Given out of order: the tree sorts them.
  const Motion m = tree(MotionKind::Blend1D, {{0, 1, {}}, {1, 0, {}}, {2, 3, {}}});
  struct Case {
    float x;
    std::vector<float> expected;  // for thresholds 0, 1, 3
  };
  const Case cases[] = {
      {-1, {1, 0, 0}}, {0, {1, 0, 0}}, {0.25f, {0.75f, 0.25f, 0}}, {1, {0, 1, 0}}, {2, {0, 0.5f, 0.5f}}, {5, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    expectWeights(weights(m, c.x), c.expected);
  }
}

// Centre, forward, right, back, left.
std::vector<MotionChild> compass() {
  return {{0, 0, {0, 0}}, {1, 0, {0, 1}}, {2, 0, {1, 0}}, {3, 0, {0, -1}}, {4, 0, {-1, 0}}};
}

TEST(BlendTree, TwoDimensionsWeighTheDirectionsAroundTheInput) {
  struct Case {
    MotionKind kind;
    Vec2 input;
    std::vector<float> expected;  // centre, forward, right, back, left
  };
  const MotionKind simple = MotionKind::SimpleDirectional, freeform = MotionKind::FreeformDirectional;
  const float d = 0.70710678f;
  const Case cases[] = {
      {simple, {0, 0}, {1, 0, 0, 0, 0}},
      {simple, {0, 1}, {0, 1, 0, 0, 0}},
      {simple, {0, 0.5f}, {0.5f, 0.5f, 0, 0, 0}},
      {simple, {0.25f, 0.25f}, {0.5f, 0.25f, 0.25f, 0, 0}},
      {simple, {1, 1}, {0, 0.5f, 0.5f, 0, 0}},  // outside: the two directions only
      {simple, {-0.5f, -0.5f}, {0, 0, 0, 0.5f, 0.5f}},
      {freeform, {0, 0}, {1, 0, 0, 0, 0}},
      {freeform, {0, 1}, {0, 1, 0, 0, 0}},
      {freeform, {0, 0.5f}, {0.5f, 0.5f, 0, 0, 0}},
      {freeform, {d, d}, {0, 0.5f, 0.5f, 0, 0}},
      {freeform, {-1, 0}, {0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.kind == simple ? "simple" : "freeform") << " (" << c.input.x << ", "
                                      << c.input.y << ")");
    expectWeights(weights(tree(c.kind, compass()), c.input.x, c.input.y), c.expected);
  }
}

TEST(BlendTree, FreeformWeightsAlwaysAddUpToOne) {
  const Motion m = tree(MotionKind::FreeformDirectional, compass());
  for (float x = -2; x <= 2; x += 0.37f)
    for (float y = -2; y <= 2; y += 0.41f) {
      std::vector<float> w = weights(m, x, y);
      float sum = 0;
      for (float v : w) {
        EXPECT_GE(v, 0);
        sum += v;
      }
      EXPECT_NEAR(sum, 1, 1e-4f) << x << ", " << y;
    }
}

using BlendTreePose = testing::AnimTest;

TEST_F(BlendTreePose, ATreeBlendsItsClipsByItsParameter) {
  // "Mixed": a 1 s clip sliding to x 1 and a 2 s clip sliding to x 2.
  Animator& a = animated("loops");
  a.play("Mixed");
  a.setFloat("mix", 0.5f);
  run(0.75);  // half of the 1.5 s blended loop: x 0.5 and x 1, half each
  testing::expectNear(bone(a), {0.75f, 0, 0});
  a.setFloat("mix", 1);
  engine->frame();
  const float t = a.getCurrentAnimatorStateInfo(0).normalizedTime;
  testing::expectNear(bone(a), {2 * t, 0, 0});
}

}  // namespace
}  // namespace sea
