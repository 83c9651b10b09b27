// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees. A positive yaw turns +z towards +x, a
// positive pitch looks down, and Euler angles apply z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

namespace kessfall {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// An sRGB colour with straight alpha; every channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static Color FromLinear(const Vec4& linear);
  Vec4 ToLinear() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An axis-aligned box. A new one is empty, and grows by `Include`.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.0f, center + size / 2.0f}; }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
  void Include(const Vec3& point);
  void Include(const Bounds& other);
  bool Contains(const Vec3& point) const;
  /// Touching counts.
  bool Intersects(const Bounds& other) const;
  Bounds Transformed(const Mat4& matrix) const;
};

Quat Euler(const Vec3& degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3(pitch, yaw, roll)); }
inline Quat Yaw(float degrees) { return Euler(0, degrees, 0); }
/// Pitch, yaw and roll, each in [0, 360). Quarter turns come back exact.
Vec3 ToEuler(const Quat& rotation);
/// Exact for quarter turns, which the quaternion itself cannot be.
Mat3 RotationMatrix(const Quat& rotation);
Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1));
/// The rotation that turns +z to `forward`; none for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// `t` is clamped to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
/// `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// The shortest turn from one angle to the other, in [-180, 180].
float DeltaAngle(float from, float to);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(const Vec3& a, const Vec3& b);
/// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
inline float Distance(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }
inline Vec3 Flattened(const Vec3& vector) { return {vector.x, 0, vector.z}; }
inline Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& unitNormal) {
  return vector - unitNormal * glm::dot(vector, unitNormal);
}
/// The nearest whole number, halves going to the even neighbour.
int RoundToInt(float value);

}  // namespace kessfall
