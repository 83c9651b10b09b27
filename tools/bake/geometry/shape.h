#pragma once

#include <vector>

#include "platform/core/math.h"

namespace kessfall::bake {

struct Corner {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;  ///< In units along the surface, v running down.
};

/// A convex polygon. Its front is where cross(b - a, c - a) points.
using Face = std::vector<Corner>;

/// A surface that has no place and no material yet.
struct Shape {
  std::vector<Face> faces;
  bool isPicture = false;  ///< Its texture coordinates are final, rather than units to be tiled.

  /// Adds a flat face. Its texture stands upright as seen from the front; on a floor, +z is up.
  void AddFlat(const std::vector<Vec3>& points);
  /// Adds a face without its repeated corners, unless it has no area.
  void Add(Face face);
  Bounds Extent() const;
};

/// The unit normal of a flat polygon, or zero if it has no area.
Vec3 PolygonNormal(const std::vector<Vec3>& points);

}  // namespace kessfall::bake
