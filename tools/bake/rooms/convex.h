#pragma once

#include <vector>

#include "bake/rooms/polygon.h"

namespace kessfall::bake::rooms {

/// A convex body: what lies behind all of its faces.
class Convex {
 public:
  struct Face {
    Plane plane;  ///< Faces outwards.
    Polygon polygon;
  };

  explicit Convex(const Bounds& box);
  /// A bar from one point to another; `section` is its width and height.
  static Convex Bar(const Vec3& from, const Vec3& to, const Vec2& section);

  /// Cuts away what is in front of the plane.
  Convex& Cut(const Plane& plane);
  Convex Transformed(const Mat4& matrix) const;

  const std::vector<Face>& Faces() const { return faces_; }
  const Bounds& Extent() const { return extent_; }
  bool Contains(const Vec3& point) const;
  /// Adds the polygon to `pieces`, cut up so that each piece is wholly in this body or wholly out of it.
  void Divide(const Polygon& polygon, std::vector<Polygon>& pieces) const;

 private:
  void Measure();

  std::vector<Face> faces_;
  Bounds extent_;
};

}  // namespace kessfall::bake::rooms
