#pragma once

#include "platform/core/math.h"

namespace kessfall {

/// The place of a `GameObject`: a pose relative to its parent's, and the pose in the world that follows from it.
class Transform {
 public:
  const Vec3& LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  const Vec3& LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  /// The scale in the world along the object's own axes.
  Vec3 Scale() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetPose(const Vec3& position, const Quat& rotation);

  Vec3 Right() const { return TransformDirection(kRight); }
  Vec3 Up() const { return TransformDirection(kUp); }
  Vec3 Forward() const { return TransformDirection(kForward); }

  /// Turns about the object's own axes.
  void Rotate(const Vec3& eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }
  /// Points +z at `target`; does nothing when already there.
  void LookAt(const Vec3& target);
  /// Turns towards `target` as if that were at the object's own height.
  void FaceHorizontally(const Vec3& target) { LookAt({target.x, Position().y, target.z}); }

  const Mat4& WorldMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return RotationMatrix(Rotation()) * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return world * RotationMatrix(Rotation()); }

 protected:
  ~Transform() = default;

  void SetParentTransform(const Transform* parent, bool keepWorldPose);
  void ForgetWorldPose() { worldIsCurrent_ = false; }
  /// Must call `ForgetWorldPose` here and on everything below.
  virtual void PoseChanged() = 0;

 private:
  void UpdateWorldPose() const;
  Vec3 ToLocal(const Vec3& position) const { return parent_ ? parent_->InverseTransformPoint(position) : position; }
  Quat ToLocal(const Quat& rotation) const;

  const Transform* parent_ = nullptr;
  Vec3 localPosition_{0};
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Mat4 worldMatrix_;
  mutable Quat worldRotation_;
  mutable bool worldIsCurrent_ = false;
};

}  // namespace kessfall
