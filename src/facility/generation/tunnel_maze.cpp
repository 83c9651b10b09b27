/*
 * Carves tunnels by a random walk on a 19 by 19 grid, adds an entrance on the west side, and reads
 * the result off as tiles with a kind and a turn. The grid changes meaning on the way: during the
 * walk a value only says that a cell is carved, and afterwards it holds the number of neighbours.
 * The entrance and the elevator sites are chosen by those numbers, so the count has to be finished
 * before either is looked for.
 */
#include "facility/generation/tunnel_maze.h"

#include <algorithm>

#include "facility/generation/square_grid.h"
#include "platform/core/log.h"

namespace kessfall {
namespace {

constexpr int gridsz = 19;
constexpr int kFewestCells = 100;
constexpr int kEntranceMark = 7;

using Grid = SquareGrid<gridsz>;

std::vector<Cell> CarvedCells(const Grid& grid) {
  std::vector<Cell> cells;
  for (int y = 0; y < gridsz; ++y) {
    for (int x = 0; x < gridsz; ++x) {
      if (grid.IsOccupied({x, y})) cells.emplace_back(x, y);
    }
  }
  return cells;
}

/// An odd step keeps one cell further from the edge, so that parallel tunnels tend to have a wall between them.
bool MayStep(Cell from, Cell direction, int step) {
  const int along = direction.x != 0 ? from.x : from.y;
  // An odd step has margin 2 and an even one margin 1. Going east, an odd step can reach x = 16
  // and an even one x = 17; going west they reach 2 and 1. The walk thus leaves the outermost ring
  // empty, which gives the entrance its column.
  const int margin = 1 + step % 2;
  return direction.x + direction.y > 0 ? along < gridsz - 1 - margin : along > margin;
}

/// Leaves each carved cell holding the number of its neighbours.
Grid Carve(RandomStream& random) {
  Cell direction = random.Range(0, 2) == 0 ? kEast : kWest;
  Cell cell(gridsz / 2);
  cell.x += random.Range(-2, 3);
  cell.y += random.Range(-2, 3);

  Grid grid;
  grid.Set(cell, 1);
  grid.Set(cell - direction, 1);
  // Starts at 2 for the two cells set above. The total is tested only between legs, so the maze
  // can end with more than 100 cells.
  for (int carved = 2; carved < kFewestCells;) {
    const int units = random.Range(1, 6);
    // The shift is by at least one, so a length is even: 3 units shifted by 1 make 6 steps. A leg
    // therefore ends on an even step unless the edge cuts it short.
    const int length = units << random.Range(1, 3);
    for (int step = 1; step <= length && MayStep(cell, direction, step); ++step) {
      cell += direction;
      // Must come before the cell is set, or no cell would count as new. Crossing an older tunnel
      // adds nothing.
      carved += !grid.IsOccupied(cell);
      grid.Set(cell, 1);
    }
    // A quarter turn: east (1, 0) gives (0, 1), north. A new leg always goes left or right, never
    // on or straight back.
    const Cell left(-direction.y, direction.x);
    direction = random.Range(0, 2) == 1 ? left : -left;
  }

  // The counts can replace the marks one by one, because OpeningsOf only asks whether a value is
  // above 0. Each carved cell touches another, so no count is 0 and none drops out of the maze.
  for (const Cell& carved : CarvedCells(grid)) grid.Set(carved, grid.OpeningsOf(carved).Count());
  return grid;
}

/// Beside one of the westernmost cells, away from junctions.
void AddEntrance(Grid& grid, RandomStream& random) {
  const std::vector<Cell> cells = CarvedCells(grid);
  const int column = std::ranges::min(cells, {}, [](Cell cell) { return cell.x; }).x;
  std::vector<Cell> candidates;
  for (const Cell& cell : cells) {
    // An empty neighbour reads as 0 and passes too. A cell with three or more openings to its
    // south or north rules the candidate out.
    if (cell.x == column && grid[cell + kSouth] <= 2 && grid[cell + kNorth] <= 2) candidates.push_back(cell);
  }
  // The maze then has no entrance tile, and the rest goes on without one.
  if (candidates.empty()) return;

  // Goes round the candidates until a 1 is drawn, so the earlier ones, which have the lower y, are
  // chosen more often.
  size_t chosen = 0;
  while (random.Range(0, 2) != 1) chosen = (chosen + 1) % candidates.size();
  const Cell cell = candidates[chosen];
  // Keeps the stored count true now that the cell also opens to the west.
  grid.Set(cell, grid[cell] + 1);
  // Column - 1 is empty, so the new cell has a single opening, to the east. Its mark is above any
  // neighbour count, which tells it from a dead end and keeps the cell beside it from passing as
  // an elevator site.
  grid.Set(cell + kWest, kEntranceMark);
}

bool HasSpaceForAnElevator(const Grid& grid, Cell cell) {
  const auto isPlain = [&](Cell neighbour) { return grid[neighbour] == 1 || grid[neighbour] == 2; };
  // A count of 2 with both west and east occupied means a straight that runs from west to east.
  return grid[cell] == 2 && isPlain(cell + kWest) && isPlain(cell + kEast) && !grid.IsOccupied(cell + kWest + kSouth) &&
         !grid.IsOccupied(cell + kEast + kSouth) && !grid.IsOccupied(cell + kWest + kNorth);
}

TunnelTile DrawTile(const Grid& grid, Cell cell, RandomStream& random) {
  const Openings ways = grid.OpeningsOf(cell);
  switch (ways.Shape()) {
    case ROOM2:
      return {cell, TunnelTile::kStraight, ways.Turn() + 180 * random.Range(0, 2)};
    // These two templates stand a quarter turn from a room of their shape.
    case ROOM2C:
      // A cell open to the north and east has Turn() 270, and 270 + 90 wraps to 0, the pose in
      // which the corner template is already open on those sides.
      return {cell, TunnelTile::kCorner, (ways.Turn() + 90) % 360};
    case ROOM3:
      return {cell, TunnelTile::kJunction, (ways.Turn() + 90) % 360};
    case ROOM4:
      return {cell, TunnelTile::kCrossing, 90 * random.Range(0, 4)};
    default:
      return {cell, grid[cell] == kEntranceMark ? TunnelTile::kEntrance : TunnelTile::kDeadEnd, ways.Turn()};
  }
}

}  // namespace

std::vector<TunnelTile> DrawTunnelMaze(RandomStream& random) {
  Grid grid = Carve(random);
  AddEntrance(grid, random);

  std::vector<TunnelTile> tiles;
  std::vector<size_t> elevatorSites;
  for (const Cell& cell : CarvedCells(grid)) {
    // The size before the push is the index that this cell's tile is about to get.
    if (HasSpaceForAnElevator(grid, cell)) elevatorSites.push_back(tiles.size());
    tiles.push_back(DrawTile(grid, cell, random));
  }

  if (elevatorSites.size() < 2) Log::Info("The maintenance tunnels could not be generated properly!");
  if (!elevatorSites.empty()) {
    // Only the kind changes. A site is always a straight, so the turn drawn for it still fits.
    // With one site, front and back are the same tile.
    tiles[elevatorSites.front()].kind = TunnelTile::kElevatorMount;
    tiles[elevatorSites.back()].kind = TunnelTile::kElevatorMount;
  }
  return tiles;
}

}  // namespace kessfall
