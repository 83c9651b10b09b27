/*
 * Each time the room is switched on the fan may change state, and its speed then drifts toward
 * that state frame by frame.
 */
#include "events/light/fan_room.h"

#include "platform/content/content.h"
#include "platform/core/random.h"

namespace kessfall {
namespace {

constexpr int kSwitchOdds = 10;
constexpr float kSpinUpSeconds = 2;
constexpr float kFullSpeed = 50;
constexpr float kRamp = 0.1f;  // in a frame

}  // namespace

KESSFALL_COMPONENT(room2_2);

void room2_2::Describe(Fields& fields) {
  fields.Required("fan", fan);
  fields.Required("rot", rot);
  fields.Required("on", on);
  fields.Required("off", off);
  fields.Optional("fan_enabled", fan_enabled);
}

void room2_2::OnEnable() {
  // Draws 0 to 9, and only 0 flips the fan: one time in ten.
  if (Random::Cosmetic().Range(0, kSwitchOdds) != 0) {
    if (fan_enabled) Drone();
    return;
  }
  fan_enabled = !fan_enabled;
  fan->PlayOneShot(fan_enabled ? on : off);
  if (fan_enabled) Invoke(&room2_2::Drone, kSpinUpSeconds);
}

// From rest to 50 takes 500 frames.
void room2_2::Update() { rot->speed = MoveTowards(rot->speed, fan_enabled ? kFullSpeed : 0, kRamp); }

}  // namespace kessfall
