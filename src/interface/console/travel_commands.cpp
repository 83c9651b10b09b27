/*
 * Commands that move the player to a named room, to coordinates or to a task force soldier. All of
 * them end in MovePlayerTo, which brings rooms and doors into line with the new position. For a
 * room, the typed name is first normalised and matched to a placed room, and then a point to stand
 * on is chosen inside it.
 */
#include <algorithm>

#include "creatures/task_force/soldier.h"
#include "devices/door.h"
#include "devices/tesla_gate.h"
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
/// Beyond every place of the level, and near enough that positions keep their precision.
constexpr int kFarthest = 100'000;
/// How far from the nearest place to stand a point may be, and still count as clear floor.
constexpr float kFloorTolerance = 0.3f;
// A door or gate closer than this to the room's origin makes the middle unfit for arrival.
constexpr float kDeviceClearance = 2.5f;

// The left-hand names are compared after lowercasing and removal of spaces, so they must be
// written that way.
constexpr std::pair<std::string_view, std::string_view> kRoomAliases[] = {
    {"895", "coffin"},           {"zrn-895", "coffin"},      {"zrn-914", "914"},
    {"offices", "room2offices"}, {"office", "room2offices"},
};

// "Room2 Offices" becomes "room2offices" and is returned as it is; "Office" becomes "office" and
// then, through the table, "room2offices".
std::string RoomNameFor(std::string_view typed) {
  std::string name = Replaced(Lowercase(typed), " ", "");
  for (const auto& [alias, room] : kRoomAliases) {
    if (name == alias) return std::string(room);
  }
  return name;
}

// Gives null both for a name that is not in the spawned list and for one with no matching object.
// Inactive rooms count, so a room that is switched off can still be reached.
Ref<Rooms> FindPlacedRoom(const std::string& name) {
  if (std::ranges::count(RoomTemplates::instance->rooms_spawned, name) == 0) return nullptr;
  for (const Ref<Rooms>& room : FindComponents<Rooms>(Inactive::kInclude)) {
    if (EqualIgnoringCase(room->roomName, name)) return room;
  }
  return nullptr;
}

template <class Device>
bool StandsInTheMiddle(const GameObject& room) {
  return std::ranges::any_of(room.GetComponentsInChildren<Device>(Inactive::kInclude), [&](const auto& device) {
    return Distance(device->Position(), room.Position()) < kDeviceClearance;
  });
}

/// Whether one can stand there, and walk from there to `exit`.
bool IsMiddleClear(const GameObject& room, const Vec3& exit) {
  if (StandsInTheMiddle<DoorScript>(room) || StandsInTheMiddle<Tesla>(room)) return false;
  const NavPath way = Navigation::FindPath(exit, room.Position(), Navigation::Obstacles::kIgnore);
  // A complete path may still end beside the goal, so its last corner must also lie within the
  // tolerance of the room's origin. The status is tested first, before the corners are read.
  return way.status == PathStatus::kComplete && Distance(way.corners.back(), room.Position()) <= kFloorTolerance;
}

Vec3 ArrivalPoint(const GameObject& room) {
  const std::vector<GameObject*> parts = room.Subtree(Inactive::kInclude);
  const auto exit = std::ranges::find(parts, tags::kPocketExitPoint, &GameObject::Tag);
  // The exit point is used as it stands, and only if the middle is not clear. A room without one
  // gets its middle, unchecked.
  if (exit != parts.end() && !IsMiddleClear(room, (*exit)->Position())) return (*exit)->Position();
  return room.Position() + kUp * kStandingHeight;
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
  const auto coordinate = [&](size_t index) { return call.WholeNumber(index, -kFarthest, kFarthest); };
  // Braces make C++ evaluate the three in order, and all are read before the player moves.
  MovePlayerTo(Vec3{coordinate(0), coordinate(1), coordinate(2)});
}

void tpToMtf(const CommandCall&) {
  const std::vector<Ref<NTFAI_improved>> soldiers = NeedAll<NTFAI_improved>("Task force");
  // Stands in if no soldier has number 1.
  Ref<NTFAI_improved> target = soldiers.front();
  for (const Ref<NTFAI_improved>& soldier : soldiers) {
    if (soldier->number == 1) target = soldier;
  }
  // A soldier's position is at its feet: y 10 puts the player's root at 11.5.
  MovePlayerTo(target->Position() + kUp * kStandingHeight);
}

}  // namespace kessfall::console
