// Players share seeds. Every rule in this folder, and above all the order of its draws, decides which facility a seed
// gives, quirks included: change none of it lightly.
#pragma once

#include <array>

#include "facility/generation/square_grid.h"
#include "platform/core/random.h"

namespace kessfall {

/// Which cells of the facility hold a room. The player starts in the north, and the gates lie in the south.
struct Layout {
  static constexpr int MapWidth = 18;
  static constexpr int MapHeight = 18;
  /// The value of a cell where a hallway crosses from one zone into the next.
  static constexpr int kCheckpoint = 255;

  /// 0 for an empty cell, `kCheckpoint`, or else the number of its neighbours.
  SquareGrid<MapWidth + 1> MapTemp;
  /// The rooms of each shape in each zone, as far as the generator has kept count.
  std::array<std::array<int, kZoneCount>, kShapeCodes> counts{};
};

/// The zone that a row is counted with.
ZoneIndex GetZone(int row);

/// Walks hallways from north to south, then adds the dead ends, four-way rooms and corners that the named rooms need.
Layout DrawLayout(RandomStream& random);

}  // namespace kessfall
