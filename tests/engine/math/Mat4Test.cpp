// 4×4 matrices: T·R·S composition, point and direction transforms, inverse.
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "platform/math.h"

namespace sea {
namespace {

// Checks Mat4 by comparing composed matrices with the same steps done by hand on vectors and
// quaternions, and by multiplying matrices with their inverses. A shared table of poses feeds both
// the composition and the inverse tests, and expectIdentity judges the products element by
// element, with the column as first index. Separate cases cover a projection, whose w is not 1,
// and matrices that have no inverse.
void expectIdentity(const Mat4& m, float tolerance) {
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      EXPECT_NEAR(m.m[col][row], col == row ? 1.0f : 0.0f, tolerance) << "m[" << col << "][" << row << "]";
    }
  }
}

struct Pose {
  Vec3 position;
  Vec3 euler;
  Vec3 scale;
};

// Every scale here is non-zero, because the inverse test runs over the same table and a flattened
// pose could not be undone.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 9}, {30, -60, 15}, {2, 0.5f, 3}},
    {{100, -20, 7}, {270, 10, 180}, {0.1f, 4, 1}},
};

TEST(Mat4, TrsScalesThenRotatesThenTranslates) {
  const Vec3 p{0.5f, -2, 3};
  for (const Pose& pose : kPoses) {
    const Quat r = Quat::euler(pose.euler);
    const Mat4 m = Mat4::trs(pose.position, r, pose.scale);
    EXPECT_TRUE(test::vecNear(m.transformPoint(p), pose.position + r * scale(pose.scale, p)));
    // A direction skips the translation but keeps the scale, so the result is not unit length in
    // general.
    EXPECT_TRUE(test::vecNear(m.transformDirection(p), r * scale(pose.scale, p)));
  }
  // Column-major: the translation sits in the last column.
  const Mat4 moved = Mat4::trs({7, 8, 9}, Quat::identity(), Vec3::one());
  EXPECT_EQ(moved.m[3][0], 7.0f);
  EXPECT_EQ(moved.m[3][1], 8.0f);
  EXPECT_EQ(moved.m[3][2], 9.0f);
}

// Swapping the factors would move the origin by (10,0,0) first and then by (0,0,1), giving
// (10,0,1) instead of (12,0,0).
TEST(Mat4, ProductAppliesTheRightFactorFirst) {
  const Mat4 parent = Mat4::trs({10, 0, 0}, Quat::euler(0, 90, 0), {2, 2, 2});
  const Mat4 child = Mat4::trs({0, 0, 1}, Quat::identity(), Vec3::one());
  // The child's origin is one unit ahead of the parent, scaled by 2 and
  // turned to +X.
  EXPECT_TRUE(test::vecNear((parent * child).transformPoint(Vec3::zero()), {12, 0, 0}));
}

TEST(Mat4, InverseUndoesTheTransform) {
  for (const Pose& pose : kPoses) {
    const Mat4 m = Mat4::trs(pose.position, Quat::euler(pose.euler), pose.scale);
    const Mat4 inv = m.inverse();
    expectIdentity(m * inv, 1e-4f);
    expectIdentity(inv * m, 1e-4f);
    const Vec3 p{3, -1, 2};
    // Looser than the identity checks, since positions up to 100 and a scale of 0.1 magnify
    // rounding.
    EXPECT_TRUE(test::vecNear(inv.transformPoint(m.transformPoint(p)), p, 1e-3f));
  }
}

TEST(Mat4, InverseOfAProjection) {
  // A perspective-like matrix with a non-trivial bottom row.
  Mat4 projection;
  projection.m[0][0] = 1.5f;
  projection.m[1][1] = 2.0f;
  projection.m[2][2] = -1.02f;
  projection.m[2][3] = -1.0f;
  projection.m[3][2] = -0.2f;
  // With this 0 and the -1 above, w is -z. The point below gets w = 5, and the round trip returns
  // it only if transformPoint divides by w.
  projection.m[3][3] = 0.0f;
  expectIdentity(projection * projection.inverse(), 1e-5f);
  const Vec3 p{0.3f, -0.2f, -5};
  EXPECT_TRUE(test::vecNear(projection.inverse().transformPoint(projection.transformPoint(p)), p, 1e-3f));
}

TEST(Mat4, SingularInverseIsIdentity) {
  // A zero Y scale flattens space, so the determinant is 0. The inverse then falls back to exactly
  // the identity, hence the tolerance of 0.
  expectIdentity(Mat4::trs({1, 2, 3}, Quat::euler(10, 20, 30), {1, 0, 1}).inverse(), 0);
  Mat4 zero;
  for (auto& column : zero.m)
    for (float& v : column) v = 0;
  expectIdentity(zero.inverse(), 0);
}

}  // namespace
}  // namespace sea
