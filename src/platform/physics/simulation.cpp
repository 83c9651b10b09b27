#include "platform/physics/simulation.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/time/time.h"

namespace kessfall {
namespace {

/// Further than any drop in a room.
constexpr float kLongestFall = 30;
constexpr int kPooledContacts = 256;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

/// A body with nothing under it has had its floor switched off, and waits in the air for it to come back.
/// Returns whether the body is to move.
bool HoldUnlessAboveGround(btRigidBody& rigid) {
  if (rigid.getActivationState() == ISLAND_SLEEPING) return false;
  const bool aboveGround =
      Physics::Raycast(FromBullet(rigid.getCenterOfMassPosition()), -kUp, kLongestFall).has_value();
  if (!aboveGround) {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.forceActivationState(DISABLE_SIMULATION);
  } else if (rigid.getActivationState() == DISABLE_SIMULATION) {
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
  }
  return aboveGround;
}

/// A card falls further in a step than it is thick, and Bullet's own sweeps lose it when it tumbles. If the body's
/// centre has gone through something, this puts it back in front.
void KeepInFront(Body& body) {
  constexpr float kClearance = 0.02f;
  btRigidBody& rigid = body.Rigid();
  btTransform pose = rigid.getCenterOfMassTransform();
  const auto hit = Physics::Linecast(body.collider.WorldBounds().Center(), FromBullet(pose.getOrigin()));
  if (!hit || Body::Of(*hit->collider)->IsMover()) return;
  pose.setOrigin(ToBullet(hit->point + hit->normal * kClearance));
  rigid.setCenterOfMassTransform(pose);
  rigid.setLinearVelocity(ToBullet(ProjectOnPlane(FromBullet(rigid.getLinearVelocity()), hit->normal)));
}

}  // namespace

bool Simulation::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const Collider& first = Body::Of(*a).collider;
  const Collider& second = Body::Of(*b).collider;
  if (first.IsTrigger() || second.IsTrigger() || first.Ignores(second)) return false;
  if (first.Owner().IsWithin(second.Owner()) && Body::Of(*b).IsMover()) return false;
  if (second.Owner().IsWithin(first.Owner()) && Body::Of(*a).IsMover()) return false;
  return btCollisionDispatcher::needsCollision(a, b);
}

Simulation::Simulation() : configuration_(SmallPools()) {
  world.setGravity(ToBullet(Physics::kGravity));
  world.setForceUpdateAllAabbs(false);
}

Simulation& Simulation::Current() {
  Simulation& simulation = Live();
  while (!simulation.stale.empty()) simulation.stale.extract(simulation.stale.begin()).mapped()->CatchUp();
  return simulation;
}

std::vector<Body*> Simulation::BodiesNear(const Bounds& bounds) {
  struct Gatherer final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      bodies.push_back(&Body::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject)));
      return true;
    }
    std::vector<Body*> bodies;
  } gatherer;
  broadphase_.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), gatherer);
  std::ranges::sort(gatherer.bodies, {}, [](const Body* body) { return body->collider.Serial(); });
  return std::move(gatherer.bodies);
}

void Simulation::Step() {
  bool anyMoves = false;
  for (const auto& [serial, body] : falling) anyMoves |= HoldUnlessAboveGround(body->Rigid());
  if (!anyMoves) return;
  world.stepSimulation(static_cast<float>(Time::kFixedStep), /*maxSubSteps=*/0);
  for (const auto& [serial, body] : falling) {
    if (body->Rigid().isActive()) KeepInFront(*body);
  }
  for (const auto& [serial, body] : falling) {
    if (body->Rigid().isActive()) body->WritePose();
  }
}

}  // namespace kessfall
