/*
 * Keeps a Bullet rigid body in step with a running collider. Changes only put the Body on the
 * simulation's stale list; CatchUp later either moves the rigid body or, if shape or scale
 * changed, takes it out and builds it again. Enter and Leave keep the world and the lists of
 * movers and falling bodies in agreement. WritePose goes the other way, from Bullet back to the
 * object.
 */
#include "platform/physics/body.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/simulation.h"

namespace kessfall {
namespace {

constexpr LayerMask kMovingLayers{Layer::kPlayer, Layer::kActors, Layer::kItems};
constexpr float kFriction = 0.8f;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.6f;
constexpr float kSameScale = 1e-4f;

bool GoesAbout(const GameObject& object) {
  return kMovingLayers.Has(object.GetLayer()) || object.GetComponent<Rigidbody>() ||
         object.GetComponent<CharacterController>() || object.GetComponent<NavAgent>();
}

}  // namespace

Body::Body(Collider& source) : collider(source), spell(Simulation::Live().NextSpell()) { Moved(); }

// The simulation's lists hold plain pointers to this, so it must be off all three before it goes.
Body::~Body() {
  Leave();
  Simulation::Live().stale.erase(collider.Serial());
}

// Setting the object's pose in WritePose can lead back here. Without the flag, a body that the
// simulation had just moved would be marked stale by its own result.
void Body::Moved() {
  if (!writingPose_) Simulation::Live().stale.try_emplace(collider.Serial(), this);
}

void Body::Invalidate() {
  valid_ = false;
  Moved();
}

void Body::CatchUp() {
  // Scale is baked into the shape, so a new scale needs a new shape, while a new position or
  // rotation needs only a new transform.
  if (!valid_ || Distance(scale_, collider.Owner().Scale()) > kSameScale) {
    // Leave comes first, because the rigid body points to the shape that Enter replaces.
    Leave();
    Enter();
    return;
  }
  rigid_->setCenterOfMassTransform(Pose());
  rigid_->activate();
  // Otherwise queries before the next step would still find it by its old box.
  Simulation::Live().world.updateSingleAabb(rigid_.get());
}

void Body::Enter() {
  Simulation& simulation = Simulation::Live();
  shape_ = collider.MakeShape();
  scale_ = collider.Owner().Scale();
  valid_ = true;
  isMover_ = !collider.IsTrigger() && shape_->isConvex() && GoesAbout(collider.Owner());

  const Ref<Rigidbody> rigidbody = isMover_ ? collider.GetComponent<Rigidbody>() : nullptr;
  const bool falls = rigidbody && rigidbody->Drives(collider);
  // To Bullet a mass of 0 means a body that doesn't move by itself. That includes a mover that no
  // Rigidbody drives, such as a walking character.
  btRigidBody::btRigidBodyConstructionInfo info(falls ? rigidbody->mass : 0, nullptr, shape_.get());
  if (falls) shape_->calculateLocalInertia(info.m_mass, info.m_localInertia);
  info.m_startWorldTransform = Pose();
  info.m_friction = kFriction;
  info.m_linearDamping = kLinearDamping;
  info.m_angularDamping = kAngularDamping;
  rigid_ = std::make_unique<btRigidBody>(info);
  rigid_->setUserPointer(this);

  simulation.world.addRigidBody(rigid_.get());
  if (isMover_) simulation.movers.emplace(collider.Serial(), this);
  if (falls) simulation.falling.emplace(collider.Serial(), this);
}

void Body::Leave() {
  if (!rigid_) return;
  Simulation& simulation = Simulation::Live();
  simulation.world.removeRigidBody(rigid_.get());
  simulation.movers.erase(collider.Serial());
  simulation.falling.erase(collider.Serial());
  rigid_.reset();
}

void Body::WritePose() {
  GameObject& object = collider.Owner();
  // Bullet's centre is the shape's centre, not the object's position. If the shape sits 1 above
  // the object and ends upside down at height 5, the turned offset points 1 down, so the object
  // goes to height 6. The offset must be taken before SetPose changes the pose.
  const Vec3 offset = object.InverseTransformDirection(collider.ShapeCenter() - object.Position());
  const Quat rotation = FromBullet(rigid_->getOrientation());
  writingPose_ = true;
  object.SetPose(FromBullet(rigid_->getCenterOfMassPosition()) - rotation * offset, rotation);
  writingPose_ = false;
}

}  // namespace kessfall
