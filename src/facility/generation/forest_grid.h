#pragma once

#include "facility/generation/square_grid.h"
#include "platform/core/random.h"

namespace kessfall {

/// The forest's cells: x is the column and y the row. One path winds from a door in the last row to one in row 0.
using ForestGrid = SquareGrid<10>;

inline constexpr int kForestPath = 1;
inline constexpr int kForestDoor = 3;

ForestGrid GenForestGrid(RandomStream& random);

}  // namespace kessfall
