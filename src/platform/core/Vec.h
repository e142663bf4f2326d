/*
 * Provides the vector, colour and scalar helpers for engine arithmetic, all inline and free of
 * shared state. Operators return new values, apart from the compound assignments, which change the
 * left side. The vector and colour Lerp functions extrapolate, while the scalar one clamps its
 * factor.
 */
#pragma once

#include <cmath>

// Small value types shared by the whole engine. Floats on purpose: the game's
// arithmetic is single precision throughout.

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  // Compares components exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vec2&) const = default;
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }

  float Length() const { return std::sqrt(x * x + y * y); }
  float SqrLength() const { return x * x + y * y; }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected; z becomes 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr bool operator==(const Vec3&) const = default;
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }

  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    float l = Length();
    // Vectors of length 1e-5 or less give the zero vector, which avoids dividing by almost
    // nothing. Callers can't count on a result of length 1.
    return l > 1e-5f ? *this / l : Vec3{};
  }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // t is not clamped: 1.5 goes half the distance beyond b.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float l = d.Length();
    // Returning the target itself prevents overshoot and rounding leftovers. From (0, 0) to (3, 4)
    // with step 2 the length is 5, so the result is (1.2, 1.6); with step 5 or more it is exactly
    // (3, 4).
    if (l <= maxStep || l == 0.0f) return to;
    return from + d / l * maxStep;
  }
};

// Colour with straight alpha, each channel 0..1.
struct Color {
  // The default colour is opaque white.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

namespace Mathf {
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 0.017453292f;
// The lower bound is tested first, so it wins for a small v even if lo is above hi. NaN fails both
// comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Halves go to the even neighbour, as the game's snapping rules expect.
inline float RoundToEven(float v) { return std::nearbyint(v); }
inline float MoveTowards(float from, float to, float maxStep) {
  // Also covers equal values, so the line below always has a direction to go in when maxStep is
  // not negative.
  if (std::fabs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}
// Shortest signed difference b - a in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  // fmod keeps the sign of its first argument, leaving a value between -360 and 360, so one
  // correction is enough. From 350 to 10 the difference is -340, which becomes 20; a difference of
  // -180 becomes 180.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
}  // namespace Mathf
