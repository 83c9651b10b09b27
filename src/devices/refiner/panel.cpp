/*
 * Turns the panel's knob and key, and passes each use on to the machine in zrn. An object that is
 * aimed at leads to the control above it, whose Use changes the setting or starts a cycle. Both go
 * through TurnTo, which keeps rotationZ and the visible angle in step.
 */
#include "devices/refiner/panel.h"

#include "devices/refiner/machine.h"
#include "player/player.h"

namespace kessfall {
namespace {

// Tangents of half angles, by setting: 0.9 becomes 2 * atan(0.9), about 84 degrees, and 0.4 about
// 44.
constexpr std::array<float, kRefinerSettings> kKnobTurns{0.9f, 0.4f, 0, -0.4f, -0.9f};
constexpr float kKeyTurn = -0.9f;
constexpr float kKeySeconds = 7;

}  // namespace

KESSFALL_COMPONENT(ZRN914knob);
KESSFALL_COMPONENT(ZRN914key);
KESSFALL_COMPONENT(ZRN914Ray);

void RefinerControl::Describe(Fields& fields) {
  fields.Required("zrn", zrn);
  fields.State("rotationZ", rotationZ);
}

void RefinerControl::TurnTo(float z) {
  rotationZ = z;
  Owner().SetLocalRotation(Euler(0, 0, glm::degrees(2 * std::atan(z))));
}

void ZRN914knob::Use() {
  zrn->g = (zrn->g + 1) % kRefinerSettings;
  TurnTo(kKnobTurns.at(zrn->g));
  PlayAtPlayer("SFX/Interact/LeverFlip.ogg");
}

void ZRN914key::Use() {
  TurnTo(kKeyTurn);
  zrn->Use(true);
  Invoke(&ZRN914key::SpringBack, kKeySeconds);
}

void ZRN914Ray::Describe(Fields& fields) {
  AimZone::Describe(fields);
  fields.Required("zrn", zrn);
}

Ref<GameObject> ZRN914Ray::ControlAt(GameObject& seen) const {
  const Ref<RefinerControl> control = seen.GetComponentInParent<RefinerControl>();
  if (!control) return nullptr;
  return zrn->working ? Target() : Ref<GameObject>(control->Owner());
}

}  // namespace kessfall
