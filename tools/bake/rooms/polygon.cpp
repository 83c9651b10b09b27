/*
 * Plane and polygon arithmetic for the room builder. Split sorts corners with a tolerance of
 * kSamePlace, so that corners almost on a plane leave no slivers, and Rectangle takes its
 * directions from SurfaceAxes.
 */
#include "bake/rooms/polygon.h"

#include <algorithm>

namespace kessfall::bake::rooms {

Plane Plane::Through(const Vec3& point, const Vec3& normal) {
  const Vec3 unit = glm::normalize(normal);
  return {unit, glm::dot(unit, point)};
}

Plane Plane::Transformed(const Mat4& matrix) const {
  // The inverse transpose keeps the normal at right angles to the plane even if the matrix scales
  // unevenly; Through makes it a unit again.
  return Through(matrix * Vec4(normal * offset, 1), glm::transpose(glm::inverse(Mat3(matrix))) * normal);
}

SurfaceAxes::SurfaceAxes(const Vec3& normal) {
  constexpr float kLevel = 0.9999f;
  // The cross product vanishes when the normal is vertical, hence the other way for floors and
  // ceilings. Up is then +z on a floor and -z on a ceiling.
  right = glm::normalize(std::abs(normal.y) > kLevel ? ProjectOnPlane(kRight, normal) : glm::cross(normal, kUp));
  up = glm::cross(right, normal);
}

Halves Split(const Polygon& polygon, const Plane& plane) {
  const auto side = [&](const Vec3& point) {
    const float height = plane.Height(point);
    return (height > kSamePlace) - (height < -kSamePlace);
  };
  if (std::ranges::none_of(polygon, [&](const Vec3& point) { return side(point) > 0; })) return {{}, polygon};
  if (std::ranges::none_of(polygon, [&](const Vec3& point) { return side(point) < 0; })) return {polygon, {}};

  Halves halves;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3& a = polygon[i];
    const Vec3& b = polygon[(i + 1) % polygon.size()];
    if (side(a) >= 0) halves.front.push_back(a);
    if (side(a) <= 0) halves.back.push_back(a);
    // A corner in the plane has already gone to both halves, so only edges that truly change sides
    // get a new point.
    if (side(a) * side(b) >= 0) continue;
    // Heights of 3 and -1 cross at 3 / 4 of the way. The next line takes off what rounding leaves
    // between the point and the plane.
    Vec3 crossing = Lerp(a, b, plane.Height(a) / (plane.Height(a) - plane.Height(b)));
    crossing -= plane.normal * plane.Height(crossing);
    halves.front.push_back(crossing);
    halves.back.push_back(crossing);
  }
  return halves;
}

Polygon Rectangle(const Vec3& center, const Vec3& normal, const Vec2& size) {
  const SurfaceAxes axes(normal);
  const Vec3 right = axes.right * size.x / 2.0f;
  const Vec3 up = axes.up * size.y / 2.0f;
  return {center - right + up, center + right + up, center + right - up, center - right - up};
}

Polygon Reversed(Polygon polygon) {
  std::ranges::reverse(polygon);
  return polygon;
}

// The mean of the corners, not of the area. The polygon must have at least one corner, or this
// divides by 0.
Vec3 CenterOf(const Polygon& polygon) {
  Vec3 sum(0);
  for (const Vec3& point : polygon) sum += point;
  return sum / static_cast<float>(polygon.size());
}

Bounds BoundsOf(const Polygon& polygon) {
  Bounds bounds;
  for (const Vec3& point : polygon) bounds.Include(point);
  return bounds;
}

Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

}  // namespace kessfall::bake::rooms
