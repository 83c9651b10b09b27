#pragma once

#include "platform/scene/component.h"

class btRigidBody;

namespace kessfall {

class Collider;

/// Lets the object's first solid box or capsule fall, tumble, settle and go to sleep. With nothing below it, as when
/// its room is switched off, it waits where it is.
class Rigidbody : public Component {
 public:
  float mass = 1;
  /// A kinematic body is moved only through its object. So is one beside a character controller.
  bool isKinematic = false;

  bool Drives(const Collider& collider) const;
  void AddImpulse(const Vec3& impulse, const Vec3& worldPoint);
  Vec3 Velocity() const;
  bool IsSleeping() const;
  void WakeUp();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { InvalidateColliders(); }
  void OnDisable() override { InvalidateColliders(); }

  void InvalidateColliders() const;
  /// Null when it drives nothing.
  btRigidBody* Driven() const;
};

}  // namespace kessfall
