/*
 * While flight is on, writes the player's position straight from the input axes and the camera's
 * directions; the character controller is disabled meanwhile, so walls don't stop the movement.
 */
#include "player/free_flight.h"

#include "platform/input/input.h"
#include "player/first_person_controller.h"

namespace kessfall {

KESSFALL_COMPONENT(NoclipController);

void NoclipController::Describe(Fields& fields) {
  fields.Required("controller", controller);
  fields.Required("fps", fps);
  fields.Optional("speed", speed);
  fields.State("noclipEnabled", noclipEnabled);
}

void NoclipController::SetFlying(bool flying) {
  en = noclipEnabled = flying;
  controller->SetEnabled(!flying);
}

void NoclipController::Update() {
  if (!noclipEnabled) return;
  const GameObject& eye = GetComponentInChildren<Camera>()->Owner();
  const Vec3 heading =
      eye.Forward() * Input::GetAxis(Axis::kVertical) + eye.Right() * Input::GetAxis(Axis::kHorizontal);
  // A step is a distance per frame, not scaled by elapsed time: with the default speed, 0.25 when
  // walking and 0.5 otherwise.
  Owner().SetPosition(Position() + heading * (fps->m_IsWalking ? speed : 2 * speed));
}

}  // namespace kessfall
