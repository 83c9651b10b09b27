/*
 * Turns a camera's pose and lens into a culling test and the transforms between world, viewport
 * and clip space. The constructor works out the axes, the half size and six inward planes once and
 * the other methods only read them, so a new pose or lens needs a new view.
 */
#include "platform/render/view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace kessfall {

View::View(const Vec3& position, const Quat& rotation, const Lens& lens)
    : position_(position),
      axes_(RotationMatrix(rotation)),
      lens_(lens),
      halfSize_(Vec2(lens.aspect, 1) * std::tan(glm::radians(lens.fieldOfView) / 2)),
      planes_{Vec4(Forward(), -lens.nearClip),
              Vec4(-Forward(), lens.farClip),
              Vec4(Forward() * halfSize_.x + Right(), 0),
              Vec4(Forward() * halfSize_.x - Right(), 0),
              Vec4(Forward() * halfSize_.y + Up(), 0),
              Vec4(Forward() * halfSize_.y - Up(), 0)} {}

// The extent projected on a plane's normal reaches the corner farthest inside, so one sign test
// per plane covers all eight corners. A box just outside an edge of the view may still pass.
bool View::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center() - position_;
  const Vec3 extent = bounds.Size() / 2.0f;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    return glm::dot(normal, center) + glm::dot(glm::abs(normal), extent) + plane.w >= 0;
  });
}

Vec3 View::ToViewport(const Vec3& point) const {
  // A vector times axes_ equals the transpose times the vector, which undoes the rotation.
  const Vec3 local = (point - position_) * axes_;
  if (local.z == 0) return Vec3(0);
  return {Vec2(local) / (halfSize_ * local.z) / 2.0f + 0.5f, local.z};
}

Vec3 View::Through(const Vec2& viewport) const { return axes_ * Vec3((viewport * 2.0f - 1.0f) * halfSize_, 1); }

Mat4 View::Projection() const {
  return glm::perspectiveLH_NO(glm::radians(lens_.fieldOfView), lens_.aspect, lens_.nearClip, lens_.farClip) *
         Mat4(glm::transpose(axes_));
}

}  // namespace kessfall
