/*
 * Draws the facility's floor plan: hallways from west to east, one below the other, joined by
 * passages that lead south. WalkHallways marks rooms with 1 and zone crossings with kCheckpoint,
 * CountShapes then replaces each 1 with the number of neighbours and tallies the shapes, and
 * ForceShapes works from those values and tallies, so the three can't change places.
 */
#include "facility/generation/layout.h"

#include <algorithm>
#include <cstdlib>

#include "facility/generation/shape_forcing.h"

namespace kessfall {
namespace {

constexpr int kStartColumn = 9;
constexpr int kStartRow = 17;
constexpr int kRowsInAZone = 6;

/// An east-west hallway, both ends included.
struct Hallway {
  int row;
  int west;
  int east;
};

Hallway DrawHallway(Layout& layout, RandomStream& random, int row, int x) {
  int width = random.Range(10, 16);
  if (x > 10) {
    width = -width;
  } else if (x > 7) {
    // A start near the middle gets a hallway on both sides: from column 9, a width of 12 reaches
    // from 3 to 15.
    x -= width / 2;
  }
  // The far end is held between columns 2 and 15. From column 12, a width of -12 would end at 0
  // and is cut to -10.
  if (x + width >= 16) {
    width = 15 - x;
  } else if (x + width <= 1) {
    width = 2 - x;
  }

  const Hallway hallway{row, std::min(x, x + width), std::max(x, x + width)};
  for (int column = hallway.west; column <= hallway.east; ++column) layout.MapTemp.Set({column, row}, 1);
  return hallway;
}

/// How far south the next hallway lies. It never runs along a zone's border.
int DrawStep(RandomStream& random, int row) {
  // The step stops at row 1 at the latest. From row 16, a step of 4 would end on row 12, where the
  // zone changes, so it becomes 3.
  const int height = std::min(random.Range(3, 5), row - 1);
  return GetZone(row - height) == GetZone(row - height + 1) ? height : height - 1;
}

bool IsCrowded(const Layout& layout, Cell cell) {
  const auto& grid = layout.MapTemp;
  return grid.IsOccupied(cell) || grid.IsOccupied(cell + kWest) || grid.IsOccupied(cell + kEast);
}

/// Adds the passages that lead south from a hallway. `through` becomes a column in which one goes the whole step.
void DrawPassages(Layout& layout, RandomStream& random, const Hallway& hallway, int step, int& through) {
  const int passages = random.Range(4, 6);
  for (int passage = 0; passage < passages; ++passage) {
    int column = std::clamp(random.Range(hallway.west, hallway.east), 2, 16);
    while (IsCrowded(layout, {column, hallway.row - 1})) ++column;
    if (column >= hallway.east) continue;

    int length = step;
    if (passage == 0) {
      // The first passage takes the whole step from one end of the hallway, the west end one time
      // in three, which gives the next hallway a column to start from.
      column = random.Range(0, 3) == 1 ? hallway.west : hallway.east;
    } else {
      length = random.Range(1, step + 1);
    }
    for (int row = hallway.row - length; row <= hallway.row; ++row) {
      // The zone changes on rows 12 and 6, so a passage gets its checkpoints there.
      layout.MapTemp.Set({column, row}, GetZone(row) == GetZone(row + 1) ? 1 : Layout::kCheckpoint);
    }
    if (length == step) through = column;
  }
}

void WalkHallways(Layout& layout, RandomStream& random) {
  layout.MapTemp.Set({kStartColumn, kStartRow}, 1);
  layout.MapTemp.Set({kStartColumn, kStartRow - 1}, 1);
  int x = kStartColumn;
  int through = 0;
  for (int row = kStartRow - 1; row > 1;) {
    const Hallway hallway = DrawHallway(layout, random, row, x);
    const int step = DrawStep(random, row);
    DrawPassages(layout, random, hallway, step, through);
    row -= step;
    x = through;
  }
}

void CountShapes(Layout& layout) {
  for (int y = 1; y < Layout::MapHeight; ++y) {
    for (int x = 1; x < Layout::MapWidth; ++x) {
      const int value = layout.MapTemp[{x, y}];
      // Checkpoints keep their value and aren't tallied.
      if (value == 0 || value == Layout::kCheckpoint) continue;
      const Openings openings = layout.MapTemp.OpeningsOf({x, y});
      layout.MapTemp.Set({x, y}, openings.Count());
      ++layout.counts[openings.Shape()][GetZone(y)];
    }
  }
}

}  // namespace

ZoneIndex GetZone(int row) {
  // Rows 17 to 13 give 0, rows 12 to 7 give 1, and the rest give 2. The minimum matters for row 0,
  // where 18 / 6 would be 3.
  return static_cast<ZoneIndex>(std::min<int>(kEntranceZone, (Layout::MapHeight - row) / kRowsInAZone));
}

Layout DrawLayout(RandomStream& random) {
  Layout layout;
  WalkHallways(layout, random);
  CountShapes(layout);
  ForceShapes(layout);
  return layout;
}

}  // namespace kessfall
