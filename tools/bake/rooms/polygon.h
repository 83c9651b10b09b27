#pragma once

#include <vector>

#include "platform/core/math.h"

namespace kessfall::bake::rooms {

/// Convex and flat, wound like a mesh's triangles.
using Polygon = std::vector<Vec3>;

/// Points nearer to each other, or to a plane, than this are in the same place.
inline constexpr float kSamePlace = 0.0005f;

struct Plane {
  Vec3 normal;
  float offset = 0;

  static Plane Through(const Vec3& point, const Vec3& normal);
  /// How far the point is in front.
  float Height(const Vec3& point) const { return glm::dot(normal, point) - offset; }
  Plane Transformed(const Mat4& matrix) const;
};

/// The directions that are right and up for someone who faces a surface. On floors and ceilings right is +x.
struct SurfaceAxes {
  explicit SurfaceAxes(const Vec3& normal);

  Vec3 right;
  Vec3 up;
};

struct Halves {
  Polygon front;
  Polygon back;  ///< Also takes a polygon that lies in the plane.
};

Halves Split(const Polygon& polygon, const Plane& plane);
Polygon Rectangle(const Vec3& center, const Vec3& normal, const Vec2& size);
Polygon Reversed(Polygon polygon);
Vec3 CenterOf(const Polygon& polygon);
Bounds BoundsOf(const Polygon& polygon);
Bounds Grown(const Bounds& bounds, float margin);

}  // namespace kessfall::bake::rooms
