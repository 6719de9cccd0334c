// Vector, quaternion and matrix operations, angle helpers, smooth-damp and
// gradient noise declared in platform/math.h.
//
// Sections: vectors, quaternions, matrices, scalar and angle helpers,
// smooth-damp, noise.
#include "platform/math.h"

#include <algorithm>

namespace sea {

namespace {

// Below this length a vector counts as zero and has no direction.
constexpr float kDirectionEpsilon = 1e-5f;

// 3×3 rotation matrix, r[row][col], in double so that Euler angles near
// straight up or down keep their precision.
struct Rot3 {
  double r[3][3];
};

// Expects a unit quaternion, so callers normalize first. Column k is the image of axis k: half a
// turn about Y, (0, 1, 0, 0), has yy = 1 and gives the diagonal -1, 1, -1.
Rot3 toMatrix(Quat q) {
  const double x = q.x, y = q.y, z = q.z, w = q.w;
  const double xx = x * x, yy = y * y, zz = z * z;
  const double xy = x * y, xz = x * z, yz = y * z;
  const double wx = w * x, wy = w * y, wz = w * z;
  return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
           {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
           {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

// Quaternion of the rotation whose columns are the images of +X, +Y and +Z.
Quat fromBasis(Vec3 right, Vec3 up, Vec3 forward) {
  // Needs three unit vectors at right angles to each other. The branches compute a different
  // component of the quaternion first, chosen to be well away from zero, because the others are
  // divided by it.
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  // The trace is 4w² - 1, so a positive one means |w| is above one half, and s is 4w. The identity
  // has trace 3, s = 4 and w = 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    // Here s is 4x, and in the next two branches 4y and 4z. Half a turn about X has m00 = 1 and
    // m11 = m22 = -1, so s = 4 and x = 1, where dividing by w = 0 would fail.
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

// Degrees wrapped into [0, 360).
float wrapDegrees(float deg) {
  // fmod keeps the sign of its input: -450 gives -90, which the next line lifts to 270.
  float wrapped = std::fmod(deg, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative angle plus 360 rounds to exactly 360 in float, which lies outside the range.
  if (wrapped >= 360.0f) wrapped = 0;
  return wrapped;
}

// Spherical interpolation along the shorter arc, t not clamped.
Quat slerpUnclamped(Quat a, Quat b, float t) {
  float cosTheta = dot(a, b);
  // q and -q are the same rotation; turning one sign over picks the shorter of the two arcs and
  // leaves an angle of at most 90 degrees between them.
  if (cosTheta < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa, wb;
  // For nearly equal rotations sinTheta gets close to zero, and the division below would lose its
  // precision. Plain linear weights differ hardly at all over so small an arc, and the final
  // normalization restores the length.
  if (cosTheta > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    const float theta = std::acos(std::min(cosTheta, 1.0f));
    const float sinTheta = std::sin(theta);
    // With theta at 90 degrees and t = 0.5 both weights are sin 45° / 1, about 0.707. A t outside
    // 0 … 1 carries on along the same arc.
    wa = std::sin((1 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

}  // namespace

// ---- Vectors ---------------------------------------------------------------

Vec2 Vec2::normalized() const {
  const float len = length();
  return len > kDirectionEpsilon ? *this / len : Vec2{};
}

Vec3 Vec3::normalized() const {
  // The exact zero vector is the sign for "no direction": angleAxis, lookRotation and
  // fromToRotation compare against it.
  const float len = length();
  return len > kDirectionEpsilon ? *this / len : Vec3::zero();
}

float angle(Vec3 from, Vec3 to) {
  // The product of two squared float lengths can exceed a float's range, but not a double's. One
  // root then serves both lengths.
  const double denominator = std::sqrt(double(from.lengthSquared()) * double(to.lengthSquared()));
  if (denominator < 1e-15) return 0;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN.
  const double cosine = std::clamp(double(dot(from, to)) / denominator, -1.0, 1.0);
  return float(std::acos(cosine)) * kRad2Deg;
}

Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
  const float normalLengthSquared = normal.lengthSquared();
  if (normalLengthSquared < 1e-12f) return v;
  // Dividing by the squared length spares the normal from being a unit vector: v = (1, 2, 3) and
  // normal (0, 2, 0) give 4 / 4 = 1, so (0, 2, 0) is taken off and (1, 0, 3) remains. A normal of
  // almost no length leaves v as it is.
  return v - normal * (dot(v, normal) / normalLengthSquared);
}

// ---- Quaternions -----------------------------------------------------------

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * kDeg2Rad * 0.5f, hy = yDeg * kDeg2Rad * 0.5f, hz = zDeg * kDeg2Rad * 0.5f;
  const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  // Turns about Z first, then X, then Y, since the rightmost factor acts first. eulerAngles takes
  // the matrix apart in this same order, so the two must change together.
  return qy * qx * qz;
}

Quat Quat::angleAxis(float deg, Vec3 axis) {
  const Vec3 unit = axis.normalized();
  if (unit == Vec3::zero()) return identity();
  // A quaternion holds half the angle: 90 degrees about +Y give (0, 0.707, 0, 0.707).
  const float half = deg * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = forward.normalized();
  if (f == Vec3::zero()) return identity();
  // Up × forward is right in this basis: +Y × +Z = +X. It comes out zero when the two are
  // parallel, which the next test relies on.
  const Vec3 r = cross(up, f).normalized();
  // Up parallel to forward (or zero): no roll to keep, turn +Z straight onto forward.
  if (r == Vec3::zero()) return fromToRotation(Vec3::forward(), f);
  // Up is computed anew from the other two, because the given one need not stand at right angles
  // to forward.
  return fromBasis(r, cross(f, r), f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = from.normalized(), b = to.normalized();
  if (a == Vec3::zero() || b == Vec3::zero()) return identity();
  const float d = dot(a, b);
  if (d > 1.0f - 1e-6f) return identity();
  // Near a half turn both the cross product and 1 + d vanish, so the formula at the end would have
  // no axis to work with.
  if (d < -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis at right angles to `from`.
    Vec3 axis = cross(a, Vec3::right());
    // The first cross product vanishes when `a` lies along X; the second one cannot vanish then.
    if (axis.lengthSquared() < 1e-6f) axis = cross(a, Vec3::up());
    return angleAxis(180.0f, axis);
  }
  const Vec3 c = cross(a, b);
  // The vector (a × b, 1 + a·b) points the same way as the half-angle quaternion, so normalizing
  // it replaces the trigonometry. From +X to +Y it is (0, 0, 1, 1), which becomes (0, 0, 0.707,
  // 0.707): 90 degrees about Z.
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

// Rotates without building a matrix, and holds only for a unit quaternion. For 90 degrees about Z
// and v = (1, 0, 0), t is (0, 1.414, 0), t * w is (0, 1, 0) and axis × t is (-1, 0, 0), so the sum
// is (0, 1, 0).
Vec3 Quat::operator*(Vec3 v) const {
  const Vec3 axis{x, y, z};
  const Vec3 t = cross(axis, v) * 2.0f;
  return v + t * w + cross(axis, t);
}

Quat Quat::normalized() const {
  const float len = std::sqrt(x * x + y * y + z * z + w * w);
  // An all-zero quaternion has no direction; as the identity it still gives trs and eulerAngles a
  // proper rotation.
  if (len < 1e-12f) return identity();
  return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::eulerAngles() const {
  // The matrix is Ry·Rx·Rz; its last column is (sin y cos x, −sin x, cos y cos x).
  const Rot3 m = toMatrix(normalized());
  // The length of the two entries is |cos x|, never negative, so X is taken between -90 and 90
  // degrees and Y and Z carry the rest.
  const double cosX = std::hypot(m.r[0][2], m.r[2][2]);
  double xRad, yRad, zRad;
  if (cosX > 1e-6) {
    xRad = std::atan2(-m.r[1][2], cosX);
    yRad = std::atan2(m.r[0][2], m.r[2][2]);
    // Z from what is left after undoing Y and X (Rz = Rxᵀ·Ryᵀ·R). Near
    // straight up or down Y is imprecise, and this folds its error into Z.
    const double sx = std::sin(xRad), cx = std::cos(xRad);
    const double sy = std::sin(yRad), cy = std::cos(yRad);
    zRad = std::atan2(cx * m.r[1][0] + sx * (sy * m.r[0][0] + cy * m.r[2][0]), cy * m.r[0][0] - sy * m.r[2][0]);
  } else {
    // Straight up or down: Y and Z turn about the same axis, so the whole
    // turn goes to Y.
    xRad = m.r[1][2] < 0 ? kPi / 2 : -kPi / 2;
    // With Z at zero the first column is (cos y, 0, -sin y), which gives Y directly.
    yRad = std::atan2(-m.r[2][0], m.r[0][0]);
    zRad = 0;
  }
  // Converted in double and then wrapped, so an X of -30 degrees is answered as 330.
  const auto degrees = [](double rad) { return wrapDegrees(float(rad * (180.0 / 3.14159265358979323846))); };
  return {degrees(xRad), degrees(yRad), degrees(zRad)};
}

float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, and the cap keeps acos from NaN after rounding.
  // The dot product is the cosine of half the turn, hence the doubling below.
  const float d = std::min(std::fabs(dot(a, b)), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

Quat slerp(Quat a, Quat b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
  const float between = angle(from, to);
  // Also keeps the division below from a zero divisor.
  if (between == 0) return to;
  // The allowed angle as a share of the whole: 30 of 90 degrees gives t = 1/3. A negative
  // maxDegrees gives a negative t and turns away from `to`, which is why the unclamped form is
  // used.
  return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / between));
}

// ---- Matrices --------------------------------------------------------------

Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
  const Rot3 rot = toMatrix(r.normalized());
  const float sc[3] = {s.x, s.y, s.z};
  Mat4 out;
  for (int col = 0; col < 3; ++col) {
    // The matrix is stored by columns, m[col][row], while Rot3 is r[row][col]. Scaling whole
    // columns means that a point is scaled first, then rotated, then moved.
    for (int row = 0; row < 3; ++row) out.m[col][row] = float(rot.r[row][col]) * sc[col];
    out.m[col][3] = 0;
  }
  out.m[3][0] = t.x;
  out.m[3][1] = t.y;
  out.m[3][2] = t.z;
  out.m[3][3] = 1;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      // Row of this matrix times column of `o`, so the product applies `o` first and this matrix
      // second.
      for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[col][k];
      out.m[col][row] = sum;
    }
  }
  return out;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  const Vec3 v{m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
               m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
               m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
  const float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
  // A matrix from trs has w = 1 and skips the division. A projection is divided by its w; w = 0
  // has no finite point and leaves v undivided.
  return (w != 0 && w != 1) ? v / w : v;
}

// Leaves out the fourth column, so moving has no effect. Scale still counts: the result need not
// have the length of `d`.
Vec3 Mat4::transformDirection(Vec3 d) const {
  return {m[0][0] * d.x + m[1][0] * d.y + m[2][0] * d.z,
          m[0][1] * d.x + m[1][1] * d.y + m[2][1] * d.z,
          m[0][2] * d.x + m[1][2] * d.y + m[2][2] * d.z};
}

Mat4 Mat4::inverse() const {
  // Cofactor expansion in double precision over the flat column-major array.
  double a[16], inv[16];
  // Element (row, col) lands in a[4 * col + row]; the result is unpacked in the same way at the
  // end.
  for (int i = 0; i < 16; ++i) a[i] = m[i / 4][i % 4];

  // These sixteen entries are the signed 3×3 minors, already transposed, so that only the division
  // by the determinant is left. The signs and indices depend on the flat layout above.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
           a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
           a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
           a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
           a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
            a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
           a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
           a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
            a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
            a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
           a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
           a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
            a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
            a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

  // Expands the determinant along the first four elements, reusing their cofactors.
  const double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // A matrix that flattens space, for example one with a zero scale, has no inverse and answers
  // the identity. The second test also catches a determinant so small that its reciprocal
  // overflows, and NaN.
  if (det == 0 || !std::isfinite(1.0 / det)) return identity();
  Mat4 out;
  for (int i = 0; i < 16; ++i) out.m[i / 4][i % 4] = float(inv[i] / det);
  return out;
}

// ---- Scalar and angle helpers ----------------------------------------------

float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }

float moveTowards(float current, float target, float maxDelta) {
  // Lands exactly on the target instead of stepping past it: from 9 towards 10 by 3 gives 10. A
  // negative maxDelta never passes this test and moves away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 toTarget = target - current;
  const float distanceSquared = toTarget.lengthSquared();
  // The sign is tested because squaring would make a negative maxDelta look like a positive one.
  // Zero distance has to leave here, as the division below needs a length.
  if (distanceSquared == 0 || (maxDelta >= 0 && distanceSquared <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(distanceSquared) * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = deltaAngle(current, target);
  // Within reach the target is answered as given, not as current + delta, which may differ from it
  // by whole turns.
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Follows the shorter way without wrapping: from 350 to 10 with a step of 15, delta is 20 and
  // the result is 365.
  return moveTowards(current, current + delta, maxDelta);
}

float deltaAngle(float current, float target) {
  // The difference is brought into 0 … 360 and its upper half folded to the negative side: 350 to
  // 10 gives -340, then 20; 10 to 350 gives 340, then -20. Exactly half a turn stays +180.
  float delta = repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

// Using floor wraps negative values upwards, where fmod would keep their sign: repeat(-30, 360) is
// -30 + 360 = 330. The clamp removes what rounding leaves outside the range.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

float pingPong(float t, float length) {
  const float wrapped = repeat(t, length * 2.0f);
  // Rises to `length` and falls back over a period of twice that: with length 5, t = 7 gives 5 - 2
  // = 3.
  return length - std::fabs(wrapped - length);
}

// Zero counts as positive, so the result is never 0.
float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

// ---- Smooth-damp -----------------------------------------------------------

namespace {

// The decay factor e and ω of one smooth-damp step.
struct DampStep {
  float omega;
  float decay;
};

DampStep dampStep(float smoothTime, float deltaTime) {
  // The floor on smoothTime avoids a division by zero and turns a time of zero into a very fast
  // approach.
  const float omega = 2.0f / std::max(0.0001f, smoothTime);
  const float x = omega * deltaTime;
  // The polynomial stands in for exp(-x): smoothTime 0.5 and deltaTime 0.1 give omega 4, x = 0.4
  // and a decay of about 0.670, as exp(-0.4) does.
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

// One step of a critically damped spring. `velocity` is the state between steps, so the caller
// must keep it and pass the same variable each time.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const DampStep step = dampStep(smoothTime, deltaTime);
  const float d = current - target;
  // The spring's exact path is (d + (velocity + omega * d) * time) * exp(-omega * time); t is its
  // time-dependent part. It must be taken before the velocity is overwritten.
  const float t = (velocity + step.omega * d) * deltaTime;
  velocity = (velocity - step.omega * t) * step.decay;
  const float next = target + (d + t) * step.decay;
  // Equal signs mean the step has gone past the target: from 0 towards 10, a next of 10.2 gives 10
  // * 0.2 > 0. Stopping there with no speed prevents swinging back.
  if ((target - current) * (next - target) > 0) {
    velocity = 0;
    return target;
  }
  return next;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  const DampStep step = dampStep(smoothTime, deltaTime);
  const Vec3 d = current - target;
  const Vec3 t = (velocity + d * step.omega) * deltaTime;
  velocity = (velocity - t * step.omega) * step.decay;
  const Vec3 next = target + (d + t) * step.decay;
  // Passing the target is judged along the line from current to target, not per component, so one
  // axis may cross its goal while the others are still on their way.
  if (dot(target - current, next - target) > 0) {
    velocity = Vec3::zero();
    return target;
  }
  return next;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The goal is moved to within half a turn of `current`: from 350 to 10 it becomes 370, and the
  // result is left unwrapped.
  return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime);
}

// ---- Noise -----------------------------------------------------------------

namespace {

// The classic fixed permutation of 0 … 255.
constexpr unsigned char kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Masking both look-ups keeps the indices in the table and makes cell 256 equal to cell 0, so
// perlin may pass cx + 1 and cy + 1 without wrapping them.
int hashCell(int x, int y) { return kPermutation[(kPermutation[x & 255] + y) & 255]; }

// Goes from 0 to 1 with first and second derivatives of zero at both ends, so neighbouring cells
// join without a visible crease. fade(0.5) is 0.5.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double mix(double a, double b, double t) { return a + (b - a) * t; }

// Dot product of (dx, dy) with one of eight gradients picked by the hash.
double gradient(int hash, double dx, double dy) {
  // The low three bits choose among four diagonals and the four axis directions.
  switch (hash & 7) {
    case 0: return dx + dy;
    case 1: return -dx + dy;
    case 2: return dx - dy;
    case 3: return -dx - dy;
    case 4: return dx;
    case 5: return -dx;
    case 6: return dy;
    default: return -dy;
  }
}

// Lattice cell of a floored coordinate, wrapped into 0 … 255.
int wrapCell(double floored) { return int(floored - 256.0 * std::floor(floored / 256.0)) & 255; }

}  // namespace

float perlin(float x, float y) {
  // Infinity and NaN have no lattice cell, and converting them to int would be undefined; they get
  // the middle value.
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const double fx = std::floor(double(x)), fy = std::floor(double(y));
  const int cx = wrapCell(fx), cy = wrapCell(fy);
  // Offsets inside the cell, taken from the unwrapped floor so that the wrapping of the cell
  // numbers does not affect them.
  const double dx = double(x) - fx, dy = double(y) - fy;
  const double u = fade(dx), v = fade(dy);
  // Each corner's gradient is dotted with the offset from that same corner, hence dx - 1 on the
  // right and dy - 1 on top. At a lattice point the blend is 0, so the noise there is exactly 0.5.
  const double bottom = mix(gradient(hashCell(cx, cy), dx, dy), gradient(hashCell(cx + 1, cy), dx - 1, dy), u);
  const double top =
      mix(gradient(hashCell(cx, cy + 1), dx, dy - 1), gradient(hashCell(cx + 1, cy + 1), dx - 1, dy - 1), u);
  // Maps -1 … 1 onto 0 … 1; the clamp holds the result to that range.
  return clamp01(float((mix(bottom, top, v) + 1.0) * 0.5));
}

}  // namespace sea
