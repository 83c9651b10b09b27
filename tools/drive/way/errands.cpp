/*
 * Lists what is worth doing to open more of the level, each as an errand with a place to go to
 * and, where it has one, a gain to apply to the Means. OpeningErrands builds its list from the
 * scene and the Means, leaving out what is gained already, so a list made after a gain can hold
 * the next step of a chain. NearestErrand then has the LevelMap choose among them by length of
 * route.
 */
#include "drive/way/errands.h"

#include <algorithm>

#include "devices/door.h"
#include "devices/lever.h"
#include "events/heavy/computer_room.h"
#include "events/heavy/infection_chamber.h"
#include "events/heavy/ward_049.h"
#include "events/light/surveillance_room.h"
#include "platform/scene/scene.h"
#include "player/inventory/world_item.h"

namespace kessfall::drive {
namespace {

constexpr float kBeforeALever = 1.3f;
constexpr float kBeyondADoor = 3;

Errand Gaining(Errand errand, bool Means::*flag) {
  // The lambda copies the pointer to the member, not a Means, so the errand can be kept and
  // applied later to whichever Means it is given.
  errand.gain = [=](Means& means) { means.*flag = true; };
  return errand;
}

Errand PassErrand(std::string what, const GameObject& door) {
  // The place lies 3 units past the door along its forward, so that a player coming from the other
  // side has to go through to get there.
  return {std::move(what), Errand::Kind::kVisit, nullptr, door.Position() + door.Forward() * kBeyondADoor};
}

void AddItems(std::vector<Errand>& errands, const Means& means) {
  for (const Ref<ItemScript>& item : FindComponents<ItemScript>(Inactive::kInclude)) {
    // Only the item's own switch is looked at, so one lying in a room that is inactive still
    // counts. An item whose prefab the Means no longer lack is left out, which drops its
    // duplicates as well.
    if (!item->Owner().IsActiveSelf() || !means.Lacks(item->prefab)) continue;
    errands.push_back({"take " + item->prefab, Errand::Kind::kTake, item->Owner(), item->Position(),
                       [id = item->prefab](Means& gained) { gained.Take(id); }});
  }
}

/// Remote door control goes off to let the player in to the computer, and on again to let it free the gates.
void AddComputerErrand(std::vector<Errand>& errands, const Means& means) {
  const auto computer = FindComponent<room079>(Inactive::kInclude);
  const auto levers = FindComponents<Lever>(Inactive::kInclude);
  const auto control = std::ranges::find_if(levers, [](const auto& lever) { return lever->ccont; });
  if (means.gatesFreed || !computer || control == levers.end()) return;

  GameObject& lever = (*control)->Owner();
  // One step is offered at a time, since each needs the one before: off, then the computer, then
  // on. The first and the last pull the same lever, and the flags alone tell them apart.
  if (!means.doorControlOff) {
    errands.push_back(Gaining(PullErrand("switch remote door control off", lever), &Means::doorControlOff));
  } else if (!means.computerMet) {
    errands.push_back(Gaining(PassErrand("hear the computer out", computer->door->Owner()), &Means::computerMet));
  } else {
    errands.push_back(Gaining(PullErrand("switch remote door control on", lever), &Means::gatesFreed));
  }
}

/// The ward below 049's chamber is shut in the dark from the first visit until both its levers are on.
void AddWardErrands(std::vector<Errand>& errands, const Means& means) {
  const auto ward = FindComponent<room049>(Inactive::kInclude);
  // No errands here until the ward's first visit. After it both levers are offered together, each
  // until its own flag is set, so they can be pulled in either order.
  if (!ward || !ward->first) return;
  if (!means.wardGenerator) {
    errands.push_back(
        Gaining(PullErrand("start the ward's generator", ward->generatorLever->Owner()), &Means::wardGenerator));
  }
  if (!means.wardElevators) {
    errands.push_back(
        Gaining(PullErrand("power the ward's elevators", ward->elevatorsPowerLever->Owner()), &Means::wardElevators));
  }
}

}  // namespace

Errand PullErrand(std::string what, GameObject& lever) {
  // The place is 1.3 in front of the lever and one unit below it, nearer to the floor that a path
  // must end on.
  return {std::move(what), Errand::Kind::kPull, lever, lever.Position() + lever.Forward() * kBeforeALever - kUp};
}

std::vector<Errand> OpeningErrands(const Means& means) {
  std::vector<Errand> errands;
  AddItems(errands, means);
  if (const auto room = FindComponent<room2sl>(Inactive::kInclude); room && !means.lockDownLifted) {
    errands.push_back(Gaining(PullErrand("lift the lock-down", room->lever->Owner()), &Means::lockDownLifted));
  }
  if (const auto chamber = FindComponent<ZRN008>(Inactive::kInclude); chamber && !means.chamberSealed) {
    errands.push_back(
        Gaining(PullErrand("seal the infection chamber", chamber->zrn008lever->Owner()), &Means::chamberSealed));
  }
  AddComputerErrand(errands, means);
  AddWardErrands(errands, means);
  return errands;
}

std::optional<Errand> GateErrand(std::string_view door) {
  const Ref<GameObject> gate = FindObject(door, Inactive::kInclude);
  return gate ? std::optional(PassErrand(fmt::format("pass {}", door), *gate)) : std::nullopt;
}

std::optional<std::pair<Errand, std::vector<Leg>>> NearestErrand(LevelMap& map, const Vec3& from, const Means& means,
                                                                 const std::vector<Errand>& errands) {
  std::vector<Vec3> places;
  places.reserve(errands.size());
  // The places keep the order of the errands, so the index that Route gives back also picks the
  // errand. Of two errands at the same place, the first is chosen.
  for (const Errand& errand : errands) places.push_back(errand.place);
  const auto route = places.empty() ? std::nullopt : map.Route(from, places, means);
  if (!route) return std::nullopt;
  return std::pair(errands[route->first], route->second);
}

}  // namespace kessfall::drive
