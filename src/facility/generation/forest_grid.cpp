#include "facility/generation/forest_grid.h"

#include <algorithm>
#include <vector>

namespace kessfall {
namespace {

constexpr int gridsize = ForestGrid::kSide;
constexpr int center = gridsize / 2;
constexpr int max_deviation_distance = 3;
constexpr int branch_max_life = 4;
// In hundredths.
constexpr int deviation_chance = 40;
constexpr int return_chance = 27;
constexpr int branch_chance = 65;
constexpr int branch_die_chance = 18;

/// The path is drawn towards row 0.
const Cell kOnward = kSouth;

bool chance(RandomStream& random, int hundredths) { return random.Range(0, 101) <= hundredths; }

Cell DrawSide(RandomStream& random) { return random.Range(0, 2) == 0 ? kWest : kEast; }

Cell turn_if_deviating(Cell side, int column) {
  return (column - center) * side.x >= max_deviation_distance ? -side : side;
}

/// Three times over: some steps to the side, then two onward. Gives the cell in row 2 where that ends.
Cell DrawBends(ForestGrid& grid, RandomStream& random, Cell cell) {
  const auto step = [&](Cell direction) { grid.Set(cell += direction, kForestPath); };
  while (cell.y > 2) {
    if (!chance(random, deviation_chance)) continue;
    Cell side = turn_if_deviating(DrawSide(random), cell.x);
    do {
      step(side);
      side = turn_if_deviating(side, cell.x);
    } while (!chance(random, return_chance));
    step(kOnward);
    step(kOnward);
  }
  return cell;
}

void DrawPath(ForestGrid& grid, RandomStream& random) {
  const Cell end(random.Range(3, 8), 0);
  const Cell start(random.Range(3, 8), gridsize - 1);
  grid.Set(end, kForestDoor);
  grid.Set(start, kForestDoor);
  grid.Set(start + kOnward, kForestPath);

  const int column = DrawBends(grid, random, start + kOnward).x;
  for (int x = std::min(column, end.x); x <= std::max(column, end.x); ++x) grid.Set({x, 1}, kForestPath);
}

/// The cell just beyond the path's last one in `row`, on that side.
Cell BesideThePath(const ForestGrid& grid, int row, Cell side) {
  Cell cell(side == kWest ? 0 : gridsize - 1, row);
  while (grid[cell] != kForestPath) cell -= side;
  return cell + side;
}

void GrowBranch(const ForestGrid& grid, RandomStream& random, Cell root, Cell side, std::vector<Cell>& branches) {
  Cell tip = root + side;
  branches.insert(branches.end(), {root, tip});
  for (int length = 2; length < branch_max_life && !chance(random, branch_die_chance); ++length) {
    tip += random.Range(0, 4) != 0 ? kOnward : side;
    if (grid[tip + kOnward] == kForestPath) return;
    branches.push_back(tip);
  }
}

void DrawBranches(ForestGrid& grid, RandomStream& random) {
  // Kept apart until the end, so that only the main path is in a branch's way.
  std::vector<Cell> branches;
  for (const int row : {8, 4}) {
    if (!chance(random, branch_chance)) continue;
    const Cell side = DrawSide(random);
    const Cell root = BesideThePath(grid, row, side);
    if (grid[root + kNorth] == kForestPath || grid[root + kSouth] == kForestPath) break;
    GrowBranch(grid, random, root, side, branches);
  }
  for (const Cell& cell : branches) grid.Set(cell, kForestPath);
}

}  // namespace

ForestGrid GenForestGrid(RandomStream& random) {
  ForestGrid grid;
  DrawPath(grid, random);
  DrawBranches(grid, random);
  return grid;
}

}  // namespace kessfall
