/*
 * Keeps a box in its object's space and tells how far along a line it is met. While enabled it is
 * listed with Navigation, which tries the world bounds first and then DistanceAlong. The bounds
 * are worked out on demand and dropped when the box is set or the object moves.
 */
#include "platform/navigation/nav_obstacle.h"

#include <algorithm>

#include "platform/navigation/navigation.h"

namespace kessfall {

KESSFALL_COMPONENT(NavObstacle);

void NavObstacle::Describe(Fields& fields) {
  fields.Optional("center", center_);
  fields.Optional("size", size_);
}

void NavObstacle::SetBox(const Vec3& center, const Vec3& size) {
  center_ = center;
  size_ = size;
  worldBounds_.reset();
}

void NavObstacle::OnEnable() {
  worldBounds_.reset();
  Navigation::Live().obstacles_.emplace(Serial(), this);
}

void NavObstacle::OnDisable() { Navigation::Live().obstacles_.erase(Serial()); }

const Bounds& NavObstacle::WorldBounds() const {
  if (!worldBounds_) worldBounds_ = Bounds::Around(center_, size_).Transformed(Owner().WorldMatrix());
  return *worldBounds_;
}

std::optional<float> NavObstacle::DistanceAlong(const Vec3& from, const Vec3& to) const {
  const Bounds box = Bounds::Around(center_, size_);
  const Vec3 start = Owner().InverseTransformPoint(from);
  const Vec3 line = Owner().InverseTransformPoint(to) - start;
  if (box.Contains(start)) return std::nullopt;

  // Clips the line one axis at a time, as fractions from 0 to 1. These hold in world space too, so
  // entering at 0.4 of a 10 unit line gives 4.
  float enters = 0;
  float leaves = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (line[axis] == 0) {
      if (start[axis] < box.min[axis] || start[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float low = (box.min[axis] - start[axis]) / line[axis];
    const float high = (box.max[axis] - start[axis]) / line[axis];
    enters = std::max(enters, std::min(low, high));
    leaves = std::min(leaves, std::max(low, high));
  }
  return enters <= leaves ? std::optional(enters * Distance(from, to)) : std::nullopt;
}

}  // namespace kessfall
