/*
 * Matches a cell's open sides to a room shape, and to the clockwise yaw in degrees that lays the
 * template's openings over them.
 */
#include "facility/grid.h"

namespace kessfall {

RoomShape Openings::Shape() const {
  constexpr RoomShape kByCount[] = {kNoShape, ROOM1, ROOM2, ROOM3, ROOM4};
  // If just one of east and west is open, the second opening is north or south, which makes a
  // corner.
  return Count() == 2 && east != west ? ROOM2C : kByCount[Count()];
}

int Openings::Turn() const {
  switch (Shape()) {
    case ROOM1:
      // The template opens to the south, so a lone west opening needs 90.
      return north ? 180 : west ? 90 : east ? 270 : 0;
    case ROOM2:
      return east ? 90 : 0;
    case ROOM2C:
      return north ? (west ? 180 : 270) : (west ? 90 : 0);
    case ROOM3:
      return !south ? 180 : !west ? 270 : !east ? 90 : 0;
    default:
      return 0;
  }
}

}  // namespace kessfall
