/*
 * Adds rooms to a drawn layout so that each zone has, where space allows, five dead ends, a
 * four-way room and a corner. The searches draw nothing: they go through a zone's area row by row
 * and take the first fit, so the scan order decides the result. They read the neighbour counts
 * stored in the grid, so whatever adds a room also has to update the cells it touches and the
 * tallies.
 */
#include "facility/generation/shape_forcing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/log.h"

namespace kessfall {
namespace {

constexpr int kFewestDeadEnds = 5;

/// A block of cells, both ends included, listed row by row.
struct Area {
  Cell first;
  Cell last;

  // {2, 13} to {16, 16} becomes {3, 14} to {15, 15}.
  Area Shrunk() const { return {first + 1, last - 1}; }

  std::vector<Cell> Cells() const {
    std::vector<Cell> cells;
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) cells.emplace_back(x, y);
    }
    return cells;
  }
};

// Both tables are indexed by zone. Row 12, where the first checkpoints stand, is in none of the
// areas.
const Area kDeadEndAreas[kZoneCount] = {{{2, 13}, {16, 16}}, {{2, 7}, {16, 10}}, {{2, 1}, {16, 4}}};
const Area kJunctionAreas[kZoneCount] = {{{2, 13}, {16, 16}}, {{2, 7}, {16, 11}}, {{2, 2}, {16, 6}}};

bool AreEmpty(const Layout& layout, std::initializer_list<Cell> cells) {
  return std::ranges::none_of(cells, [&](Cell cell) { return layout.MapTemp.IsOccupied(cell); });
}

/// The first of `directions` in which `cell` has a neighbour.
std::optional<Cell> FirstOpening(const Layout& layout, Cell cell, std::initializer_list<Cell> directions) {
  for (const Cell& direction : directions) {
    if (layout.MapTemp.IsOccupied(cell + direction)) return direction;
  }
  return std::nullopt;
}

/// Adds a dead end at `cell`, beside a straight or three-way room, which gains a way.
void AddDeadEnd(Layout& layout, int zone, Cell cell, Cell junction) {
  // A 2 is taken for a straight room here, so callers must rule out corners first. A junction of 3
  // becomes 4: one ROOM3 less, one ROOM4 and one ROOM1 more.
  const bool wasStraight = layout.MapTemp[junction] == 2;
  --layout.counts[wasStraight ? ROOM2 : ROOM3][zone];
  ++layout.counts[wasStraight ? ROOM3 : ROOM4][zone];
  ++layout.counts[ROOM1][zone];
  layout.MapTemp.Set(junction, layout.MapTemp[junction] + 1);
  layout.MapTemp.Set(cell, 1);
}

void ForceDeadEnds(Layout& layout, int zone) {
  const auto& grid = layout.MapTemp;
  for (const Cell& cell : kDeadEndAreas[zone].Cells()) {
    // Asked before each cell, because every room added raises the count.
    if (layout.counts[ROOM1][zone] >= kFewestDeadEnds) return;
    // With exactly one neighbour the new room opens one way only, and FirstOpening below is sure
    // to find it.
    if (grid.IsOccupied(cell) || grid.OpeningsOf(cell).Count() != 1) continue;
    const Cell neighbour = cell + *FirstOpening(layout, cell, {kEast, kWest, kNorth, kSouth});
    const Openings ways = grid.OpeningsOf(neighbour);
    // Straight rooms and corners both hold a 2, so the openings tell them apart. A checkpoint's
    // 255 fits neither test.
    const bool isStraight = grid[neighbour] == 2 && ((ways.east && ways.west) || (ways.north && ways.south));
    if (isStraight || grid[neighbour] == 3) AddDeadEnd(layout, zone, cell, neighbour);
  }
}

void ForceFourWay(Layout& layout, int zone) {
  Log::Info("forcing a ROOM4 into zone {}", zone);
  for (const Cell& junction : kJunctionAreas[zone].Cells()) {
    if (layout.MapTemp[junction] != 3) continue;
    for (const Cell& side : {kEast, kWest, kNorth, kSouth}) {
      const Cell added = junction + side;
      // The cell beyond must be empty too, or the new room would open into it and be no dead end.
      if (!AreEmpty(layout, {added, added + side})) continue;
      if (side.x != 0 && !AreEmpty(layout, {added + kNorth, added + kSouth})) continue;
      AddDeadEnd(layout, zone, added, junction);
      Log::Info("ROOM4 forced into slot({}, {})", junction.x, junction.y);
      return;
    }
  }
  Log::Info("Couldn't place ROOM4 in zone {}", zone);
}

/// Carries a dead end on by one cell and round a corner. Gives the corner, if there was space for it.
std::optional<Cell> BendDeadEnd(Layout& layout, Cell cell) {
  const auto back = FirstOpening(layout, cell, {kWest, kEast, kSouth, kNorth});
  if (!back) return std::nullopt;
  const Cell ahead = -*back;
  const Cell across = ahead.x != 0 ? kNorth : kEast;
  const Cell corner = cell + ahead;
  // The cells beside `cell` and past the corner must be empty, so that neither room gains a
  // further way.
  if (!AreEmpty(layout, {cell - across, cell + across, corner + ahead})) return std::nullopt;

  // For a cell at {5, 9} entered from the west, the corner is {6, 9}. The end {6, 8} is tried
  // first and needs {6, 7} and {7, 8} empty; {6, 10} comes next.
  for (const Cell& side : {-across, across}) {
    const Cell end = corner + side;
    if (!AreEmpty(layout, {end, end + side, end + ahead})) continue;
    layout.MapTemp.Set(cell, 2);
    layout.MapTemp.Set(corner, 2);
    layout.MapTemp.Set(end, 1);
    return corner;
  }
  return std::nullopt;
}

void ForceCorner(Layout& layout, int zone) {
  Log::Info("forcing a ROOM2C into zone {}", zone);
  // The corner and the new end lie at most one step away along each axis, so the smaller block
  // keeps them inside the zone's area.
  for (const Cell& cell : kJunctionAreas[zone].Shrunk().Cells()) {
    if (!layout.MapTemp.IsOccupied(cell)) continue;
    if (const auto corner = BendDeadEnd(layout, cell)) {
      // A dead end that is carried on becomes a straight room and the new end replaces it, so the
      // ROOM1 count stays.
      ++layout.counts[ROOM2C][zone];
      ++layout.counts[ROOM2][zone];
      Log::Info("ROOM2C forced into slot ({}, {})", corner->x, corner->y);
      return;
    }
  }
  Log::Info("Couldn't place ROOM2C in zone {}", zone);
}

}  // namespace

void ForceShapes(Layout& layout) {
  // Dead ends come first in every zone: one added to a three-way room makes a ROOM4, which may
  // spare the zone a forced one.
  for (int zone = 0; zone < kZoneCount; ++zone) ForceDeadEnds(layout, zone);
  for (int zone = 0; zone < kZoneCount; ++zone) {
    if (layout.counts[ROOM4][zone] < 1) ForceFourWay(layout, zone);
    if (layout.counts[ROOM2C][zone] < 1) ForceCorner(layout, zone);
  }
}

}  // namespace kessfall
