#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace kessfall::bake {

/// Triangles that share their corners, each in one region.
struct Hull {
  struct Face {
    std::array<uint32_t, 3> corners;
    int region = 0;
  };

  std::vector<Vec3> points;
  std::vector<Face> faces;

  uint32_t AddPoint(const Vec3& point);
  /// Out of the front, and as long as twice the face's area.
  Vec3 AreaNormal(const Face& face) const;
  std::vector<Vec3> PointNormals() const;
};

/// The closed surface where `distance` is 0, with a point in every cell that it crosses.
Hull MeshField(const std::function<float(const Vec3&)>& distance, const Bounds& extent, float cell);

/// Gives each face its region, cutting those that lie across a border.
void CutIntoRegions(Hull& surface, const std::function<int(const Vec3&)>& regionAt);

/// Cuts away what lies at x < 0, ending the faces that reach across x = 0 on it.
void DropLeftHalf(Hull& surface);

/// A height above a point, which counts as a part of the shape without becoming one. It makes the simplifier keep
/// points where something other than the shape changes.
using Relief = std::function<float(const Vec3& point, bool onBorder)>;

/// Keeps about `faceCount` faces, and the borders between regions.
void Simplify(Hull& surface, int faceCount, const Relief& relief);

}  // namespace kessfall::bake
