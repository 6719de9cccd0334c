// Mesh queries on the arena fixture: 20 × 20 ground, a wall across the
// middle (x −10 … 6 at z = 0) that leaves a gap at the +x end, and a
// platform 5 units up that nothing leads to.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/scene/SceneManager.h"
#include "engine/nav/Navigation.h"
#include "platform/nav.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class NavQueries : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine->scenes().loadNow("arena")); }
  testing::TestEngine engine{testing::fixture("nav")};
};

// Where the path crosses the wall's line z = 0 (it must do so exactly once).
float crossingX(const std::vector<Vec3>& corners) {
  int crossings = 0;
  float x = 0;
  for (size_t i = 1; i < corners.size(); ++i) {
    Vec3 a = corners[i - 1], b = corners[i];
    if ((a.z < 0) == (b.z < 0)) continue;
    ++crossings;
    x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
  }
  EXPECT_EQ(crossings, 1);
  return x;
}

float length(const std::vector<Vec3>& corners) {
  float d = 0;
  for (size_t i = 1; i < corners.size(); ++i) d += distance(corners[i - 1], corners[i]);
  return d;
}

TEST_F(NavQueries, APathGoesAroundTheWallThroughTheGap) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().z, -5, 0.01);
  EXPECT_NEAR(path.corners.back().z, 5, 0.01);
  // Through the gap, clear of the wall's end by about the walker's radius.
  float x = crossingX(path.corners);
  EXPECT_GT(x, 6.3f);
  EXPECT_LT(x, 9.7f);
  EXPECT_GT(length(path.corners), 2 * std::sqrt(6.5f * 6.5f + 25.0f) - 0.5f);
}

TEST_F(NavQueries, AnUnreachableGoalGivesAPartialPathAndNoMeshNoPath) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculatePath({0, 0, -5}, {-7, 5, -7}, path));  // on top of the platform
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  EXPECT_NEAR(path.corners.back().y, 0, 0.2) << "the path ends on the ground";

  EXPECT_FALSE(NavMesh::calculatePath({0, 0, -5}, {40, 0, 0}, path));  // far off the mesh
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavQueries, SamplePositionFindsTheNearestPointWithinTheRadiusOnly) {
  struct Case {
    Vec3 point;
    float maxDistance;
    bool hit;
    Vec3 expected;
    float expectedDistance;
    float tolerance;  // the mesh follows the ground to a voxel or so
  };
  const Case cases[] = {
      {{3, 2, 5}, 3, true, {3, 0, 5}, 2, 0.15f},          // above the ground
      {{3, 2, 5}, 1.5f, false, {}, 0, 0},                 // too high for that radius
      {{0, 0, 0.2f}, 1.5f, true, {0, 0, 1}, 0.8f, 0.3f},  // in the wall: off its side, a radius clear
      {{0, 0, 0.2f}, 0.5f, false, {}, 0, 0},
      {{14, 0, 0}, 3, false, {}, 0, 0},                     // past the ground's edge
      {{-7, 5.5f, -7}, 1, true, {-7, 5, -7}, 0.5f, 0.15f},  // the platform counts, reachable or not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.point.x << ", " << c.point.y << ", " << c.point.z << ") within "
                                      << c.maxDistance);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::samplePosition(c.point, c.maxDistance, hit), c.hit);
    EXPECT_EQ(hit.hit, c.hit);
    if (!c.hit) continue;
    EXPECT_NEAR(hit.position.x, c.expected.x, c.tolerance);
    EXPECT_NEAR(hit.position.y, c.expected.y, c.tolerance);
    EXPECT_NEAR(hit.position.z, c.expected.z, c.tolerance);
    EXPECT_NEAR(hit.distance, c.expectedDistance, c.tolerance);
    EXPECT_LE(hit.distance, c.maxDistance);
  }
}

TEST_F(NavQueries, ASceneWithoutSourcesLeavesNoMesh) {
  testing::TempDir dir;
  std::ofstream(dir.path() / "bare.json") << R"({"objects": [{"name": "Nothing"}]})";
  ASSERT_TRUE(engine->scenes().loadFile(dir.path() / "bare.json"));
  EXPECT_FALSE(engine->nav().hasMesh());
  EXPECT_EQ(engine->nav().lastBake().tiles, 0);
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::samplePosition({3, 0, 5}, 5, hit));
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::calculatePath({0, 0, -5}, {0, 0, 5}, path));
}

}  // namespace
}  // namespace sea
