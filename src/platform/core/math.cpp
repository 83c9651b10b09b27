/*
 * Converts colours, grows and tests boxes, and builds, reads back and interpolates rotations.
 * Rotations pass through `RotationMatrix`, which snaps quarter turns to whole numbers, so
 * `ToEuler` and `PoseMatrix` inherit that exactness. Degenerate input, such as a zero vector or an
 * empty box, is caught before it can turn into NaN.
 */
#include "platform/core/math.h"

#include <cmath>

namespace kessfall {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Undoes `LinearToSrgb`: 0.5 becomes about 0.214. Alpha goes through neither.
float SrgbToLinear(float value) {
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float value) {
  return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

// In a rotation matrix, entries that are all whole can only be -1, 0 or 1, so each axis lands on
// an axis.
bool IsQuarterTurn(const Mat3& matrix) {
  constexpr float kRoundingError = 2e-6f;
  for (int column = 0; column < 3; ++column) {
    const Vec3 error = glm::abs(matrix[column] - glm::round(matrix[column]));
    if (glm::any(glm::greaterThan(error, Vec3(kRoundingError)))) return false;
  }
  return true;
}

float PositiveDegrees(double radians) {
  const double degrees = glm::degrees(radians);
  const auto wrapped = static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
  // A tiny negative angle plus 360 rounds to 360 as a float, which has to become 0 to stay below
  // 360. The test for 0 also turns -0 into 0.
  return wrapped >= 360 || wrapped == 0 ? 0 : wrapped;
}

}  // namespace

Color Color::FromLinear(const Vec4& linear) {
  return {LinearToSrgb(linear.r), LinearToSrgb(linear.g), LinearToSrgb(linear.b), linear.a};
}

Vec4 Color::ToLinear() const { return {SrgbToLinear(r), SrgbToLinear(g), SrgbToLinear(b), a}; }

void Bounds::Include(const Vec3& point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
  // The infinities of an empty box lose every comparison, so the first point sets both corners,
  // and including an empty box changes nothing.
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

bool Bounds::Contains(const Vec3& point) const { return Intersects({point, point}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::greaterThanEqual(max, other.min));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The centre of an empty box would be infinity minus infinity, which is NaN.
  if (IsEmpty()) return {};
  // Absolute axes add up how far each side reaches along each world axis. A quarter turn of yaw
  // makes the size (2, 1, 4) into (4, 1, 2); other angles give a larger box around the turned one.
  const Mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return Around(matrix * Vec4(Center(), 1), spread * Size());
}

Quat Euler(const Vec3& degrees) {
  const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
  return glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
         glm::angleAxis(radians.z, glm::dvec3(kForward));
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::dmat3 m = RotationMatrix(rotation);
  // The horizontal length of the forward axis is never negative, so pitch stays within 90 degrees
  // of level. A pitch of 120 comes back as pitch 60 with yaw and roll of 180.
  const double level = std::hypot(m[2].x, m[2].z);
  const float pitch = PositiveDegrees(std::atan2(-m[2].y, level));
  // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
  if (level < 1e-4) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  // Both arguments for roll carry the cosine of the pitch, which cancels out as long as it is not
  // near zero.
  return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Mat3 RotationMatrix(const Quat& rotation) {
  const Mat3 m = glm::mat3_cast(rotation);
  // Adding zero turns -0 into 0.
  return IsQuarterTurn(m) ? Mat3(glm::round(m[0]) + 0.0f, glm::round(m[1]) + 0.0f, glm::round(m[2]) + 0.0f) : m;
}

Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const Mat3 axes = RotationMatrix(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `forward` runs along `up`, so any sideways axis will do; the 0.9 avoids projecting an axis
  // that is nearly parallel to z.
  if (x == Vec3(0)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
  return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence `abs`. The clamp keeps a dot
  // product rounded above 1 from making `acos` return NaN.
  const float degrees = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
  return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for 0 prevents a division by zero when `maxStep` is negative, which moves away from
  // `to`.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// From 350 to 10 the difference is -340, and the remainder to the nearest multiple of 360 is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float Angle(const Vec3& a, const Vec3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  return lengths < 1e-15f ? 0 : glm::degrees(std::acos(glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vec3 Normalized(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kShortestDirection ? vector / length : Vec3(0);
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace kessfall
