#pragma once

#include <array>

#include "platform/core/math.h"

namespace kessfall {

struct Lens {
  float fieldOfView = 60;  ///< From the bottom edge to the top.
  float aspect = 1;        ///< Width over height.
  float nearClip = 0.1f;
  float farClip = 22.5f;
};

/// The part of the world that a lens takes in from one place.
class View {
 public:
  View(const Vec3& position, const Quat& rotation, const Lens& lens);

  const Vec3& Position() const { return position_; }
  const Vec3& Right() const { return axes_[0]; }
  const Vec3& Up() const { return axes_[1]; }
  const Vec3& Forward() const { return axes_[2]; }
  float NearClip() const { return lens_.nearClip; }

  /// Whether any of the box is between the six planes of the view. What stands in front of it makes no difference.
  bool Sees(const Bounds& bounds) const;
  /// x and y run from (0, 0) at the bottom left to (1, 1); z is the depth, negative behind the lens.
  Vec3 ToViewport(const Vec3& point) const;
  /// The direction through a point of the viewport, scaled to a depth of 1.
  Vec3 Through(const Vec2& viewport) const;
  /// Takes a point, given relative to `Position`, to clip space.
  Mat4 Projection() const;

 private:
  Vec3 position_;
  Mat3 axes_;
  Lens lens_;
  Vec2 halfSize_;               ///< Of the picture at a depth of 1.
  std::array<Vec4, 6> planes_;  ///< Facing inwards, relative to `position_`.
};

}  // namespace kessfall
