/*
 * Settles what a seed gives before anything is placed: two codes, the layout, and a name for each
 * room that isn't left to chance. DrawPlan draws the codes, the layout and the forced rooms in
 * that order, and another order would give a seed another facility. ListRooms then matches cells
 * with names, and the two steps after it correct names without drawing.
 */
#include "facility/generation/plan.h"

#include <algorithm>
#include <ranges>

#include "facility/generation/forced_rooms.h"
#include "platform/core/log.h"

namespace kessfall {
namespace {

constexpr int kLastColumn = 16;
constexpr int kLightCheckpointRow = 12;

// The upper end is left out, so codes run from 1000 to 9999 and have four digits.
std::string DrawCode(RandomStream& random) { return std::to_string(random.Range(1000, 10000)); }

std::vector<PlannedRoom> ListRooms(const Layout& layout, const ForcedRooms& forced) {
  std::vector<PlannedRoom> rooms;
  std::array<int, kShapeCodes> MapRoomID{};
  for (int y = Plan::kFirstRow; y >= 1; --y) {
    for (int x = 1; x <= kLastColumn; ++x) {
      PlannedRoom room{{x, y}, layout.MapTemp.OpeningsOf({x, y}), layout.MapTemp[{x, y}] == Layout::kCheckpoint};
      // An occupied cell with no neighbour has no shape and gets no room.
      if (!layout.MapTemp.IsOccupied(room.cell) || room.Shape() == kNoShape) continue;
      if (room.isCheckpoint) {
        room.name = y == kLightCheckpointRow ? "checkpoint1" : "checkpoint2";
      } else {
        // The slot moves on even if its name is empty. Checkpoints take no slot, although their
        // shape is ROOM2.
        room.name = forced.NameAt(room.Shape(), MapRoomID[room.Shape()]++);
      }
      rooms.push_back(room);
    }
  }
  return rooms;
}

/// Slots are counted over the whole facility, so now and then a name slips into the next zone.
void MendMisplacedRooms(std::vector<PlannedRoom>& rooms) {
  for (PlannedRoom& room : rooms) {
    // There it would lie behind the very checkpoints that it unlocks.
    if (room.name == "008" && room.Zone() == kEntranceZone) room.name = "";
    if (room.name == "room4info" && room.Zone() != kLightZone) {
      Log::Info("Error: {} with zone {} placed in zone {}", room.name, int{room.Zone()}, int{GetZone(room.cell.y)});
      room.name = room.Zone() == kEntranceZone ? "room4z3" : "room4tunnels";
    }
  }
}

void EnsureAGate(std::vector<PlannedRoom>& rooms) {
  const auto isGate = [](const PlannedRoom& room) { return room.name == "gateaentrance" || room.name == "exit1"; };
  if (std::ranges::any_of(rooms, isGate)) return;
  // Seen from the end, the first dead end is the easternmost one in the southernmost row that has
  // any. It loses the name it had.
  const auto backwards = std::views::reverse(rooms);
  const auto deadEnd = std::ranges::find(backwards, ROOM1, &PlannedRoom::Shape);
  if (deadEnd != backwards.end()) deadEnd->name = "gateaentrance";
}

}  // namespace

// GetZone gives (18 - 12) / 6 = 1 for this row, the zone after the light one.
ZoneIndex PlannedRoom::Zone() const { return cell.y == kLightCheckpointRow ? kLightZone : GetZone(cell.y); }

Plan DrawPlan(RandomStream& random) {
  Plan plan;
  plan.accessCode = DrawCode(random);
  plan.tunnelCode = DrawCode(random);
  const Layout layout = DrawLayout(random);
  plan.rooms = ListRooms(layout, ForcedRooms(layout, random));
  MendMisplacedRooms(plan.rooms);
  EnsureAGate(plan.rooms);
  return plan;
}

}  // namespace kessfall
