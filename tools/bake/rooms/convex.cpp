/*
 * Holds a convex body as planes with their polygons, and cuts it, or other polygons by it, by
 * splitting at those planes. Changed faces must be measured again, since Contains and the next Cut
 * rely on the extent.
 */
#include "bake/rooms/convex.h"

#include <algorithm>

namespace kessfall::bake::rooms {

Convex::Convex(const Bounds& box) : extent_(box) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {-1.0f, 1.0f}) {
      Vec3 normal(0);
      normal[axis] = sign;
      // The corners are taken from the box itself, so that no rounding moves them.
      Polygon polygon = Rectangle(normal, normal, Vec2(2));
      for (Vec3& corner : polygon) corner = glm::mix(box.min, box.max, glm::greaterThan(corner, Vec3(0)));
      faces_.push_back({Plane::Through(polygon[0], normal), polygon});
    }
  }
}

// The ends must differ, as a zero length gives no direction.
Convex Convex::Bar(const Vec3& from, const Vec3& to, const Vec2& section) {
  const Vec3 along = glm::normalize(to - from);
  const SurfaceAxes axes(-along);
  const Mat4 pose(Vec4(axes.right, 0), Vec4(axes.up, 0), Vec4(along, 0), Vec4(from, 1));
  return Convex({Vec3(-section / 2.0f, 0), Vec3(section / 2.0f, Distance(from, to))}).Transformed(pose);
}

Convex& Convex::Cut(const Plane& plane) {
  const Vec3 center = extent_.Center();
  // A square twice as wide as the body's diagonal spans it at any tilt; the old faces then trim it
  // to fit.
  Polygon cap =
      Rectangle(center - plane.normal * plane.Height(center), plane.normal, Vec2(2 * glm::length(extent_.Size())));
  bool cutsAnything = false;
  for (Face& face : faces_) {
    cap = Split(cap, face.plane).back;
    Halves halves = Split(face.polygon, plane);
    cutsAnything |= !halves.front.empty();
    face.polygon = std::move(halves.back);
  }
  // A plane that takes nothing off adds no face, or one that only touches a side could double it.
  if (cutsAnything) faces_.push_back({plane, cap});
  std::erase_if(faces_, [](const Face& face) { return face.polygon.empty(); });
  Measure();
  return *this;
}

Convex Convex::Transformed(const Mat4& matrix) const {
  Convex result = *this;
  for (Face& face : result.faces_) {
    face.plane = face.plane.Transformed(matrix);
    for (Vec3& corner : face.polygon) corner = matrix * Vec4(corner, 1);
  }
  result.Measure();
  return result;
}

bool Convex::Contains(const Vec3& point) const {
  return extent_.Contains(point) &&
         std::ranges::all_of(faces_, [&](const Face& face) { return face.plane.Height(point) <= 0; });
}

// Each face shaves off what is in front of it: a 4 by 4 square centred across a 2 by 2 bar leaves
// the middle and four strips.
void Convex::Divide(const Polygon& polygon, std::vector<Polygon>& pieces) const {
  std::vector<Polygon> outside;
  Polygon inside = polygon;
  for (const Face& face : faces_) {
    Halves halves = Split(inside, face.plane);
    // Nothing is left inside, so the strips are dropped and the polygon stays whole.
    if (halves.back.empty()) {
      pieces.push_back(polygon);
      return;
    }
    if (!halves.front.empty()) outside.push_back(std::move(halves.front));
    inside = std::move(halves.back);
  }
  pieces.push_back(std::move(inside));
  pieces.insert(pieces.end(), outside.begin(), outside.end());
}

void Convex::Measure() {
  extent_ = {};
  for (const Face& face : faces_) extent_.Include(BoundsOf(face.polygon));
}

}  // namespace kessfall::bake::rooms
