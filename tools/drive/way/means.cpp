/*
 * Judges whether a door would let the player through, from a snapshot of what is carried and what
 * has been done in the level. Now() fills the snapshot from the inventory and the level's
 * components, and Passes() weighs it against the door's own state and buttons. Means is a plain
 * value, so a planner can change a copy to ask what a further item would open. ItemFor() names
 * what to hold out.
 */
#include "drive/way/means.h"

#include <algorithm>

#include "devices/door.h"
#include "devices/door_button.h"
#include "events/heavy/computer_room.h"
#include "events/heavy/infection_chamber.h"
#include "events/heavy/ward_049.h"
#include "facility/level_hub.h"
#include "facility/level_object.h"
#include "platform/scene/scene.h"
#include "player/inventory/inventory.h"

namespace kessfall::drive {
namespace {

constexpr const char* kForestKey = "zrn860";
constexpr const char* kControlRoomHand = "hand";
/// The progress numbers of the computer's room.
constexpr int kComputerSpeaks = 2;
constexpr int kGatesLinked = 4;

/// 0 for anything but "key1" to "key6".
int CardLevel(std::string_view item) { return item.size() == 4 && item.starts_with("key") ? item[3] - '0' : 0; }

bool HasLiveButton(const DoorScript& door) {
  return std::ranges::any_of(door.GetComponentsInChildren<testhand>(),
                             [](const auto& button) { return !!button->door; });
}

bool Among(const std::vector<Ref<DoorScript>>& doors, const DoorScript& door) {
  return std::ranges::any_of(doors, [&](const auto& each) { return each.Get() == &door; });
}

// Doors with rules of their own are sorted out first, and the rest go by their buttons. The ward's
// rules hold only once its `first` is set; until then its doors are judged like others.
bool ButtonsWork(const DoorScript& door, const Means& means) {
  if (door.Name() == "GateAContDoor" || door.Name() == "GateBContDoor") return means.gatesFreed || HasLiveButton(door);
  if (const auto ward = FindComponent<room049>(Inactive::kInclude); ward && ward->first) {
    if (Among(ward->doors, door)) return means.wardGenerator;
    if (Among(ward->elevatorDoors, door)) return means.wardGenerator && means.wardElevators;
  }
  const auto computer = FindComponent<room079>(Inactive::kInclude);
  if (computer && computer->door.Get() == &door) return means.doorControlOff || means.computerMet;
  return HasLiveButton(door);
}

}  // namespace

Means Means::Now() {
  Means means;
  for (const Ref<CellScript>& cell : Inventory::instance->ics) {
    if (cell->used) means.Take(cell->name);
  }
  means.lockDownLifted = !RoomTemplates::instance->lczlockdown;
  means.doorControlOff = !RoomTemplates::instance->RDCEnabled;
  const auto chamber = FindComponent<ZRN008>(Inactive::kInclude);
  // A level without a chamber counts as sealed, or its checkpoint2 doors would never pass.
  means.chamberSealed = !chamber || chamber->closed;
  if (const auto computer = FindComponent<room079>(Inactive::kInclude)) {
    means.computerMet = computer->lo->EventState >= kComputerSpeaks;
    means.gatesFreed = computer->lo->EventState >= kGatesLinked;
  }
  if (const auto ward = FindComponent<room049>(Inactive::kInclude)) {
    means.wardGenerator = ward->generatorsEnabled;
    means.wardElevators = ward->elevatorsPowerEnabled;
  }
  return means;
}

void Means::Take(const std::string& item) {
  card = std::max(card, CardLevel(item));
  items.insert(item);
}

// Levels 5 and 6 count alike: with card 5, "key6" compares 5 < 5 and is not lacking, while with
// card 4 it is. Anything that is neither a card nor one of the two named items is never lacking.
bool Means::Lacks(const std::string& item) const {
  constexpr int kHighestLock = 5;
  if (CardLevel(item) > 0) return card < std::min(CardLevel(item), kHighestLock);
  return (item == kForestKey || item == kControlRoomHand) && !items.contains(item);
}

bool Means::Passes(const DoorScript& door) const {
  if (door.zrn860door) return items.contains(kForestKey);
  // A door with both flags answers to the chamber alone.
  if (door.checkpoint2 ? !chamberSealed : door.checkpoint && !lockDownLifted) return false;
  if (door.opened && !door.checkpoint && !door.lockroom && !door.ntf && !door.zrn049 && !door.elev) return true;
  if (!door.keyCode.empty() || !ButtonsWork(door, *this)) return false;
  return door.hand.empty() ? card >= door.key : items.contains(door.hand);
}

std::string ItemFor(const DoorScript& door, const Means& means) {
  if (door.zrn860door) return door.key == 1 ? kForestKey : "";
  if (!door.hand.empty()) return door.hand;
  // This names the best card carried, not the door's level: with card 3, a door of key 2 gets
  // "key3".
  return door.key > 0 || door.checkpoint || door.checkpoint2 ? fmt::format("key{}", means.card) : "";
}

}  // namespace kessfall::drive
