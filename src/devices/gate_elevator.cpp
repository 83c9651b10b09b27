// What happens to a player who tries to leave by a gate's elevator with 096 after them.
#include <algorithm>

#include "creatures/zrn096.h"
#include "devices/door.h"
#include "devices/elevator.h"
#include "platform/scene/scene.h"
#include "player/player.h"
#include "player/view/screen_shake.h"

namespace kessfall {
namespace {

constexpr std::string_view kGateElevator = "ZRN096TRIGGERELEVATOR";

struct Blow {
  float after;  ///< Seconds since the one before, or since the sound began.
  float degrees;
};

constexpr float kSlamDelay = 1.5f;
constexpr Blow kBlows[] = {{1, 10}, {2, 4}, {1.3f, 4}};
constexpr float kDoorGivesAfter = 0.7f;

}  // namespace

bool Elevator::IsHuntedBy096() const {
  return p1 == kGateElevator &&
         std::ranges::any_of(FindComponents<ZRN096AI>(), [](const auto& creature) { return creature->angeredBool; });
}

void Elevator::ZRN096GateElevatorTrigger() {
  door1->ConnectButtons(false);
  door1->Force(false);
  for (const Ref<ZRN096AI>& creature : FindComponents<ZRN096AI>()) {
    if (!creature->angered) continue;
    creature->main->Stop();
    creature->agent->Warp(zrn096SpawnPoint->Position());
    break;
  }
  StartRoutine(zrn096hit());
}

Routine Elevator::zrn096hit() {
  co_await Seconds(kSlamDelay);
  PlayAtPlayer("SFX/ZRN/096/ElevatorSlam.ogg");
  for (const Blow& blow : kBlows) {
    co_await Seconds(blow.after);
    FindComponent<ScreenShake>()->ShakeCamera(blow.degrees, 1);
  }
  co_await Seconds(kDoorGivesAfter);
  door1->Force(true);
}

}  // namespace kessfall
