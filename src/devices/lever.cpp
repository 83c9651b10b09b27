/*
 * Throws a lever between its two ends and passes the new state on. The angle in rotationX is the
 * state and jumps to its goal at once, while Swing only brings the handle after it. SetAngle
 * places the lever without the swing, and of the hub's switches it touches only door control.
 */
#include "devices/lever.h"

#include "events/heavy/computer_room.h"
#include "facility/level_hub.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "player/player.h"

namespace kessfall {
namespace {

constexpr float kSwingSeconds = 0.16f;
constexpr float kFullTurn = 360;

}  // namespace

KESSFALL_COMPONENT(Lever);
KESSFALL_COMPONENT(LeverRay);

void Lever::Describe(Fields& fields) {
  fields.Required("handle", handle);
  fields.Optional("rotationX", rotationX);
  fields.Optional("maxRotation", maxRotation);
  fields.Optional("minRotation", minRotation);
  fields.Optional("usable", usable);
  fields.Optional("ccont", ccont);
  fields.Optional("zrn895", zrn895);
  fields.Optional("ZRN106LeverID", ZRN106LeverID);
  fields.Optional("onUse", onUse);
}

void Lever::Use() {
  if (!usable) return;
  // An earlier swing would go on posing the handle against the new one.
  StopAllRoutines();
  const float from = std::exchange(rotationX, IsUp() ? minRotation : maxRotation);
  StartRoutine(Swing(from));
  PlayAtPlayer("SFX/Interact/LeverFlip.ogg");
  onUse(Data::Number(ZRN106LeverID));

  RoomTemplates& hub = *RoomTemplates::instance;
  if (zrn895) hub.zrn895video = IsUp();
  if (!ccont) return;
  hub.RDCUsed = true;
  ApplyDoorControl();
  if (const Ref<room079> computer = FindComponent<room079>(Inactive::kInclude)) computer->ChangeRDState(IsDown());
}

void Lever::SetAngle(float angle) {
  rotationX = angle;
  Pose(angle);
  if (ccont) ApplyDoorControl();
}

void Lever::ApplyDoorControl() const {
  // Between its ends the lever is neither up nor down, and door control stays as it was.
  if (IsUp() || IsDown()) RoomTemplates::instance->RDCEnabled = IsDown();
}

void Lever::SetInPlay(bool inPlay) {
  SetEnabled(inPlay);
  GetComponent<BoxCollider>()->SetEnabled(inPlay);
}

float Lever::ClampAngle(float angle, float min, float max) {
  // Takes off one turn at most, and only beyond 360: 400 becomes 40, but 270 stays and is then
  // clamped to the upper limit.
  if (std::abs(angle) > kFullTurn) angle -= std::copysign(kFullTurn, angle);
  return glm::clamp(angle, min, max);
}

void Lever::Pose(float angle) { handle->SetLocalRotation(Euler(ClampAngle(angle, minRotation, maxRotation), 0, 0)); }

Routine Lever::Swing(float from) {
  for (float share = 0; share < 1; share += Time::RealDelta() / kSwingSeconds) {
    // Squaring the share makes the handle start slowly: halfway through, a throw from -90 to 90
    // has reached only -45. The goal is read anew each frame, so a SetAngle in the meantime
    // changes where it ends.
    Pose(glm::mix(from, rotationX, share * share));
    co_await NextFrame();
  }
  // The loop stops short of the full share, so the end has to be posed by itself.
  Pose(rotationX);
}

Ref<GameObject> LeverRay::ControlAt(GameObject& seen) const {
  return seen.GetComponent<Lever>() && seen.IsWithin(*Owner().Parent()) ? &seen : nullptr;
}

}  // namespace kessfall
