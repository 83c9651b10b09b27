/*
 * Stores the local pose and derives the world pose from it on demand. Every setter ends in
 * `PoseChanged`, which marks the cached world pose as stale here and below; the next reader
 * rebuilds it, parents first. World setters convert to local values through the parent and then
 * take the same path.
 */
#include "platform/scene/transform.h"

namespace kessfall {
namespace {

/// An axis that is scaled to nothing has no inverse; everything lies at 0 along it.
Vec3 DivideOrZero(const Vec3& a, const Vec3& b) {
  return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y, b.z == 0 ? 0 : a.z / b.z};
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) { SetLocalPose(position, localRotation_, localScale_); }

void Transform::SetLocalRotation(const Quat& rotation) { SetLocalPose(localPosition_, rotation, localScale_); }

void Transform::SetLocalScale(const Vec3& scale) { SetLocalPose(localPosition_, localRotation_, scale); }

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  // An unchanged pose returns early, which spares everything below from being recalculated.
  if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return;
  localPosition_ = position;
  // The other setters pass the stored rotation back in; it is already normalized, so moving or
  // scaling doesn't add rounding to it.
  if (rotation != localRotation_) localRotation_ = glm::normalize(rotation);
  localScale_ = scale;
  PoseChanged();
}

Quat Transform::Rotation() const {
  UpdateWorldPose();
  return worldRotation_;
}

Vec3 Transform::Scale() const {
  if (!parent_) return localScale_;
  // Taking the world rotation out of the matrix leaves the scale on the diagonal. Any skew from a
  // turned object under an unevenly scaled parent lies off the diagonal and is ignored.
  const Mat3 unrotated = glm::transpose(RotationMatrix(Rotation())) * Mat3(WorldMatrix());
  return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

void Transform::SetPosition(const Vec3& position) { SetLocalPosition(ToLocal(position)); }

void Transform::SetRotation(const Quat& rotation) { SetLocalRotation(ToLocal(rotation)); }

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
  SetLocalPose(ToLocal(position), ToLocal(rotation), localScale_);
}

void Transform::LookAt(const Vec3& target) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

const Mat4& Transform::WorldMatrix() const {
  UpdateWorldPose();
  return worldMatrix_;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  // Undoes position, rotation and scale in that order; a vector on the left of a rotation matrix
  // is turned backwards. Without parent or rotation, at position 1 with scale 2, world 5 becomes
  // (5 - 1) / 2 = 2.
  return DivideOrZero((ToLocal(world) - localPosition_) * RotationMatrix(localRotation_), localScale_);
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPose) {
  // The world pose has to be read before `parent_` changes, as it may be worked out only now.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  parent_ = parent;
  if (keepWorldPose) {
    localPosition_ = ToLocal(position);
    localRotation_ = glm::normalize(ToLocal(rotation));
    // With a local scale of 1, `Scale` yields what the new parent contributes along these axes. To
    // keep a world scale of 6 under a parent of scale 2, the local scale becomes 6 / 2 = 3.
    localScale_ = Vec3(1);
    ForgetWorldPose();
    localScale_ = DivideOrZero(scale, Scale());
  }
  PoseChanged();
}

void Transform::UpdateWorldPose() const {
  if (worldIsCurrent_) return;
  worldMatrix_ = PoseMatrix(localPosition_, localRotation_, localScale_);
  worldRotation_ = localRotation_;
  if (parent_) {
    worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
    worldRotation_ = parent_->Rotation() * worldRotation_;
  }
  worldIsCurrent_ = true;
}

Quat Transform::ToLocal(const Quat& rotation) const {
  return parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

}  // namespace kessfall
