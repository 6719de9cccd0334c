// Vectors, quaternions and matrices for game code, plus the smoothing and
// noise helpers scripts use. Left-handed, Y up, +Z forward. Euler angles are
// in degrees and applied Z first, then X, then Y. Plain C++, no dependencies.
#pragma once

#include <cmath>
#include <cstdint>

namespace sea {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  Vec2 normalized() const;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float lengthSquared() const { return x * x + y * y + z * z; }
  // Unit vector in the same direction; zero for (near) zero vectors.
  Vec3 normalized() const;
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vec4() = default;
  constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Vec4&) const = default;
};

// Colours are RGBA in 0 … 1.
using Color = Vec4;

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  // Rotation by Euler angles in degrees: Z first, then X, then Y.
  static Quat euler(float xDeg, float yDeg, float zDeg);
  static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
  static Quat angleAxis(float deg, Vec3 axis);
  // Rotation that looks along `forward` with `up` as near to up as it can be.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
  static Quat fromToRotation(Vec3 from, Vec3 to);
  Quat operator*(Quat o) const;
  Vec3 operator*(Vec3 v) const;
  constexpr bool operator==(const Quat&) const = default;
  // Inverse of a unit quaternion.
  Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
  // Euler angles in degrees, each in [0, 360).
  Vec3 eulerAngles() const;
};

inline Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

// The small products are defined here so that every caller can have them
// inlined: world poses, normals and steering call them in inner loops.
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// Unsigned angle in degrees between two directions.
float angle(Vec3 from, Vec3 to);
Vec3 scale(Vec3 a, Vec3 b);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
float dot(Quat a, Quat b);
// Angle in degrees between two rotations.
float angle(Quat a, Quat b);
Quat slerp(Quat a, Quat b, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

// Column-major 4×4 matrix; m[col][row].
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 identity() { return {}; }
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  // Full transform of a point, divided by w when w is not 0 or 1.
  Vec3 transformPoint(Vec3 p) const;
  // Upper 3×3 only (rotation and scale), no translation.
  Vec3 transformDirection(Vec3 d) const;
  // General inverse; identity when the matrix is singular.
  Mat4 inverse() const;
};

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// a + b kept within int's range instead of wrapping: a balance at the top
// of the range stays there.
inline int addWithinRange(int a, int b) {
  const long long sum = (long long)a + b;
  return sum > 2147483647LL ? 2147483647 : (sum < -2147483647LL - 1 ? -2147483647 - 1 : int(sum));
}
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Color lerp(Color a, Color b, float t) {
  t = clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
float inverseLerp(float a, float b, float v);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
// Shortest signed difference between two angles in degrees, in [-180, 180].
float deltaAngle(float current, float target);
float lerpAngle(float a, float b, float t);
float repeat(float t, float length);
float pingPong(float t, float length);
float sign(float v);  // 1 for v >= 0, else -1

// Critically damped smoothing towards a target. `velocity` is the caller's
// own state, starting at 0; smoothTime is at least 0.0001 s; no speed limit.
// If the new value passes the target it lands on it and the velocity is 0.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Two-dimensional gradient noise in 0 … 1, repeatable for the same input.
float perlin(float x, float y);

}  // namespace sea
