#pragma once

#include <vector>

#include "facility/grid.h"
#include "platform/core/random.h"

namespace kessfall {

/// One piece of the maintenance tunnels.
struct TunnelTile {
  /// With the sides on which its template is open.
  enum Kind {
    kDeadEnd,        ///< South.
    kStraight,       ///< South and north.
    kCorner,         ///< North and east.
    kJunction,       ///< All but west.
    kCrossing,       ///< All four.
    kElevatorMount,  ///< A straight with an elevator on its east side.
    kEntrance,       ///< A dead end.
    kKindCount,
  };

  Cell cell;
  Kind kind;
  int turn;
};

/// Carves a maze, and lists its tiles row by row.
std::vector<TunnelTile> DrawTunnelMaze(RandomStream& random);

}  // namespace kessfall
