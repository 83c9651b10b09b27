#include "devices/door.h"
#include "devices/door_button.h"
#include "interface/console/commands.h"

namespace kessfall::console {

void unlockExits(const CommandCall&) {
  for (const std::string_view name : {"GateAContDoor", "GateBContDoor"}) {
    const Ref<GameObject> gate = FindObject(name, Inactive::kInclude);
    if (!gate) continue;
    for (const Ref<testhand>& button : gate->GetComponentsInChildren<testhand>())
      button->door = gate->GetComponent<DoorScript>();
  }
}

}  // namespace kessfall::console
