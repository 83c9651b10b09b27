#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <map>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics/mesh_shapes.h"

namespace kessfall {

class Body;

/// Bullet's world and the bodies in it. Private to this folder; game code goes through `Physics`.
class Simulation : public Service<Simulation> {
 public:
  /// By the serial number of the collider, which is scene order.
  using BodyList = std::map<uint64_t, Body*>;

  Simulation();

  /// The live one, with every body brought up to date.
  static Simulation& Current();

  /// The bodies whose bounding boxes meet `bounds`, triggers included, in scene order.
  std::vector<Body*> BodiesNear(const Bounds& bounds);
  /// One fixed step of the rigid bodies.
  void Step();
  uint64_t NextSpell() { return ++spells_; }

 private:
  /// Decides which pairs make contact.
  class Dispatcher final : public btCollisionDispatcher {
   public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override { return needsCollision(a, b); }
  };

  btDefaultCollisionConfiguration configuration_;
  Dispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  uint64_t spells_ = 0;

 public:
  MeshShapes meshShapes;
  btDiscreteDynamicsWorld world{&dispatcher_, &broadphase_, &solver_, &configuration_};
  BodyList stale;    ///< Have yet to catch up with their colliders.
  BodyList movers;   ///< Set triggers off.
  BodyList falling;  ///< Are moved by a `Rigidbody`.
};

}  // namespace kessfall
