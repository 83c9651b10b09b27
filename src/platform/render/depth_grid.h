#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/view.h"

namespace kessfall {

/// A part of a picture, from (0, 0) at its bottom left to (1, 1). A new one is empty.
struct Region {
  Vec2 min{1};
  Vec2 max{0};

  bool IsEmpty() const { return min.x >= max.x; }
  void Include(const Region& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// How far away the walls of one view are, sampled on a coarse grid: enough to tell what they hide.
///
/// A multisampling software renderer shades every pixel before it finds it hidden, so the room behind a wall would
/// cost as much as the wall.
class DepthGrid {
 public:
  /// Its corners in grid space: z is the depth, and x / z and y / z count cells.
  using Triangle = std::array<Vec3, 3>;

  explicit DepthGrid(const View& view);

  /// Takes the points of an object to grid space.
  Mat4 ToGrid(Mat4 toWorld) const;

  // A triangle that faces away neither hides nor shows.

  void AddWall(const Triangle& triangle);
  /// Adds the walls of another grid of the same view.
  void Include(const DepthGrid& other);
  /// Where it may be seen, nearer than `farthest`. Only a gap narrower than a cell can be missed.
  Region VisibleRegion(const Triangle& triangle, float farthest) const;
  Region VisibleRegion(const Bounds& worldBounds, float farthest) const;

 private:
  Vec3 eye_;
  float mostNearness_;  ///< What is nearer is cut away from the picture, and hides nothing.
  Mat4 projection_;
  std::vector<float> nearness_;  ///< 1 / depth, which runs linearly across a triangle.
};

}  // namespace kessfall
