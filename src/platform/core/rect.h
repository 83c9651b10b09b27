#pragma once

#include "platform/core/math.h"

namespace kessfall {

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at `share` of the way from `min` to `max`, on each axis.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace kessfall
