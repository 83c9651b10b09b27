#include <algorithm>

#include "creatures/soldier.h"
#include "facility/door_culling.h"
#include "facility/level_hub.h"
#include "facility/places.h"
#include "facility/room.h"
#include "facility/room_activation.h"
#include "facility/tags.h"
#include "interface/console/commands.h"
#include "platform/core/strings.h"
#include "platform/navigation/navigation.h"

namespace kessfall::console {
namespace {

/// From the floor to the player's root.
constexpr float kStandingHeight = 1.5f;
/// How far from the nearest place to stand a point may be, and still count as clear floor.
constexpr float kFloorTolerance = 0.3f;

constexpr std::pair<std::string_view, std::string_view> kRoomAliases[] = {
    {"895", "coffin"},           {"zrn-895", "coffin"},      {"zrn-914", "914"},
    {"offices", "room2offices"}, {"office", "room2offices"},
};

std::string RoomNameFor(std::string_view typed) {
  const std::string name = Replaced(Lowercase(typed), " ", "");
  for (const auto& [alias, room] : kRoomAliases) {
    if (name == alias) return std::string(room);
  }
  return name;
}

Ref<Rooms> FindPlacedRoom(const std::string& name) {
  if (std::ranges::count(RoomTemplates::instance->rooms_spawned, name) == 0) return nullptr;
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    if (EqualIgnoringCase(room->roomName, name)) return room;
  }
  return nullptr;
}

/// Above the middle of the room if one can stand there and walk away, and otherwise at its exit point.
Vec3 ArrivalPoint(const GameObject& room) {
  const Vec3 middle = room.Position();
  for (const GameObject* exit : room.Subtree(Inactive::kInclude)) {
    if (!exit->HasTag(tags::kPocketExitPoint)) continue;
    const NavPath way = Navigation::FindPath(exit->Position(), middle, Navigation::Obstacles::kIgnore);
    if (way.status != PathStatus::kComplete || Distance(way.corners.back(), middle) > kFloorTolerance)
      return exit->Position();
    break;
  }
  return middle + kUp * kStandingHeight;
}

void MovePlayerTo(const Vec3& position) {
  NeedPlayer().SetPosition(position);
  ActivateRoomAt(position);
  CullDoors();
}

}  // namespace

void teleport(const CommandCall& call) {
  if (RoomTemplates::instance->roomName == places::kMaskDimension)
    return call.Print("You cant teleport in ZRN-1499 Dimension.");
  MovePlayerTo(ArrivalPoint(Need(FindPlacedRoom(RoomNameFor(call.Word(0))), "Room").Owner()));
}

void tele(const CommandCall& call) {
  MovePlayerTo(Vec3{call.WholeNumber(0), call.WholeNumber(1), call.WholeNumber(2)});
}

void tpToMtf(const CommandCall&) {
  const std::vector<Ref<NTFAI_improved>> soldiers = NeedAll<NTFAI_improved>("Task force");
  Ref<NTFAI_improved> target = soldiers.front();
  for (const Ref<NTFAI_improved>& soldier : soldiers) {
    if (soldier->number == 1) target = soldier;
  }
  MovePlayerTo(target->Position() + kUp * kStandingHeight);
}

}  // namespace kessfall::console
