/*
 * Connects an object to the body that Bullet moves for it, and passes on impulses, velocity and
 * sleep. One test decides which collider may be driven, and a lookup in the simulation's falling
 * list finds the body in use. Without such a body, impulses do nothing and the object counts as
 * asleep and still.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/body.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/simulation.h"

namespace kessfall {

KESSFALL_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
  fields.Optional("mass", mass);
  fields.Optional("isKinematic", isKinematic);
}

// The first collider that is no trigger decides. With a trigger, a box and a capsule in that
// order, only the box is driven.
bool Rigidbody::Drives(const Collider& collider) const {
  if (!IsRunning() || isKinematic || GetComponent<CharacterController>()) return false;
  for (const Ref<Collider>& candidate : Owner().GetComponents<Collider>()) {
    if (!candidate->IsTrigger()) return candidate.Get() == &collider;
  }
  return false;
}

void Rigidbody::InvalidateColliders() const {
  for (const Ref<Collider>& collider : Owner().GetComponents<Collider>()) {
    if (Body* body = Body::Of(*collider)) body->Invalidate();
  }
}

// Current() lets stale bodies catch up before the search, so the list reflects changes just made.
btRigidBody* Rigidbody::Driven() const {
  const Simulation::BodyList& falling = Simulation::Current().falling;
  for (const Ref<Collider>& collider : Owner().GetComponents<Collider>()) {
    if (const auto found = falling.find(collider->Serial()); found != falling.end()) return &found->second->Rigid();
  }
  return nullptr;
}

void Rigidbody::AddImpulse(const Vec3& impulse, const Vec3& worldPoint) {
  btRigidBody* rigid = Driven();
  if (!rigid) return;
  // A sleeping body would not move on the impulse. One held with its simulation disabled stays
  // held, since activate() does not lift that state.
  rigid->activate();
  // Bullet wants the point relative to the centre of mass: a hit at height 3 on a body centred at
  // height 2 gives an arm of 1.
  rigid->applyImpulse(ToBullet(impulse), ToBullet(worldPoint) - rigid->getCenterOfMassPosition());
}

Vec3 Rigidbody::Velocity() const {
  const btRigidBody* rigid = Driven();
  return rigid ? FromBullet(rigid->getLinearVelocity()) : Vec3(0);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* rigid = Driven();
  // A body held in the air is inactive too, and so counts as sleeping.
  return !rigid || !rigid->isActive();
}

void Rigidbody::WakeUp() {
  if (btRigidBody* rigid = Driven()) rigid->activate();
}

}  // namespace kessfall
