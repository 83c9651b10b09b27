#pragma once

#include <glm/vec2.hpp>

#include "platform/core/math.h"

namespace kessfall {

/// A place on a generator's grid. Its x runs along the world's x, and its y along the world's z.
using Cell = glm::ivec2;

inline const Cell kEast{1, 0};
inline const Cell kWest{-1, 0};
inline const Cell kNorth{0, 1};
inline const Cell kSouth{0, -1};

/// The side of one cell of the facility.
inline constexpr float kCellSize = 20.5f;

inline Vec3 CellCenter(Cell cell) { return Vec3(cell.x, 0, cell.y) * kCellSize; }
/// The cell of a room that stands at `position`.
inline Cell CellOfRoom(const Vec3& position) { return Vec2(position.x, position.z) / kCellSize; }

/// A room's shape, with the sides on which its template is open. Save files hold these numbers.
enum RoomShape : int {
  kNoShape = 0,
  ROOM1 = 1,   ///< A dead end: south.
  ROOM2 = 2,   ///< Straight: south and north.
  ROOM2C = 3,  ///< A corner: south and east.
  ROOM3 = 4,   ///< All but north.
  ROOM4 = 5,   ///< All four.
};
inline constexpr int kShapeCodes = ROOM4 + 1;

/// The zones as the hub numbers them. Room templates and zone triggers count from 1 instead.
enum ZoneIndex : int { kLightZone = 0, kHeavyZone = 1, kEntranceZone = 2, kNoZone = 3 };
inline constexpr int kZoneCount = 3;

/// Which sides of a cell lead on to another.
struct Openings {
  bool east = false;
  bool west = false;
  bool north = false;
  bool south = false;

  template <class IsOccupied>
  static Openings Around(Cell cell, const IsOccupied& isOccupied) {
    return {isOccupied(cell + kEast), isOccupied(cell + kWest), isOccupied(cell + kNorth), isOccupied(cell + kSouth)};
  }

  int Count() const { return east + west + north + south; }
  RoomShape Shape() const;
  /// The yaw that fits a template of this shape. A straight one also fits turned half round.
  int Turn() const;
};

}  // namespace kessfall
