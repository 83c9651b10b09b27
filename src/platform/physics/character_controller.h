#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace kessfall {

/// An upright capsule that walks: it slides along walls and climbs steps and slopes. It has no gravity of its own.
/// Writing its object's position moves it without any test.
class CharacterController : public CapsuleCollider {
 public:
  /// Something that a move ran into.
  struct Touch {
    Ref<Collider> collider;
    Vec3 point;
    bool below;  ///< It bore the character, rather than barring its way.
  };

  /// The highest ledge that it steps onto, in world units; less than its radius.
  float stepOffset = 0.45f;
  /// The steepest slope that it climbs and stands on, in degrees.
  float slopeLimit = 50;

  /// Moves the object as far as it can go. Does nothing while switched off.
  void Move(const Vec3& motion);

  // What the last move found.
  bool IsGrounded() const { return grounded_; }
  const Vec3& Velocity() const { return velocity_; }
  const std::vector<Touch>& Touches() const { return touches_; }

  void Describe(Fields& fields) override;

 private:
  Quat ShapeRotation() const override { return {}; }

  bool grounded_ = false;
  Vec3 velocity_{0};
  std::vector<Touch> touches_;
};

}  // namespace kessfall
