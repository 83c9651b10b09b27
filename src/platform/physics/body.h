#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"

namespace kessfall {

/// A running collider as Bullet sees it. It catches up with the collider only when the simulation is next used, so
/// moving an object or switching it on costs next to nothing.
class Body {
 public:
  explicit Body(Collider& source);
  ~Body();

  /// Null while the collider is not running.
  static Body* Of(const Collider& collider) { return collider.body_.get(); }
  static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }
  static Quat RotationOf(const Collider& collider) { return collider.ShapeRotation(); }

  void Moved();
  /// Its shape or its part in the simulation has changed.
  void Invalidate();
  void CatchUp();
  /// Moves the object to where the simulation has taken it.
  void WritePose();

  /// Only once it has caught up.
  btRigidBody& Rigid() const { return *rigid_; }
  /// A solid that goes about (a character, a creature, an item), unlike scenery. These set triggers off.
  bool IsMover() const { return isMover_; }

  Collider& collider;
  /// Differs each time the collider is switched on.
  const uint64_t spell;

 private:
  void Enter();
  void Leave();
  btTransform Pose() const { return ToBullet(collider.ShapeCenter(), collider.ShapeRotation()); }

  std::shared_ptr<btCollisionShape> shape_;
  std::unique_ptr<btRigidBody> rigid_;
  Vec3 scale_{1};
  bool valid_ = false;
  bool isMover_ = false;
  bool writingPose_ = false;
};

}  // namespace kessfall
