#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "facility/generation/layout.h"

namespace kessfall {

struct PlannedRoom {
  Cell cell;
  Openings openings;
  bool isCheckpoint = false;
  std::string_view name;  ///< Empty for a room that is chosen by weight.

  RoomShape Shape() const { return isCheckpoint ? ROOM2 : openings.Shape(); }
  /// The zone whose templates it is built from. The row of the first checkpoints still looks like the light zone.
  ZoneIndex Zone() const;
};

/// What a seed decides before the first room is placed.
struct Plan {
  static constexpr int kFirstRow = 17;

  std::string accessCode;
  std::string tunnelCode;
  /// In placing order: the rows from north to south, and each from west to east.
  std::vector<PlannedRoom> rooms;
};

Plan DrawPlan(RandomStream& random);

}  // namespace kessfall
