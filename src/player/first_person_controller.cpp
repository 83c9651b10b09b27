/*
 * Turns the view, works out the wanted speed and direction, and moves the body, once a frame. The
 * sprint meter decides whether the player runs; the speed then ramps towards the walking or
 * running value while gravity is kept in the vertical part of the move. Bodies touched on the way
 * are pushed. A dead player can still look around, but the rest stops.
 */
#include "player/first_person_controller.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/health.h"
#include "player/sprint_meter.h"

namespace kessfall {
namespace {

// In units per second, each second: going from a walk at 3 to a run at 7 takes about 1.3 seconds.
constexpr float kAcceleration = 3;
constexpr float kFastestFall = 50;
constexpr float kPushShare = 0.1f;
/// The sphere that feels for the ground is a little narrower than the body, so that it doesn't find a wall instead.
constexpr float kGroundProbeShare = 0.9f;

}  // namespace

KESSFALL_COMPONENT(FirstPersonController);

void FovKick::Describe(Fields& fields) {
  fields.Optional("increase", increase);
  fields.Optional("seconds", seconds);
}

void FirstPersonController::Describe(Fields& fields) {
  fields.Optional("m_WalkSpeed", m_WalkSpeed);
  fields.Optional("m_RunSpeed", m_RunSpeed);
  fields.Optional("m_StickToGroundForce", m_StickToGroundForce);
  fields.Optional("m_GravityMultiplier", m_GravityMultiplier);
  fields.Optional("m_MouseLook", m_MouseLook);
  fields.Optional("m_UseFovKick", m_UseFovKick);
  fields.Optional("m_FovKick", m_FovKick);
  fields.Optional("canrun", canrun);
  fields.State("m_IsWalking", m_IsWalking);
  fields.State("m_CurrentSpeed", m_CurrentSpeed);
  fields.State("speedd", speedd);
  fields.State("m_Input", m_Input);
  fields.State("m_MoveDir", m_MoveDir);
  fields.Action("ChangeXVector", this, &FirstPersonController::ChangeXVector);
  fields.Action("ChangeYVector", this, &FirstPersonController::ChangeYVector);
  fields.Action("ChangeZVector", this, &FirstPersonController::ChangeZVector);
  fields.Action("SetXVector", this, &FirstPersonController::SetXVector);
  fields.Action("SetYVector", this, &FirstPersonController::SetYVector);
  fields.Action("SetZVector", this, &FirstPersonController::SetZVector);
}

void FirstPersonController::Start() {
  m_Camera = GetComponentInChildren<Camera>();
  m_CharacterController = GetComponent<CharacterController>();
  // May find none. Then `m_IsWalking` keeps its value, unless `canrun` is off.
  stamina = FindComponent<Stamina>(Inactive::kInclude);
  m_MouseLook.Init(Owner(), m_Camera->Owner());
}

// Nothing else would free the cursor for a menu.
void FirstPersonController::OnDisable() { Input::SetCursorLocked(false); }

void FirstPersonController::Update() {
  m_MouseLook.LookRotation(Owner(), m_Camera->Owner());
  if (Health::instance->IsDead()) return;
  ChooseSpeed();
  Move();
  // Follows the move, so a change of speed is first felt in the next frame. The ramp heeds the
  // wanted speed and not the keys, so it goes on while the player stands still.
  m_CurrentSpeed = MoveTowards(m_CurrentSpeed, speedd, kAcceleration * Time::Delta());

  const bool sprinting = m_UseFovKick && !m_IsWalking && m_Input != Vec2(0);
  // Runs from 0 to 1 over `seconds`, and back as slowly. The division needs `seconds` to be above
  // zero.
  m_FovKick.progress = MoveTowards(m_FovKick.progress, sprinting ? 1 : 0, Time::Delta() / m_FovKick.seconds);
}

void FirstPersonController::ChooseSpeed() {
  if (stamina) m_IsWalking = !stamina->run;
  // Has the last word: without permission the player walks, even if the meter says run.
  if (!canrun) m_IsWalking = true;
  speedd = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
  m_Input = {Input::GetAxis(Axis::kHorizontal), Input::GetAxis(Axis::kVertical)};
  // Two keys at once give (1, 1), of length 1.41, which becomes about (0.71, 0.71). Shorter input
  // is kept.
  if (glm::length(m_Input) > 1) m_Input = glm::normalize(m_Input);
}

// Gives a direction of length one or, without input, zero. How far a stick is tilted therefore
// doesn't affect the speed. On ground no steeper than the body's limit the direction follows the
// slope, and otherwise it stays level.
Vec3 FirstPersonController::Heading() const {
  if (m_Input == Vec2(0)) return Vec3(0);
  const CharacterController& body = *m_CharacterController;
  const auto ground = Physics::SphereCast(Position(), body.WorldRadius() * kGroundProbeShare, -kUp,
                                          body.WorldHeight() / 2, LayerMask::All());
  // The edge of a step is no slope to follow.
  const bool onSlope = ground && Angle(ground->normal, kUp) <= body.slopeLimit;
  const Vec3 wanted = Owner().Forward() * m_Input.y + Owner().Right() * m_Input.x;
  return Normalized(ProjectOnPlane(Flattened(wanted), onSlope ? ground->normal : kUp));
}

void FirstPersonController::Move() {
  if (!m_CharacterController->IsRunning()) {
    m_MoveDir = Vec3(0);
    return;
  }
  const bool grounded = m_CharacterController->IsGrounded();
  // Landing and leaving the ground both clear the vertical speed. Without this, stepping off an
  // edge would begin the fall at the 10 that holds the player to the ground.
  if (std::exchange(m_PreviouslyGrounded, grounded) != grounded) m_MoveDir.y = 0;
  const float falling =
      std::max(m_MoveDir.y + Physics::kGravity.y * m_GravityMultiplier * Time::Delta(), -kFastestFall);
  // On the ground a steady downward push replaces gravity, so the body keeps contact on the way
  // down a slope.
  m_MoveDir = Flattened(Heading()) * m_CurrentSpeed + kUp * (grounded ? -m_StickToGroundForce : falling);
  m_CharacterController->Move(m_MoveDir * Time::Delta());
  // No impulses are given in a frame where no time passes.
  if (Time::Delta() > 0) PushBodies();
}

void FirstPersonController::PushBodies() const {
  for (const CharacterController::Touch& touch : m_CharacterController->Touches()) {
    const Ref<Rigidbody> body = touch.collider->GetComponent<Rigidbody>();
    // What the player stands on isn't pushed. Anything else with a rigid body gets a tenth of the
    // player's velocity as an impulse, in each frame of contact: 0.3 at a speed of 3.
    if (body && !touch.below) body->AddImpulse(m_CharacterController->Velocity() * kPushShare, touch.point);
  }
}

}  // namespace kessfall
